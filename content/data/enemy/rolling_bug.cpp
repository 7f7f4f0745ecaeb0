#include "content/kit/effects/effect_file.h"
#include "content/kit/enemy_files.h"
#include "content/kit/modelling.h"
#include "game/enemy/aimode/enemy_dango.h"

#include <cmath>

using namespace kit;

namespace {

using B = TEnemyDango;

/// From the head to the tail; the soft body starts at the second.
const std::vector<std::string> kSpine = {
    "i_pelvis_mass_01",  "i_spine_7_mass_02", "i_spine_6_mass_03", "i_spine_5_mass_04",
    "i_spine_4_mass_05", "i_spine_3_mass_06", "i_spine_2_mass_07", "i_spine_1"};
constexpr float kPlateGap = 4.2f;
constexpr float kSpineHeight = 1; ///< Of the joints over the body's point, which is 2 up.

Vec3 jointAt(size_t index) {
    return {0, kSpineHeight, 15 - kPlateGap * float(index)};
}

struct Shell {
    Color plate;
    Color rim;
    Color legs;
};

/// A pill bug about 34 long, facing +z: overlapping domed plates on a line of joints whose bones
/// point backward, so that the soft body can bend them; short legs under every plate.
Rig bugRig(const std::string& name, const Shell& shell) {
    Rig rig(name);
    for (size_t i = 0; i < kSpine.size(); ++i) {
        // Each bone points along its own x axis, to the tail.
        const Matrix frame = Matrix::fromAxes({0, 0, -1}, {0, 1, 0}, {1, 0, 0}, jointAt(i));
        rig.bone(kSpine[i], i == 0 ? "" : kSpine[i - 1], frame);
    }
    for (size_t i = 0; i < kSpine.size(); ++i) {
        const float taper = i == 0 ? 0.8f : 1 - 0.06f * float(i);
        const Vec3 at = jointAt(i) + Vec3(0, 0.6f, 0);
        Mesh plate = ellipsoid({6.5f * taper, 3.6f * taper, 3.1f}, shell.plate, 14)
                         .where([](const Vec3& c) { return c.y > -0.4f; })
                         .moved(at);
        plate += ellipsoid({6.8f * taper, 0.7f, 2.6f}, shell.rim, 12).moved(at);
        const Mesh leg =
            limb({4.5f * taper, 0, 0}, {6.5f * taper, -2.2f, 0.6f}, 0.45f, 0.25f, shell.legs);
        plate += leg.moved(jointAt(i)).paired();
        rig.attach(kSpine[i], plate, {.gloss = 0.5f});
    }
    const Vec3 head = jointAt(0);
    rig.attach(kSpine[0],
               sphere(0.6f, kInk, 6).moved(head + Vec3(2.2f, 1.5f, 2.6f)).paired() +
                   ellipsoid({3, 1.6f, 1.4f}, shell.rim, 10).moved(head + Vec3(0, 0, 3)));
    return rig;
}

/// Each plate turns so far from the one before as the bug curls up: the shell nearly closes.
constexpr float kCurlDegrees = 44;
/// The closed ball is drawn so much larger than the bug's shell, for its plates to reach the
/// rolled body's sphere and so the floor that the ball rolls on.
constexpr float kBallSwell = 1.15f;

/// The whole body curls by `amount` of a turn, plate by plate, into a ball. The closed ball lies
/// about the body's point, for the rolled body is a sphere about it, which rolls on the floor and
/// turns about its middle: a ball drawn off that point would swing about as it rolled.
Pose curled(float amount) {
    Pose pose;
    for (size_t i = 1; i < kSpine.size(); ++i)
        pose.turn(kSpine[i], {-kCurlDegrees * amount, 0, 0});
    // The middle of the closed shell at its own size: the first two joints keep their line, and
    // each bone after turns down a plate's share more than the one before.
    const float turn = kCurlDegrees * _sMath::PI / 180;
    Vec3 middle = jointAt(0);
    Vec3 at = jointAt(1);
    for (size_t i = 1; i < kSpine.size(); ++i) {
        middle += at;
        at += Vec3(0, -std::sin(turn * float(i)), -std::cos(turn * float(i))) * kPlateGap;
    }
    middle = middle / float(kSpine.size());
    const float swell = 1 + (kBallSwell - 1) * amount;
    const Vec3 pivot = jointAt(0);
    return pose.scale(kSpine[0], swell)
        .shift(kSpine[0], (-pivot - (middle - pivot) * swell) * amount);
}

Motion rollUp() {
    return [](float t) { return curled(std::min(1.0f, t * 1.1f)); };
}
Motion ball() {
    return [](float) { return curled(1); };
}
Motion unroll() {
    return [](float t) { return curled(1 - std::min(1.0f, t * 1.1f)); };
}
Motion crawl() {
    return [](float t) {
        Pose pose;
        for (size_t i = 1; i < kSpine.size(); ++i)
            pose.turn(kSpine[i], {0, 3 * std::sin(2 * _sMath::PI * t + float(i)), 0});
        return pose;
    };
}

/// A feeler of four joints along +z, for the antenna chains.
Rig antennaRig(const std::string& name, Color color) {
    Rig rig(name);
    const std::vector<std::string> joints = {B::kAntennaJoint, "j_dango_mass_03", "j_dango_mass_02",
                                             "j_dango_mass_01"};
    rig.chain(joints, "", {0, 0, 0}, {0, 0, 1.6f});
    rig.attachAlong(joints, limb({0, 0, 0}, {0, 0, 4.8f}, 0.3f, 0.12f, color));
    return rig;
}

/// The pieces that a dead bug falls into, about a unit across: the head, a plate and a leg.
std::vector<uint8_t> partsFile(const std::string& name, const Shell& shell) {
    const Mesh head = ellipsoid({0.9f, 0.5f, 0.5f}, shell.rim, 8);
    const Mesh plate = ellipsoid({1, 0.55f, 0.45f}, shell.plate, 10).where([](const Vec3& c) {
        return c.y > -0.1f;
    });
    const Mesh bit = limb({0, 0, 0}, {0.3f, -0.6f, 0}, 0.15f, 0.08f, shell.legs) +
                     ellipsoid({0.5f, 0.3f, 0.3f}, shell.plate, 6);
    return modelSetFile(name, {head, plate, bit}, {.gloss = 0.4f});
}

/// The hit shape is shared by all bugs, and shaped after the first.
void addBug(content::Output& out, const B::Look& look, const Shell& shell, bool withHitShape) {
    const std::string model = look.model;
    const Rig rig = bugRig(model.substr(0, model.find('.')), shell);
    EnemyFiles files(out, content::Bank::Common, "enemy/dango", rig);
    if (withHitShape) {
        const auto& shape = EnemyDangoData.collisions.front();
        files.addHitShape(shape.file, "i_spine_3_mass_06",
                          ellipsoid({7, 4.5f, 3.2f}).moved(rig.position("i_spine_3_mass_06")));
    }
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // Rolling up and opening reach frame 29, where the bug changes form.
    files.add({.kind = kEnemyDango,
               .model = look.model,
               .sequences = EnemyDangoData.sequences,
               .animations = EnemyDangoData.animations,
               .collisions = EnemyDangoData.collisions},
              {{"pose01", 32, rollUp(), kCycle},
               {"pose02", 30, ball(), kCycle},
               {"pose03", 32, unroll(), kCycle},
               {"pose04", 30, crawl(), kCycle}});
}

} // namespace

HVZ_RECIPE(rollingBug) {
    const Shell grey{kSlate, kCharcoal, kStone};
    const Shell white{kSnow, kSand, kIvory};
    addBug(out, B::lookOf(0), grey, true);
    addBug(out, B::lookOf(B::kVarietyPoint), {kStone, kSlate, kCharcoal}, false);
    addBug(out, B::lookOf(B::kVarietyWhite), white, false);

    for (const auto& [look, shell] :
         {std::pair{B::lookOf(0), grey}, std::pair{B::lookOf(B::kVarietyWhite), white}}) {
        const std::string name = look.antenna;
        const Rig rig = antennaRig(name.substr(0, name.find('.')), shell.rim);
        out.add(content::Bank::Common, "enemy/dango/" + name, rig.bytes());
        const std::string parts = look.parts;
        out.add(content::Bank::Common, "enemy/dango/" + parts,
                partsFile(parts.substr(0, parts.find('.')), shell));
    }

    fx::EffectFile burst("effect/ny_dead_isopoda01");
    fx::Layer layer = burst.world(0, 30);
    layer.debris(3, kSlate, 12);
    layer.puff(10, kStone, 30);
    burst.addTo(out, content::Bank::Common);
}
