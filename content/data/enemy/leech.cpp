#include "content/kit/enemy_files.h"
#include "content/kit/modelling.h"
#include "game/enemy/aimode/enemy_leech.h"

#include <cmath>

using namespace kit;

namespace {

using L = TEnemyLeech;

constexpr float kBodyHeight = 0.7f; ///< Of the joints over the land.
constexpr float kSegment = 1.8f;    ///< From one body joint to the next.
/// The body joints from the front, where the soft body starts, to the tail.
const std::vector<std::string> kBody = {"j_body_5", "j_body_4", "j_body_3", "j_body_2", "j_body_1"};

Vec3 jointAt(size_t index) {
    return {0, kBodyHeight, 2.4f - kSegment * float(index)};
}

struct Skin {
    Color back;
    Color belly;
    Color stripe;
};

/// A banded leech about 9 long, facing +z, with a toothed sucker for a mouth. The body bends
/// along its five joints; the head and the inner twins, which carry the hit shapes, hang beside
/// them.
Rig leechRig(const std::string& name, const Skin& skin) {
    Rig rig(name);
    rig.bone(kBody[0], "", jointAt(0));
    for (size_t i = 1; i < kBody.size(); ++i)
        rig.bone(kBody[i], kBody[i - 1], jointAt(i)); // the first child carries the line on
    rig.bone(L::kHeadJoint, kBody[0], {0, kBodyHeight, 4.1f});
    for (size_t i = 1; i < kBody.size(); ++i) {
        rig.bone("j_body_inner_" + std::to_string(kBody.size() - i), kBody[i - 1], jointAt(i));
    }

    Mesh body = ellipsoid({1.05f, 0.62f, 4.6f}, skin.back, 14).moved({0, kBodyHeight, -1.2f});
    body = body.painted([&](const Vertex& v) {
        const bool band = std::fmod(std::fabs(v.position.z + 20), 1.5f) < 0.35f;
        const bool under = v.position.y < kBodyHeight - 0.3f;
        return under ? skin.belly : band ? skin.stripe : skin.back;
    });
    // A soft body: each vertex follows up to four joints, so that it bends without creases.
    rig.bonesPerVertex(4).attachAlong(kBody, body, {.gloss = 0.7f});

    const Vec3 head = rig.position(L::kHeadJoint);
    Mesh face = ellipsoid({0.75f, 0.5f, 0.9f}, skin.back, 10).moved(head - Vec3(0, 0, 0.4f));
    face += disc(0.5f, kCrimson, 10).moved(head + Vec3(0, 0, 0.45f));
    const Mesh tooth = cone(0.07f, 0.25f, kIvory, 4).turned({90, 0, 0});
    face += tooth.moved(head + Vec3(0.25f, 0.18f, 0.4f)).paired();
    face += tooth.moved(head + Vec3(0.25f, -0.18f, 0.4f)).paired();
    face += sphere(0.1f, kInk, 5).moved(head + Vec3(0.3f, 0.4f, 0)).paired();
    rig.attach(L::kHeadJoint, face, {.gloss = 0.7f});
    return rig;
}

/// The sucker gnaws and the head rears, once a loop.
Motion gnaw() {
    return [](float t) {
        const float s = std::sin(2 * _sMath::PI * t);
        return Pose().turn(L::kHeadJoint, {-25 * s, 8 * std::sin(4 * _sMath::PI * t), 0});
    };
}

Motion sway() {
    return [](float t) {
        return Pose().turn(L::kHeadJoint, {-5, 15 * std::sin(2 * _sMath::PI * t), 0});
    };
}

} // namespace

HVZ_RECIPE(leech) {
    const Rig rig = leechRig("tt_leech", {kMoss, kKhaki, kCharcoal});
    EnemyFiles files(out, content::Bank::Common, "enemy/leech", rig);
    const auto& shape = EnemyLeechData.collisions.front();
    files.addHitShape(shape.file, "j_body_inner_3",
                      ellipsoid({1.3f, 1, 1.5f}).moved(rig.position("j_body_inner_3")));
    constexpr auto kCycle = EnemyFiles::ClipKind::Cycle;
    // The bite comes when the attack loop passes frame 20.
    files.add(EnemyLeechData, {{"attack", 40, gnaw(), kCycle}, {"wait", 60, sway(), kCycle}});

    const Rig cave = leechRig("su_cave_leech", {kClay, kSkin, kRust});
    EnemyFiles(out, content::Bank::Stage3, "enemy/leech", cave).addModel(L::kCaveModel);
}
