#include "content/data/stage3/cave_layout.h"

#include <algorithm>

namespace cave {

using namespace kit;

Path courseOf(const AreaShape& shape) {
    // A climb needs most of its length for the slope.
    const float straight = shape.look == Look::Slope ? 30 : 36;
    constexpr float kStep = 20;
    std::vector<Vec3> points = {{0, 0, 0}, {0, 0, -straight}};
    const float middle = shape.length - 2 * straight;
    const int steps = std::max(_sMath::toInt(middle / kStep), 2);
    float heading = 0;
    Vec3 at = points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        const float before = float(i - 1) / float(steps);
        // Turn and climb are spread like a half sine, so that neither starts or ends with a jolt.
        const auto eased = [](float x) { return (1 - std::cos(_sMath::PI * x)) / 2; };
        heading += shape.turn * (eased(t) - eased(before)) +
                   shape.sway * std::sin(2 * _sMath::PI * t) / float(steps) * 4;
        const float radians = heading * _sMath::PI / 180;
        const float length = middle / float(steps);
        at = at + Vec3(-std::sin(radians) * length, 0, -std::cos(radians) * length);
        at.y = shape.climb * eased(t);
        points.push_back(at);
    }
    const float radians = heading * _sMath::PI / 180;
    points.push_back(at + Vec3(-std::sin(radians) * straight, 0, -std::cos(radians) * straight));
    return Path(points);
}

} // namespace cave
