// The figure is drawn at a height of 17 and then scaled.

#include "content/kit/figure/human.h"

#include "content/kit/model/solids.h"

namespace kit {
namespace {

// Heights, radii and joint positions below are in these units, with the ground at y = 0. The
// constructor turns `outfit.height` into one factor for all of them, so a height of 8.5 halves the
// figure.
constexpr float kDrawnHeight = 17;
constexpr Vec3 kHeadCentre{0, 15.25f, 0.1f};
constexpr Vec3 kHeadRadii{1.42f, 1.62f, 1.48f};
constexpr Vec3 kMouth{0, 14.42f, 1.3f};
constexpr Vec3 kHip{0.85f, 8.2f, 0};
constexpr Vec3 kKnee{0.98f, 4.6f, 0.3f};
constexpr Vec3 kAnkle{1.05f, 1, -0.1f};
/// The trunk's depth, for a width of 1.
constexpr float kTrunkDepth = 0.68f;

bool isWorn(Color color) {
    return color.a > 0;
}

Mesh trunk(const std::vector<Vec2>& outline, Color color, const Outfit& outfit) {
    // Girth widens x and z but leaves y alone, so a stout trunk still meets the neck and legs at
    // the same heights.
    return lathe(outline, color, 8).scaled({outfit.girth, 1, outfit.girth * kTrunkDepth});
}

Mesh hipsOf(const Outfit& outfit) {
    const float waist = outfit.woman ? 1.35f : 1.58f;
    const Mesh buckle = box({0.6f, 0.5f, 0.2f}, kGold);
    // The belt's lower rim is 0.15 wider than the waist, so that it stands out from the trousers.
    // The buckle follows both waist and girth: for a waist of 1.58 and a girth of 1 it lies at z =
    // 1.68 * 0.68, about 1.14.
    return trunk({{0, 7.3f}, {1.65f, 7.7f}, {1.78f, 8.5f}, {waist, 9.3f}}, outfit.trousers,
                 outfit) +
           trunk({{waist + 0.15f, 9.05f}, {waist + 0.07f, 9.55f}, {0, 9.6f}}, darker(outfit.boots),
                 outfit) +
           buckle.moved({0, 9.3f, (waist + 0.1f) * kTrunkDepth * outfit.girth});
}

Mesh chestOf(const Outfit& outfit) {
    const float waist = outfit.woman ? 1.28f : 1.52f, breast = outfit.woman ? 1.75f : 1.95f;
    const std::vector<Vec2> outline{
        {waist, 9.1f}, {waist, 10.2f}, {breast, 11.8f}, {breast - 0.1f, 12.9f}, {0.6f, 13.5f}};
    Mesh mesh = trunk(outline, outfit.shirt, outfit).shaded(0.15f) +
                limb({0, 13, 0}, {0, 14.2f, 0}, 0.55f, 0.5f, darker(outfit.skin, 0.12f));
    if (isWorn(outfit.vest)) {
        // Turned by half a side, so that leaving one side out opens it down the middle.
        const Mesh shell =
            lathe(outline, outfit.vest, 10).turned({0, 18, 0}).where([](const Vec3& at) {
                // The test runs while the shell is still round. A slope of 0.3 is the tangent of
                // about 17 degrees, a little less than half of a side's 36 degrees, so the opening
                // stays within the front side.
                return at.y > 9 && (at.z < 0 || std::abs(at.x) > at.z * 0.3f);
            });
        // The vest shares the shirt's outline, so it is made 9% wider and 16% deeper; at equal
        // size the two surfaces would coincide.
        mesh += shell.scaled({outfit.girth * 1.09f, 1, outfit.girth * kTrunkDepth * 1.16f})
                    .moved({0, 0.08f, 0})
                    .shaded(0.2f);
    }
    if (isWorn(outfit.scarf)) {
        // At y = 12 the shirt's front is about 1.31 * girth deep, so the scarf's end at 1.55 *
        // girth hangs in front of it on a stout figure too.
        mesh += torus(0.72f, 0.32f, outfit.scarf, 8).turned({14, 0, 0}).moved({0, 13.45f, 0.1f}) +
                limb({0, 13.2f, 0.95f}, {0, 12, 1.55f * outfit.girth}, 0.45f, 0, outfit.scarf, 4);
    }
    if (isWorn(outfit.backpack)) {
        // The pack keeps its size but moves back with the trunk: to -1.95 for a girth of 1 and to
        // -2.2 for 1.2.
        const float back = -0.7f - 1.25f * outfit.girth;
        mesh += bevelledBox({2.6f, 3, 1.6f}, 0.35f, outfit.backpack).moved({0, 11.3f, back}) +
                limb({-1.4f, 13.2f, back}, {1.4f, 13.2f, back}, 0.55f, 0.55f, kIvory);
    }
    return mesh;
}

Mesh faceOf(const Outfit& outfit) {
    // A flat disc built around the y axis and then tipped to face +z. `forward` layers one disc on
    // another: the pupil lies 0.04 ahead, or the white would cover it.
    const auto oval = [](float width, float height, Color color, float forward) {
        return cone(1, 0.06f, color, 8)
            .scaled({width, 1, height})
            .turned({90, 0, 0})
            .moved({0, 0, forward});
    };
    const Mesh eye =
        oval(0.3f, 0.34f, kSnow, 0) + oval(0.18f, 0.25f, kInk, 0.04f).moved({-0.04f, 0, 0});
    const Mesh brow = box({0.66f, outfit.woman ? 0.09f : 0.17f, 0.14f}, darker(outfit.hairColor));
    const Mesh side =
        (eye + brow.turned({0, 0, 7}).moved({0, 0.5f, -0.04f})).placed({0.55f, 15.25f, 1.43f}, 20) +
        ellipsoid({0.18f, 0.34f, 0.24f}, outfit.skin, 4).moved({1.4f, 15.1f, 0});
    Mesh mesh =
        ellipsoid(kHeadRadii, outfit.skin).moved(kHeadCentre) + side.paired() +
        limb({0, 15, 1.35f}, {0, 14.85f, 1.85f}, 0.26f, 0, mix(outfit.skin, kClay, 0.3f), 4);
    if (outfit.beard) {
        mesh += ellipsoid({1.2f, 0.8f, 1.05f}, outfit.hairColor, 8).moved({0, 14.15f, 0.42f});
    }
    return mesh;
}

/// A dome over the skull from the height `from`, with its front tipped up by `tilt` degrees.
Mesh skullCap(float from, float size, float tilt, Color color) {
    // The outline is in fractions of the head's radii: a `from` of 0.3 at a size of 1.17 starts
    // 0.3 * 1.62 * 1.17, about 0.57, above the head's centre. The tilt comes before the move,
    // since it must turn about that centre and not about the model's origin.
    return lathe(
               {{0, from}, {1.02f, from}, {0.92f, 0.5f + from * 0.3f}, {0.55f, 0.88f}, {0, 1.02f}},
               color)
        .scaled(kHeadRadii * size)
        .turned({-tilt, 0, 0})
        .moved(kHeadCentre);
}

Mesh hairOf(const Outfit& outfit) {
    const Color color = outfit.hairColor;
    if (outfit.hair == Hair::Bald) {
        return {};
    }
    // A size of 1.1 keeps the hair within the cap's 1.17 and the bandana's 1.15, and the steep
    // tilt lifts its rim off the face.
    Mesh mesh = skullCap(0.02f, 1.1f, 36, color);
    if (outfit.hat == Hat::None) {
        mesh += ellipsoid({1.05f, 0.42f, 0.6f}, color, 6)
                    .turned({20, 0, -14})
                    .moved({0.2f, 16.42f, 1.05f});
    }
    if (outfit.hair == Hair::Long) {
        mesh += ellipsoid({1.7f, 2, 1.15f}, color, 8).moved({0, 14.7f, -0.65f});
    } else if (outfit.hair == Hair::Ponytail) {
        mesh += tube({{{0, 15.8f, -1.4f}, 0.3f},
                      {{0, 15.7f, -2.3f}, 0.62f},
                      {{0, 14.5f, -2.6f}, 0.5f},
                      {{0, 13.1f, -2.2f}, 0}},
                     color);
    }
    return mesh.shaded(0.25f);
}

Mesh hatOf(const Outfit& outfit) {
    const Color color = outfit.hatColor;
    // These hats are modelled with the brim near y = 0, then tipped back by 10 degrees and set on
    // the head. The band is slightly wider than the crown behind it, or it would vanish inside.
    const auto worn = [](const Mesh& hat) { return hat.turned({-10, 0, 0}).moved({0, 16.05f, 0}); };
    const Mesh band = lathe({{1.66f, 0.05f}, {1.58f, 0.45f}}, darker(color, 0.55f));
    switch (outfit.hat) {
    case Hat::Cap:
        return skullCap(0.3f, 1.17f, 12, color) +
               worn(ellipsoid({1.2f, 0.14f, 1.3f}, darker(color), 8).moved({0, -0.1f, 1.45f}));
    case Hat::Brimmed:
        return worn(lathe({{0, 0}, {2.9f, 0.1f}, {1.58f, 0.16f}, {1.35f, 1.35f}, {0, 1.2f}}, color,
                          10, 45) +
                    band);
    case Hat::Helmet:
        return worn(
            lathe({{0, 0}, {2.3f, -0.28f}, {1.62f, 0.2f}, {1.3f, 1.05f}, {0, 1.6f}}, color) + band);
    case Hat::Bandana:
        return skullCap(0.25f, 1.15f, 20, color) +
               limb({0, 15.3f, -1.6f}, {0.6f, 14.2f, -2.2f}, 0.35f, 0, color, 4).paired();
    case Hat::None:
        break;
    }
    return {};
}

void addArms(Rig& rig, const Outfit& outfit) {
    const Vec3 shoulder((outfit.woman ? 1.8f : 2.05f) * outfit.girth, 12.55f, 0);
    // Elbow and wrist are offsets from the shoulder, so girth moves the whole arm outwards without
    // changing its length. For a man with a girth of 1.2 the shoulder lies at x = 2.46 and the
    // elbow at 3.06.
    const Vec3 elbow = shoulder + Vec3(0.6f, -2.5f, -0.35f);
    const Vec3 wrist = elbow + Vec3(0.2f, -2.3f, 0.55f);
    rig.bonePair("j_shoulder", "j_chest", shoulder).bonePair("j_elbow", "j_shoulder", elbow);
    rig.bonePair("j_wrist", "j_elbow", wrist);

    const float bulk = outfit.woman ? 0.86f : 1;
    const Color forearm = outfit.longSleeves ? outfit.shirt : outfit.skin;
    rig.attachPair("j_shoulder", limb(shoulder, elbow, 0.72f * bulk, 0.58f * bulk, outfit.shirt));
    rig.attachPair("j_elbow", limb(elbow, wrist, 0.52f * bulk, 0.38f * bulk, forearm));
    rig.attachPair("j_wrist",
                   ellipsoid(Vec3(0.42f, 0.66f, 0.54f) * bulk, outfit.skin, 6)
                           .moved(wrist + Vec3(0, -0.5f, 0.05f)) +
                       limb(wrist + Vec3(-0.1f, -0.25f, 0.25f), wrist + Vec3(-0.2f, -0.6f, 0.7f),
                            0.2f, 0.15f, outfit.skin, 4));
}

void addLegs(Rig& rig, const Outfit& outfit) {
    rig.bonePair("j_hip", "j_pelvis", kHip).bonePair("j_knee", "j_hip", kKnee);
    rig.bonePair("j_ankle", "j_knee", kAnkle);

    // The boot ends 0.42 of the way up to the knee, at y = 2.51. Its top radius of 0.68 encloses
    // the shin's end of 0.54 and hides the joint.
    const Vec3 bootTop = _sMath::lerp(kAnkle, kKnee, 0.42f);
    const Color shin = outfit.shorts ? outfit.skin : darker(outfit.trousers, 0.08f);
    rig.attachPair("j_hip", limb(kHip, kKnee, 0.98f, 0.76f, outfit.trousers));
    rig.attachPair("j_knee", limb(kKnee, bootTop, outfit.shorts ? 0.6f : 0.72f, 0.54f, shin) +
                                 limb(bootTop, kAnkle, 0.68f, 0.56f, outfit.boots));
    // Raising the box by half its height puts the sole on the ground.
    rig.attachPair("j_ankle", bevelledBox({1.2f, 1.05f, 2.3f}, 0.32f, outfit.boots)
                                  .shaded()
                                  .moved({kAnkle.x, 0.52f, 0.4f}));
}

} // namespace

Human::Human(std::string name, const Outfit& outfit)
    : rig(std::move(name), outfit.mirroring), scale_(outfit.height / kDrawnHeight) {
    // Bones name their parents, so the trunk is set up before `addArms` and `addLegs` hang limbs
    // on the chest and pelvis.
    rig.bone("j_pelvis", "", {0, 8.6f, 0}).bone("j_chest", "j_pelvis", {0, 9.7f, 0});
    rig.bone("j_head", "j_chest", {0, 13.8f, 0}).bone("j_mouth", "j_head", kMouth);
    rig.attach("j_pelvis", hipsOf(outfit)).attach("j_chest", chestOf(outfit));
    rig.attach("j_head", faceOf(outfit) + hairOf(outfit) + hatOf(outfit));
    // The beard's surface lies at about z = 1.41 here. A depth of 0.14 would end at 1.44 and
    // barely show, so a bearded mouth reaches 1.56.
    rig.attach(
        "j_mouth",
        ellipsoid({0.4f, 0.08f, outfit.beard ? 0.26f : 0.14f}, darker(kCrimson), 6).moved(kMouth));
    addArms(rig, outfit);
    addLegs(rig, outfit);
    // Scaling follows the last bone and mesh above. From here on the rig's positions are in final
    // units, which is why poses multiply their own constants by `scale_`.
    rig.scale(scale_);
}

} // namespace kit
