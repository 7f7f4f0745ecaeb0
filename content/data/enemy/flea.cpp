// The flea's four poses, standing, in the air, striking and dying, as models of one scene. The
// cave has darker fleas than the rest of the game, and only its bank carries them.

#include "game/enemy/flea/flea.h"

#include "content/generator/recipe.h"
#include "content/kit/modelling.h"

using namespace kit;

namespace {

struct Coat {
    Color shell;
    Color sheen;
    Color legs;
};

constexpr Coat kForestFlea{rgb(0x8A3A1E), rgb(0xC8703A), rgb(0x5A2412)};
constexpr Coat kCaveFlea{rgb(0x3A2A24), rgb(0x7A5A48), rgb(0x241814)};

/// Where a leg's knee and foot are, relative to its hip, for one pose.
struct LegPose {
    Vec3 knee;
    Vec3 foot;
};

struct FleaPose {
    LegPose front, middle, hind;
    float bodyPitch; ///< Degrees; positive raises the head.
    float mouth;     ///< How far the mouthparts are opened, 0 to 1.
};

constexpr FleaPose kPoses[TEnemyFlea::kPoseCount] = {
    // Standing, its great hind legs folded under it, ready to spring.
    {{{1.4f, -1, 1.6f}, {2.2f, -3.4f, 2.2f}},
     {{1.8f, -0.8f, 0}, {2.8f, -3.4f, 0.2f}},
     {{1.6f, 2.2f, -2.4f}, {2.4f, -3.4f, -1.2f}},
     8,
     0},
    // In the air: the hind legs kicked straight back, the others tucked.
    {{{1.2f, -1.2f, 1.8f}, {1.4f, -1.6f, 3.2f}},
     {{1.4f, -1.2f, 0.6f}, {1.6f, -2, 1.6f}},
     {{1.4f, -1, -3}, {1.6f, -1.8f, -6.5f}},
     -6,
     0},
    // Striking: all legs thrown forward and wide, mouth open.
    {{{2.6f, 0.6f, 2.4f}, {4.4f, 1.4f, 4.4f}},
     {{3.2f, 0, 1.2f}, {5.2f, 0.6f, 3}},
     {{3, -0.6f, -0.6f}, {5.4f, -0.4f, 1.8f}},
     20,
     1},
    // Dying: the legs curled up.
    {{{1.2f, 1, 1.2f}, {0.6f, 1.8f, 1.6f}},
     {{1.4f, 1, 0}, {0.8f, 1.8f, 0.4f}},
     {{1.4f, 1.6f, -1.6f}, {0.8f, 2.2f, -0.8f}},
     0,
     0.5f},
};

constexpr float kBodyHeight = 3.6f;

Mesh leg(const Vec3& hip, const LegPose& pose, float thickness, Color color) {
    const Vec3 knee = hip + pose.knee;
    const Vec3 foot = hip + pose.foot;
    return limb(hip, knee, thickness, thickness * 0.7f, color) +
           limb(knee, foot, thickness * 0.7f, thickness * 0.3f, color);
}

Mesh fleaIn(const FleaPose& pose, const Coat& coat) {
    // Narrow from side to side, tall and round-backed, as fleas are.
    const Mesh body =
        ellipsoid({2.1f, 2.8f, 4.2f}, coat.shell, 12)
            .painted([&](const Vertex& v) { return v.position.y > 1.2f ? coat.sheen : coat.shell; })
            .shaded();
    const Mesh plates =
        torus(2.1f, 0.25f, coat.legs, 10).turned({0, 90, 90}).repeated(3, {0, 0, -1.6f});
    const Mesh head = ellipsoid({1.5f, 1.8f, 1.5f}, coat.shell, 10).moved({0, 0.4f, 4.2f}).shaded();
    const Mesh eye = sphere(0.45f, kInk, 6).moved({0.95f, 0.9f, 4.9f}).paired();
    const Mesh antennae =
        limb({0.7f, 1.6f, 4.6f}, {1.6f, 3.4f, 5.4f}, 0.2f, 0.1f, coat.legs).paired();
    const float open = 25 * pose.mouth;
    const Mesh mouth = horn({{0, 0, 0}, {0, -0.8f, 0.8f}, {0, -2, 1.2f}}, 0.35f, 0.1f, coat.legs)
                           .turned({-open, 0, 0})
                           .moved({0.35f, -0.8f, 5.2f})
                           .paired();

    Mesh legs = leg({1, -1.2f, 2.6f}, pose.front, 0.5f, coat.legs) +
                leg({1.1f, -1.4f, 0.4f}, pose.middle, 0.55f, coat.legs) +
                leg({1.2f, -1.2f, -1.8f}, pose.hind, 0.85f, coat.legs);
    legs = legs.paired();

    return (body + plates + head + eye + antennae + mouth + legs)
        .turned({-pose.bodyPitch, 0, 0})
        .moved({0, kBodyHeight, 0});
}

std::vector<uint8_t> fleaFile(const std::string& name, const Coat& coat) {
    std::vector<Mesh> poses;
    for (int index = 0; index < TEnemyFlea::kPoseCount; ++index) {
        Mesh pose = fleaIn(kPoses[index], coat);
        if (index == TEnemyFlea::kDying)
            pose = pose.moved({0, -kBodyHeight, 0}).turned({0, 0, 180}).moved({0, 2.8f, 0});
        poses.push_back(pose);
    }
    return modelSetFile(name, poses, {.gloss = 0.5f});
}

} // namespace

HVZ_RECIPE(flea) {
    out.add(content::Bank::Stage3, "model/enemy/su_flea/su_flea.zfo",
            fleaFile("su_flea", kCaveFlea));
    out.add(content::Bank::Common, "model/enemy/su_flea_5/su_flea_5.zfo",
            fleaFile("su_flea_5", kForestFlea));
}
