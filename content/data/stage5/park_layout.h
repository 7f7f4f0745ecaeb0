#pragma once

#include "content/kit/model/path.h"
#include "game/stage/stages/stage5/park_areas.h"

#include <array>

namespace park {

/// How one area of the way runs. Positive turns and sways are to the left.
struct AreaShape {
    const char* part;
    float length;
    float turn; ///< Degrees, spread over the middle of the area.
    float sway; ///< Degrees of an S-bend on top of it.
    float rise; ///< Units up, and down again, over the middle; the river's areas keep level.
};

inline constexpr std::array<AreaShape, kParts.size()> kShapes = {{
    {kLanding, 300, 0, 0, 0},
    {kParts[1], 260, 24, 0, 4},
    {kParts[2], 260, -20, 4, 0},
    {kParts[3], 280, 12, -4, 6},
    {kParts[4], 300, -18, 0, 0},
    {kGate, 260, 0, 0, 0},
    {kParts[6], 260, 26, 0, 8},
    {kParts[7], 280, -22, 5, 0},
    {kParts[8], 260, 16, 0, 0},
    {kParts[9], 280, -20, 0, 0},
    {kParts[10], 260, 24, 3, 0},
    {kParts[11], 280, -14, -4, 0},
    {kParts[12], 260, 18, 0, 0},
    {kRiver, 300, -16, 0, 0},
    {kParts[14], 260, 20, 0, 0},
    {kRebase, 240, 0, 0, 0},
    {kParts[16], 280, -18, 4, 6},
    {kPlantsLair, 420, 0, 0, 0},
}};

/// The area's course: straight and level at both ends, bending by its turns in between.
kit::Path courseOf(const AreaShape& shape);

} // namespace park
