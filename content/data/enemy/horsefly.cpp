// The horsefly: four wing-beat models, which the swarm draws as copies. The game shrinks them to a
// fifth, so they are made five times the size that they are seen at.

#include "game/enemy/horsefly/horsefly.h"

#include "content/generator/recipe.h"
#include "content/kit/modelling.h"

using namespace kit;

namespace {

constexpr Color kHide = rgb(0x4A4038);
constexpr Color kStripe = rgb(0xC8A048);
constexpr Color kEye = rgb(0x2FB56A);
constexpr Color kEyeBand = rgb(0x8A3FA0);
constexpr Color kMembrane = rgb(0xD6E6F2);
constexpr Color kVeins = rgb(0x5A6678);

/// Degrees by which the wings' tips are raised in each model: up, level, down and back up.
constexpr float kBeat[TEnemyHorsefly::kPatternCount] = {55, 15, -35, 20};

Mesh bandedAbdomen() {
    const Mesh abdomen = ellipsoid({4.2f, 3.2f, 8}, kHide, 12).moved({0, -0.4f, -8});
    return abdomen
        .painted([](const Vertex& v) {
            const bool band = std::fmod(std::fabs(v.position.z) + 0.4f, 3.2f) < 1.1f;
            return band ? kStripe : mix(kHide, kInk, 0.2f);
        })
        .shaded();
}

/// The great striped eyes, by which a horsefly is known.
Mesh eyes() {
    const Mesh eye = ellipsoid({2.4f, 2.9f, 2.2f}, kEye, 10).painted([](const Vertex& v) {
        return std::fmod(v.position.y + 3, 1.6f) < 0.5f ? kEyeBand : kEye;
    });
    return eye.moved({2.3f, 0.9f, 9.2f}).paired();
}

Mesh legs() {
    Mesh all;
    const float hips[] = {4, 1.5f, -1};
    const float reach[] = {5, 1, -5};
    for (int pair = 0; pair < 3; ++pair) {
        const Vec3 hip(1.8f, -2.5f, hips[pair]);
        const Vec3 knee(4.5f, -4, hips[pair] + reach[pair] * 0.4f);
        const Vec3 foot(5, -8, hips[pair] + reach[pair]);
        all += limb(hip, knee, 0.7f, 0.5f, kInk) + limb(knee, foot, 0.5f, 0.2f, kInk);
    }
    return all.paired();
}

Mesh body() {
    const Mesh thorax = ellipsoid({4, 3.6f, 5}, kHide, 12).moved({0, 0, 2}).shaded();
    const Mesh head =
        ellipsoid({4.2f, 3.4f, 2.4f}, mix(kHide, kInk, 0.4f), 10).moved({0, 0.3f, 8.4f});
    const Mesh mouth = limb({0, -1.8f, 9.6f}, {0, -5, 11.5f}, 0.7f, 0.2f, kInk);
    return thorax + bandedAbdomen() + head + eyes() + mouth + legs();
}

Mesh wings(float raisedDegrees) {
    const Mesh left = wing(15, 5.5f, kMembrane, mix(kMembrane, kSteel, 0.3f), kVeins)
                          .turned({0, 0, raisedDegrees})
                          .turned({0, 30, 0})
                          .moved({2, 3, 3});
    return left.paired();
}

} // namespace

HVZ_RECIPE(horsefly) {
    const Mesh fly = body();
    std::vector<Mesh> beats;
    for (const float raised : kBeat)
        beats.push_back(fly + wings(raised));
    out.add(content::Bank::Common, "model/enemy/ny_horsefly/ny_horsefly.zfo",
            modelSetFile("ny_horsefly", beats, {.gloss = 0.4f}));
}
