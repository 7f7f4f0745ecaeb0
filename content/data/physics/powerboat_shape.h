#pragma once

// The players' powerboat as its model lays it out, in the boat's axes: x across, y up from the
// waterline and z from the stern to the bow. The ride's model is made of these parts, and the
// river's cut scenes stand the pair on the same boat.

#include "content/kit/mesh.h"

namespace powerboat {

inline constexpr float kLength = 100;
inline constexpr float kHalfBeam = 14;
/// Of the deck above the waterline amidships; it rises toward the bow.
inline constexpr float kDeckHeight = 2;
inline constexpr float kTransom = -kLength / 2;
/// The motor's mount on the transom, and the pivot of the drive leg below it.
inline constexpr kit::Vec3 kMotorMount = {0, 3, kTransom};
inline constexpr kit::Vec3 kLegPivot = {0, 3, kTransom - 4};
/// Degrees by which the drive leg is built leaning aft; it hangs straight while the boat runs
/// level.
inline constexpr float kLegLean = 20;

/// The height of the deck's top above the waterline, by `along` from the stern (0) to the bow (1).
float deckHeightAt(float along);

/// The white hull with its scarlet band, and its plank deck.
kit::Mesh hull();
/// The console, the windscreen and the lifebuoy.
kit::Mesh cockpit();
kit::Mesh outboardMotor();
/// Leaning aft by kLegLean about kLegPivot.
kit::Mesh driveLeg();

} // namespace powerboat
