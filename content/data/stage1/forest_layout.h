#pragma once

#include "content/kit/model/path.h"
#include "game/stage/stages/stage1/forest_areas.h"

#include <array>

namespace forest {

inline constexpr float kClearing = 34;
/// Where the ally jeep drives beside the ride, and where it escapes at the end.
inline constexpr float kJeepClearing = 75;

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
    {kLanding, 360, 0, 4, 0, 1, kClearing, {"parts01a_02"}},
    {kFirstBend, 380, 40, 0, 6, 1, kClearing, {"parts01b_01", "parts01b_02"}},
    {kLoopNorth, 320, -35, 6, 0},
    {kLoopBend, 300, 45, 0, 8},
    {kLoopSouth, 320, -20, -8, 0},
    {kParts[5], 340, 30, 0, 10},
    {kParts[6], 360, -45, 4, 0},
    {kParts[7], 320, 15, -10, 12},
    {kParts[8], 340, -30, 0, 0, 1.2f},
    {kParts[9], 360, 50, 0, -8, 1, kJeepClearing},
    {kParts[10], 320, -10, 10, 0, 1, kJeepClearing},
    {kParts[11], 340, -40, 0, 6, 1, kJeepClearing},
    {kParts[12], 340, 35, -6, 0, 1.2f, kJeepClearing},
    {kParts[13], 320, 0, 12, 14, 1, kJeepClearing},
    {kParts[14], 360, -50, 0, 0},
    {kParts[15], 340, 25, 6, -6},
    {kRebase, 300, 0, 0, 0, 0.8f},
    {kParts[17], 340, 40, 0, 8},
    {kParts[18], 320, -35, -6, 0},
    {kParts[19], 360, 20, 10, 10, 1.2f},
    {kParts[20], 340, -45, 0, 0},
    {kParts[21], 320, 30, -8, -8, 1, kJeepClearing},
    {kParts[22], 360, -20, 0, 12, 1, kJeepClearing},
    {kParts[23], 340, 45, 4, 0, 1, kJeepClearing},
    {kParts[24], 320, -30, 0, 6, 1, kJeepClearing},
    {kLastStretch, 420, 0, 0, 0, 0.8f, kJeepClearing},
}};

/// The area's course: straight and level at both ends, bending by its turns in between.
kit::Path courseOf(const AreaShape& shape);
/// Where the next area's origin lies in the frame of this one.
kit::Matrix jointOf(const kit::Path& course);
/// A line `left` of the road, in the frame of area `first`, from `from` units along its course to
/// `to`, on through the areas that follow. Before the area it runs straight on backwards.
kit::Path alongside(size_t first, float from, float to, float left);

} // namespace forest
