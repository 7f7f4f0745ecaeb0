#include "content/data/stage2/river_layout.h"
#include "content/kit/scenery/courses.h"

#include <algorithm>
#include <string_view>

namespace river {

using namespace kit;

namespace {

/// Where the jetty's course turns off the bank, and where it comes out over the river.
constexpr float kJettyTurn = 130;
constexpr float kJettyOut = 230;

/// Along the bank, out along the jetty in an easy S, and on down the middle of the river.
Path jettyCourse(const AreaShape& shape) {
    std::vector<Vec3> points;
    for (float z = 0; z < kJettyTurn; z += 20) {
        points.push_back({0, 0, -z});
    }
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / float(kSteps);
        const float across = kBankPath * (1 - std::cos(_sMath::PI * t)) / 2;
        points.push_back({across, 0, -_sMath::lerp(kJettyTurn, kJettyOut, t)});
    }
    for (float z = kJettyOut + 30; z < shape.length; z += 30) {
        points.push_back({kBankPath, 0, -z});
    }
    points.push_back({kBankPath, 0, -shape.length});
    return Path(points);
}

} // namespace

Path courseOf(const AreaShape& shape) {
    return std::string_view(shape.part) == kJetty
               ? jettyCourse(shape)
               : bendingCourse(shape.length, shape.turn, shape.sway);
}

Path riverOf(const AreaShape& shape, float overlap) {
    const Path course = courseOf(shape);
    const float end = course.length() + overlap + shape.runsOn;
    std::vector<Vec3> points;
    if (std::string_view(shape.part) == kJetty) {
        for (float z = -overlap; z <= end; z += 40) {
            points.push_back({kBankPath, 0, -z});
        }
        return Path(points);
    }
    const float left = shape.onFoot ? -kBankPath : 0;
    // Past the end of the course, the river runs down a chute to the raft's pool.
    const auto below = [&](float d) {
        const float t = std::clamp((d - course.length()) / kChuteLength, 0.0f, 1.0f);
        const Vec3 drop(
            0, shape.runsOn > 0 ? -kRaftPoolDrop * (1 - std::cos(_sMath::PI * t)) / 2 : 0, 0);
        return course.beside(d, left) + drop;
    };
    for (float d = -overlap; d < end; d += 20) {
        points.push_back(below(d));
    }
    points.push_back(below(end));
    return Path(points);
}

} // namespace river
