/*
 * Builds each area's course from its shape and chains the areas end to end, so that a line beside
 * the road can run through several of them in one frame.
 */
#include "content/data/stage1/forest_layout.h"
#include "content/kit/scenery/courses.h"

#include <algorithm>

namespace forest {

using namespace kit;

Path courseOf(const AreaShape& shape) {
    return bendingCourse(shape.length, shape.turn, shape.sway, shape.rise);
}

// A course that ends heading along -z gives atan2(0, 1) = 0, hence no rotation.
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
        // With areas 270 and 280 long, 200 to 300 samples 200 to 260, then 270 and 290, which are
        // 0 and 20 in the second area.
        for (float d = std::max(from, areaStart); d < std::min(to, areaEnd); d += kStep) {
            points.push_back(frame.transformPoint(course.beside(d - areaStart, left)));
        }
        // Only after sampling, since the points above still need this area's own frame.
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
