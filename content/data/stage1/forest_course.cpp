#include "content/data/stage1/forest_layout.h"

#include <algorithm>

namespace forest {

using namespace kit;

Path courseOf(const AreaShape& shape) {
    constexpr float kStraight = 60;
    constexpr float kStep = 40;
    std::vector<Vec3> points = {{0, 0, 0}, {0, 0, -kStraight}};
    const float middle = shape.length - 2 * kStraight;
    const int steps = std::max(_sMath::toInt(middle / kStep), 2);
    float heading = 0;
    Vec3 at = points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        // The turn is spread over the bend like a half sine, so the curvature never jumps.
        const float share =
            shape.turn *
            (std::cos(_sMath::PI * (t - 1.0f / float(steps))) - std::cos(_sMath::PI * t)) / 2;
        heading += share + shape.sway * std::sin(2 * _sMath::PI * t) / float(steps) * 4;
        const float radians = heading * _sMath::PI / 180;
        const float length = middle / float(steps);
        at = at + Vec3(-std::sin(radians) * length, 0, -std::cos(radians) * length);
        at.y = shape.rise * std::sin(_sMath::PI * t);
        points.push_back(at);
    }
    const float radians = heading * _sMath::PI / 180;
    points.push_back(at + Vec3(-std::sin(radians) * kStraight, 0, -std::cos(radians) * kStraight));
    return Path(points);
}

Matrix jointOf(const Path& course) {
    const Vec3 heading = course.direction(course.length());
    return Matrix::rotationY(std::atan2(-heading.x, -heading.z))
        .withTranslation(course.at(course.length()));
}

Path alongside(size_t first, float from, float to, float left) {
    constexpr float kStep = 20;
    std::vector<Vec3> points;
    Matrix frame = Matrix::unit;
    float areaStart = 0;
    for (size_t area = first; area < kShapes.size() && areaStart < to; ++area) {
        const Path course = courseOf(kShapes[area]);
        const float areaEnd = areaStart + course.length();
        for (float d = std::max(from, areaStart); d < std::min(to, areaEnd); d += kStep) {
            points.push_back(frame.transformPoint(course.beside(d - areaStart, left)));
        }
        frame = frame * jointOf(course);
        areaStart = areaEnd;
    }
    if (from < 0) {
        const Path course = courseOf(kShapes[first]);
        points.insert(points.begin(), course.beside(from, left));
    }
    return Path(points);
}

} // namespace forest
