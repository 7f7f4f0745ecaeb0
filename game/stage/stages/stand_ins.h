#pragma once

#include "game/stage/area.h"
#include "game/stage/script/stage_builder.h"

#include <string>
#include <string_view>

// The quads that stand in for an area's scenery while it is too far to be drawn: one across its
// entry, which the ride sees ahead, and one across its exit, which it sees looking back. Their
// pictures are in the stage's level-of-detail file, named after the part.

namespace stand_in {

/// Units across the way, and above and below its level: wide and high enough to close the view
/// where the drawn areas end.
inline constexpr float kHalfWidth = 360;
inline constexpr float kHeight = 170;
inline constexpr float kBelow = 30;

inline std::string entryPicture(std::string_view part) {
    return std::string(part) + "_lodb";
}
inline std::string exitPicture(std::string_view part) {
    return std::string(part) + "_lodf";
}

/// Across the area's origin, in its own frame, facing a ride that comes along +z.
inline LodQuad entryQuad(std::string_view part) {
    return {{{{-kHalfWidth, kHeight, 0},
              {-kHalfWidth, -kBelow, 0},
              {kHalfWidth, kHeight, 0},
              {kHalfWidth, -kBelow, 0}}},
            entryPicture(part)};
}

/// Across the area's end, in the frame of the area after it, facing a ride that looks back.
inline LodQuad exitQuad(std::string_view part) {
    return {{{{kHalfWidth, kHeight, 0},
              {kHalfWidth, -kBelow, 0},
              {-kHalfWidth, kHeight, 0},
              {-kHalfWidth, -kBelow, 0}}},
            exitPicture(part)};
}

/// Adds the part's area, with a quad of its own across each end.
inline AreaBuilder areaWithStandIns(StageBuilder& stage, const char* part) {
    return stage.area(part).seenFromAfar(entryQuad(part)).seenLookingBack(exitQuad(part));
}

} // namespace stand_in
