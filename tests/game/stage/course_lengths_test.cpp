// The lengths of course that the stage scripts work their stops out from, against the courses that
// the stages' files lay out: a length that no longer matches puts each stand in the wrong place.

#include "content/data/stage2/river_layout.h"
#include "content/data/stage3/cave_layout.h"
#include "content/data/stage5/park_layout.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "game/stage/stages/stage5/park_areas.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

struct CourseLength {
    std::string part;
    float written; ///< In the scripts.
    float laidOut; ///< In frames, as the course file has them.
};

template <typename Shape>
CourseLength lengthOf(const Shape& shape, float written) {
    return {shape.part, written, std::round(courseOf(shape).length())};
}

TEST(CourseLengths, TheScriptsStopsGoByTheCoursesThatTheFilesLayOut) {
    const CourseLength lengths[] = {
        lengthOf(river::kShapes[river::kReedsArea], river::kReedsCourseFrames),
        lengthOf(river::kShapes[river::kLastOnFoot], river::kJettyCourseFrames),
        lengthOf(cave::kShapes[cave::kDoorRoomArea], cave::kDoorRoomCourseFrames),
        lengthOf(cave::kShapes[cave::kChuteTopArea], cave::kChuteTopCourseFrames),
        lengthOf(cave::kShapes[cave::kDripstoneArea], cave::kDripstoneCourseFrames),
        // A stand in the galleries lies in their second area, reckoned as long as their first.
        lengthOf(cave::kShapes[cave::kDeepGalleriesArea], cave::kDeepGalleriesCourseFrames),
        lengthOf(cave::kShapes[cave::kDeepGalleriesArea + 1], cave::kDeepGalleriesCourseFrames),
        lengthOf(cave::kShapes[cave::kRebaseArea + 1], cave::kMantisBroodCourseFrames),
        lengthOf(cave::kShapes[cave::kLedgeArea], cave::kLedgeCourseFrames),
        // The stand before the great spider, a little way into its lane, is reckoned by the square.
        lengthOf(park::kShapes[park::kSquareArea], park::kSquareCourseFrames),
        lengthOf(park::kShapes[park::kSpiderReturnsArea], park::kSpiderReturnsCourseFrames),
        lengthOf(park::kShapes[park::kElephantHouseArea], park::kElephantHouseCourseFrames),
    };
    for (const CourseLength& length : lengths) {
        EXPECT_EQ(length.written, length.laidOut) << length.part;
    }
}

} // namespace
