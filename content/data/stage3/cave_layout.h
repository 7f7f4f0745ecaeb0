#pragma once

#include "content/kit/model/path.h"
#include "game/stage/stages/stage3/cave_areas.h"

#include <array>

namespace cave {

/// What an area is made of.
enum class Look {
    Tunnel, ///< A passage of rock, floor, walls and roof.
    Hall,   ///< A wide and high one.
    Chute,  ///< A round pipe worn by water, which the players slide down.
    Canyon, ///< The valley floor between cliffs, under the sky.
    Slope,  ///< The steep side of the valley, which they climb.
    Ledge,  ///< The high rim, open to the far hills.
};

/// How one area runs. Positive turns and sways are to the left.
struct AreaShape {
    const char* part;
    Look look;
    float length;
    float turn;  ///< Degrees, over the middle of the area.
    float sway;  ///< Degrees of an S-bend on top of it.
    float climb; ///< Units up over the middle; negative down. The ends stay level.
    /// Other names under which the cut scenes ask for this scenery.
    std::array<const char*, 2> aliases = {};
};

inline constexpr std::array<AreaShape, kParts.size()> kShapes = {{
    {kMouth, Look::Tunnel, 190, 30, 4, -4},     {kParts[1], Look::Tunnel, 180, -45, 0, -10},
    {kParts[2], Look::Hall, 190, 40, 3, 0},     {kParts[3], Look::Tunnel, 180, -45, -4, -8},
    {kDoorRoom, Look::Hall, 170, 30, 0, 0},     {kParts[5], Look::Tunnel, 180, -50, 0, 6},
    {kChuteTop, Look::Tunnel, 170, 35, 0, -6},  {kParts[7], Look::Chute, 210, -45, 0, -60},
    {kChuteLoop, Look::Chute, 190, 40, 8, -70}, {kParts[9], Look::Chute, 210, -45, 0, -60},
    {kDripstone, Look::Hall, 210, 35, 3, 0},    {kParts[11], Look::Tunnel, 180, -45, 0, 4},
    {kParts[12], Look::Tunnel, 180, 40, 5, -6}, {kGalleryLoop, Look::Hall, 180, -40, 0, 0},
    {kParts[14], Look::Hall, 170, 45, 0, 6},    {kParts[15], Look::Hall, 180, -40, 3, -6},
    {kCaveExit, Look::Tunnel, 180, 30, 0, 8},   {kParts[17], Look::Canyon, 190, -16, 4, 0},
    {kParts[18], Look::Canyon, 190, 20, 0, -6}, {kValleyFloor, Look::Canyon, 210, -12, 4, 0},
    {kCliff, Look::Slope, 200, 0, 0, 80},       {kParts[21], Look::Slope, 190, 14, 0, 60},
    {kParts[22], Look::Canyon, 190, -20, 3, 6}, {kParts[23], Look::Canyon, 190, 16, 0, 0},
    {kRebase, Look::Ledge, 190, 0, 0, 0},       {kParts[25], Look::Ledge, 190, -22, 3, 4},
    {kParts[26], Look::Ledge, 190, 18, 0, 0},   {kLedge, Look::Ledge, 300, 0, 0, 0},
}};

/// The area's course: straight and level at both ends, bending and climbing in between.
kit::Path courseOf(const AreaShape& shape);

} // namespace cave
