/*
 * Turns an Anatomy into a rig of bones and meshes, and a Stance into a pose of that rig.
 * Construction works in the anatomy's own units and scales the rig at the end, while `anatomy_`
 * keeps the unscaled numbers, so posing has to multiply by the scale itself. A pose is made from
 * the body outward: the body moves first, then each foot is placed and its leg bent to reach it.
 */
#include "content/kit/figure/creature.h"

#include "content/kit/figure/creature_parts.h"

#include <algorithm>

namespace kit {
namespace {

using Segment = Anatomy::Segment;

constexpr int kFineSides = 10;

} // namespace

// `rig` is declared before `anatomy_`, so it reads the mirroring before the anatomy is moved from.
// The body comes before limbs and face, whose bones name its segments as parents.
Creature::Creature(std::string name, Anatomy anatomy)
    : rig(std::move(name), anatomy.mirroring), anatomy_(std::move(anatomy)) {
    require(!anatomy_.body.empty(), rig.name(), "has no body");
    addBody();
    addLimbs();
    addFace();
    rig.scale(anatomy_.scale).gloss(anatomy_.gloss);
}

void Creature::addBody() {
    const std::vector<Segment>& body = anatomy_.body;
    rig.bone(body[0].bone, "", body[0].centre);
    for (auto segment = body.begin() + 1; segment != body.end(); ++segment) {
        // Searching only earlier segments yields a parent that already has its bone. The spider's
        // belly hangs on its pelvis, 5.6 away, rather than on its chest, 7.9 away.
        const Segment& parent =
            *std::ranges::min_element(body.begin(), segment, {}, [&](const Segment& other) {
                return distance(other.centre, segment->centre);
            });
        // The joint divides the line between the centres in proportion to the lengths: the
        // spider's head (2.3) meets its chest (3.4) at 2.3 / 5.7, about 0.4 of the way.
        const float toJoint = segment->radii.z / (segment->radii.z + parent.radii.z);
        rig.bone(segment->bone, parent.bone, _sMath::lerp(segment->centre, parent.centre, toJoint));
    }
    for (const Segment& segment : body) {
        // The first segment is often no more than a waist.
        const bool isSlight = segment.radii.x < body.back().radii.x * 0.6f &&
                              segment.marking == Marking::Plain && &segment == &body[0];
        rig.attach(segment.bone, segmentMesh(segment, isSlight ? 6 : anatomy_.sides));
    }
}

void Creature::addLimbs() {
    const int sides = anatomy_.sides >= kFineSides ? 5 : 3;
    for (const Anatomy::Leg& leg : anatomy_.legs) {
        rig.bonePair(leg.upper, leg.on, leg.hip).bonePair(leg.lower, leg.upper, leg.knee);
        rig.attachPair(leg.upper, upperLegMesh(leg, sides));
        rig.attachPair(leg.lower, lowerLegMesh(leg, sides));
    }
    for (const Anatomy::Wing& wing : anatomy_.wings) {
        rig.bonePair(wing.stem, wing.on, wing.root).attachPair(wing.stem, wingMesh(wing));
    }
}

void Creature::addFace() {
    const Segment& head = anatomy_.segment(anatomy_.head);
    const auto addFeeler = [&](const Anatomy::Feeler& feeler, const Vec3& place, auto meshOf) {
        // Length 0 makes no bone, so `pose` has to check the length before it turns one.
        if (feeler.length > 0) {
            const Vec3 root = onSkin(head, place);
            rig.bonePair(feeler.stem, head.bone, root)
                .attachPair(feeler.stem, meshOf(feeler).moved(root));
        }
    };
    if (anatomy_.eyes.radius > 0) {
        rig.attach(head.bone, eyesMesh(anatomy_.eyes, head, anatomy_.sides >= kFineSides ? 8 : 6));
    }
    addFeeler(anatomy_.antennae, {0.25f, 0.85f, 0.35f}, antennaMesh);
    addFeeler(anatomy_.mandibles, {0.38f, -0.45f, 0.7f}, mandibleMesh);
}

Stance mix(const Stance& from, const Stance& to, float t) {
    const auto of = [&](auto Stance::*member) { return _sMath::lerp(from.*member, to.*member, t); };
    // These follow the order in which Stance declares its members. One added there must be added
    // here too, or a mixed stance falls back to its default.
    return {of(&Stance::shift),    of(&Stance::lean),     of(&Stance::head),  of(&Stance::tail),
            of(&Stance::forelegs), of(&Stance::airborne), of(&Stance::splay), of(&Stance::curl),
            of(&Stance::bite),     of(&Stance::wings)};
}

Vec3 Creature::footOf(const Stance& stance, const Pose& body, int pair, float side) const {
    const Anatomy::Leg& leg = anatomy_.legs[size_t(pair)];
    const auto place = [&](const Vec3& left) {
        return multiply(left, {side, 1, 1}) * anatomy_.scale;
    };
    const Vec3 hip = place(leg.hip), standing = place(leg.foot);
    const float length =
        (distance(leg.hip, leg.knee) + distance(leg.knee, leg.foot)) * anatomy_.scale;
    const Vec3 out = (standing - hip).horizontal().normalized();

    const float raised = pair == 0 ? stance.forelegs : 0;
    // The target changes with the sign, but without a jump, since its weight below is 0 at that
    // moment.
    const Vec3 striking =
        raised > 0 ? Vec3(0.38f * side, 0.5f, 0.5f) : Vec3(0.08f * side, -0.15f, 0.88f);
    Vec3 foot =
        _sMath::lerp(standing, hip + (out * 0.84f - Vec3(0, 0.12f, 0)) * length, stance.splay);
    // Each blend starts from the one before, so the later wins: at a curl of 1 nothing of the
    // splay is left. Every target is within 0.9 of the leg's full length from the hip, so the knee
    // stays bent.
    foot = _sMath::lerp(foot, hip + (out * 0.12f - Vec3(0, 0.42f, 0)) * length, stance.curl);
    foot = _sMath::lerp(foot, hip + striking * length, std::abs(raised));

    // This is how far the foot follows its segment instead of staying planted. With `forelegs` at
    // 0.4 and the rest at 0, the front pair follows by 0.4 and other standing legs not at all.
    const float carried =
        leg.foot.y > leg.thickness
            ? 1
            : std::max({stance.airborne, stance.splay, stance.curl, std::abs(raised)});
    return _sMath::lerp(foot, body.deformation(rig, rig.indexOf(leg.on)).transformPoint(foot),
                        _sMath::clamp01(carried));
}

Pose Creature::pose(const Stance& stance, const std::function<Vec3(int, float)>& stepOf) const {
    constexpr float kBiteDegrees = 32;
    const Segment& hub = anatomy_.body[0];
    Pose pose;
    pose.shift(hub.bone, stance.shift * (hub.centre.y * anatomy_.scale))
        .turn(hub.bone, stance.lean);
    pose.turn(anatomy_.head, stance.head);
    for (const Segment& segment : anatomy_.body) {
        pose.turn(segment.bone, segment.centre.z < hub.centre.z ? stance.tail : Vec3());
    }
    for (const Anatomy::Wing& wing : anatomy_.wings) {
        pose.turnPair(wing.stem, {0, 0, stance.wings});
    }
    if (anatomy_.mandibles.length > 0) {
        pose.turnPair(anatomy_.mandibles.stem, Vec3(-0.5f, 1, 0) * (stance.bite * kBiteDegrees));
    }
    if (anatomy_.antennae.length > 0) {
        pose.turnPair(anatomy_.antennae.stem, {stance.tail.x * 2 - stance.bite * 15, 0, 0});
    }
    // The legs come last, because `footOf` reads from the unfinished pose how their segment has
    // moved.
    for (int pair = 0; pair < int(anatomy_.legs.size()); ++pair) {
        const Anatomy::Leg& leg = anatomy_.legs[size_t(pair)];
        for (const float side : {1.0f, -1.0f}) {
            const char* suffix = side > 0 ? "_L" : "_R";
            const Vec3 step = stepOf && leg.foot.y <= leg.thickness ? stepOf(pair, side) : Vec3();
            pose.reach(rig, leg.upper + suffix, leg.lower + suffix,
                       multiply(leg.foot, {side, 1, 1}) * anatomy_.scale,
                       footOf(stance, pose, pair, side) + step);
        }
    }
    return pose;
}

} // namespace kit
