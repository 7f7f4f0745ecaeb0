#pragma once

#include "content/kit/model/path.h"
#include "content/kit/palette.h"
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
    {kLanding, 240, 0, 0, 0},
    {kParts[1], 210, 24, 0, 4},
    {kParts[2], 210, -20, 4, 0},
    {kParts[3], 220, 12, -4, 6},
    {kParts[4], 240, -18, 0, 0},
    {kGate, 210, 0, 0, 0},
    {kParts[6], 210, 26, 0, 8},
    {kParts[7], 220, -22, 5, 0},
    {kParts[8], 210, 16, 0, 0},
    {kParts[9], 220, -20, 0, 0},
    {kParts[10], 210, 24, 3, 0},
    {kParts[11], 220, -14, -4, 0},
    {kParts[12], 210, 18, 0, 0},
    {kRiver, 240, -16, 0, 0},
    {kParts[14], 210, 20, 0, 0},
    {kRebase, 190, 0, 0, 0},
    {kParts[16], 220, -18, 4, 6},
    {kPlantsLair, 420, 0, 0, 0},
}};

/// The tower on the far side of the plant's mound, in the last area, with the heliport on its top.
/// It stands so tall and so near that the players, where they stop before the plant and look as
/// far up as the view turns, have its pad and the pad's lights in the picture; from the way into
/// the ruin it rises over the trees ahead.
inline constexpr kit::Vec3 kTowerFoot = {0, 0, -390};
inline constexpr float kTowerHeight = 470;
inline constexpr float kTowerWidth = 40;
/// How thick the heliport's pad is, on the top of the tower.
inline constexpr float kPadThickness = 4;

/// The glow of the lights round the heliport's pad on the tower beyond the plant.
inline constexpr kit::Color kPadLight = kit::rgb(0x7CFF5A);

/// The gateway over the way in the gate's area, where the elephant bursts the gates open: so far
/// into the area, so wide between its piers and so high to the middle of its lintel, whose
/// underside is a tenth of that lower and on whose face the gold sun stands. The players ride
/// under it on the elephant's neck, their eyes nearly 40 above the way: through a lower one their
/// eyes passed through the lintel and the sun, which filled the picture.
inline constexpr float kGatewayAlong = 45;
inline constexpr float kGatewayWidth = 40;
inline constexpr float kGatewayHeight = 52;

/// The area's course: straight and level at both ends, bending by its turns in between.
kit::Path courseOf(const AreaShape& shape);

} // namespace park
