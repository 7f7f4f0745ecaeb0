#pragma once

#include "content/kit/model/path.h"
#include "game/stage/stages/stage1/forest_areas.h"

#include <array>

namespace forest {

inline constexpr float kClearing = 34;
/// Where the ally jeep drives beside the ride, and where it escapes at the end.
inline constexpr float kJeepClearing = 75;

/// Where the crew's jeep, beside the ride, comes down hard off the bumps and may throw off its
/// cargo. It throws only while at most one rolling prop is about, and the areas on either side of
/// where it lands are about too: these areas keep no rolling props.
inline constexpr size_t kCargoFirst = 11;
inline constexpr size_t kCargoLast = 14;

/// How one area of the road runs. Positive turns and sways are to the left.
struct AreaShape {
    const char* part;
    float length;
    float turn; ///< Degrees, over the middle of the area.
    float sway; ///< Degrees of an S-bend on top of it.
    float rise; ///< Units up, and down again, over the middle.
    float density = 1;
    /// How far from the road the trees begin: wider where the ally jeep drives beside the ride.
    float clearing = kClearing;
    /// Other names under which the cut scenes ask for this scenery.
    std::array<const char*, 2> aliases = {};
};

inline constexpr std::array<AreaShape, kParts.size()> kShapes = {{
    {kLanding, 270, 0, 3, 0, 1, kClearing, {"parts01a_02", "opening"}},
    {kFirstBend, 280, 30, 0, 6, 1, kClearing, {"parts01b_01", "parts01b_02"}},
    {kLoopNorth, 240, -26, 4, 0},
    {kLoopBend, 220, 34, 0, 8},
    {kLoopSouth, 240, -15, -6, 0},
    {kParts[5], 260, 22, 0, 10},
    {kParts[6], 270, -34, 3, 0},
    {kParts[7], 240, 11, -8, 12},
    {kParts[8], 260, -22, 0, 0, 1.2f},
    {kParts[9], 270, 38, 0, -8, 1, kJeepClearing},
    {kParts[10], 240, -8, 8, 0, 1, kJeepClearing},
    {kParts[11], 260, -30, 0, 6, 1, kJeepClearing},
    {kParts[12], 260, 26, -4, 0, 1.2f, kJeepClearing},
    {kParts[13], 240, 0, 9, 14, 1, kJeepClearing},
    {kParts[14], 270, -38, 0, 0},
    {kParts[15], 260, 19, 4, -6},
    {kRebase, 220, 0, 0, 0, 0.8f},
    {kParts[17], 260, 30, 0, 8},
    {kParts[18], 240, -26, -4, 0},
    {kParts[19], 270, 15, 8, 10, 1.2f},
    {kParts[20], 260, -34, 0, 0},
    {kParts[21], 240, 22, -6, -8, 1, kJeepClearing},
    {kParts[22], 270, -15, 0, 12, 1, kJeepClearing},
    {kParts[23], 260, 34, 3, 0, 1, kJeepClearing},
    {kParts[24], 240, -22, 0, 6, 1, kJeepClearing},
    {kLastStretch, 320, 0, 0, 0, 0.8f, kJeepClearing},
}};

/// The area's course: straight and level at both ends, bending by its turns in between.
kit::Path courseOf(const AreaShape& shape);
/// Where the next area's origin lies in the frame of this one.
kit::Matrix jointOf(const kit::Path& course);
/// A line `left` of the road, in the frame of area `first`, from `from` units along its course to
/// `to`, on through the areas that follow. Before the area it runs straight on backwards.
kit::Path alongside(size_t first, float from, float to, float left);

} // namespace forest
