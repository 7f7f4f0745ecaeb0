/*
 * Lays out a winding path, an upright frame and a random roadside tree as three separate helpers.
 * None of them keeps state; only the caller's Random moves on, with each tree.
 */
#include "content/kit/scenery/courses.h"

#include "content/kit/basics.h"
#include "content/kit/scenery/plants.h"

#include <algorithm>

namespace kit {

Path bendingCourse(float length, float turn, float sway, float rise) {
    constexpr float kStraight = 60;
    constexpr float kStep = 40;
    std::vector<Vec3> points = {{0, 0, 0}, {0, 0, -kStraight}};
    // The length has to exceed 120, or nothing is left for the bend. A length of 520 leaves 400,
    // cut into 10 steps of 40.
    const float middle = length - 2 * kStraight;
    const int steps = std::max(_sMath::toInt(middle / kStep), 2);
    float heading = 0;
    Vec3 at = points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // The turn is spread over the bend like a half sine, so the curvature never jumps.
        const float share =
            turn * (std::cos(_sMath::PI * (t - 1.0f / float(steps))) - std::cos(_sMath::PI * t)) /
            2;
        // The shares add up to `turn`, and the sway sums to zero over its full sine wave, so the
        // last straight leaves at `turn` degrees.
        heading += share + sway * std::sin(2 * _sMath::PI * t) / float(steps) * 4;
        const float radians = heading * _sMath::PI / 180;
        const float step = middle / float(steps);
        at = at + Vec3(-std::sin(radians) * step, 0, -std::cos(radians) * step);
        // Set outright instead of added up, so the path is back at height 0 when t reaches 1.
        at.y = rise * std::sin(_sMath::PI * t);
        points.push_back(at);
    }
    const float radians = heading * _sMath::PI / 180;
    points.push_back(at + Vec3(-std::sin(radians) * kStraight, 0, -std::cos(radians) * kStraight));
    return Path(points);
}

Matrix facing(const Vec3& at, const Vec3& toward) {
    // Only x and z are used, so a higher or lower target never tilts the frame. Its +z side ends
    // up toward the target.
    const Vec3 look = toward - at;
    return rotation({0, std::atan2(look.x, look.z) * 180 / _sMath::PI, 0}).withTranslation(at);
}

Mesh nearTree(Random& random, float giantLow, float giantHigh) {
    const uint32_t seed = random.next();
    switch (random.below(5)) {
    case 0:
    case 1:
        return giantTree(random.between(giantLow, giantHigh), seed,
                         random.pick({kForestGreen, kLeaf, kOlive}));
    case 2:
        return palm(random.between(60, 90), seed);
    case 3:
        return bamboo(random.between(55, 80), seed);
    default:
        return tree(random.between(70, 100), seed, random.pick({kLeaf, kForestGreen}));
    }
}

} // namespace kit
