#pragma once

// The windscreen of the players' jeep, as the jeep's model lays it out and as the small spider of
// the first stage climbs onto it: in the jeep's axes, x to its left, y up and z ahead.

#include "content/kit/basics.h"

#include <cmath>

namespace players_jeep {

/// The pane: its width, height and thickness.
inline constexpr kit::Vec3 kGlassSize{14, 5, 0.4f};
/// Its centre.
inline constexpr kit::Vec3 kGlassCentre{0, 13, 6};
/// Degrees by which its top leans back.
inline constexpr float kGlassLean = 20;
/// How far down the glass from its centre the top of the bonnet, 11.5 up, hides it.
inline constexpr float kGlassUnderTheBonnet = 1.6f;

/// Along the glass toward its top.
inline kit::Vec3 glassUp() {
    return {0, std::cos(kit::radians(kGlassLean)), -std::sin(kit::radians(kGlassLean))};
}

/// Out of its outer face: ahead and a little up.
inline kit::Vec3 glassFacing() {
    return {0, std::sin(kit::radians(kGlassLean)), std::cos(kit::radians(kGlassLean))};
}

/// The middle of its outer face.
inline kit::Vec3 glassFace() {
    return kGlassCentre + glassFacing() * (kGlassSize.z / 2);
}

} // namespace players_jeep
