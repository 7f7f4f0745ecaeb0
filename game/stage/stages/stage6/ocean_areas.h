#pragma once

#include <array>
#include <cstddef>

// The legs of the flight over the sea, in the order in which the helicopter flies them. The plan
// and the scenery both go by these names.

namespace ocean {

/// Every area, in the order of the flight. The first is where the flight begins, by the coast.
inline constexpr std::array<const char*, 14> kParts = {
    "parts01a", "parts01b", "parts02a", "parts02b", "parts03a", "parts03b", "parts04a",
    "parts04b", "parts05a", "parts05b", "parts06a", "parts06b", "parts07a", "parts07b",
};

/// Each area shows the scenery and flies the course of the one at this index: the later legs of
/// the flight pass more of the same islets, stacks and reef, never two alike in a row.
inline constexpr std::array<size_t, kParts.size()> kShapeOf = {0, 1, 2, 3, 4, 5, 6,
                                                               5, 3, 2, 6, 1, 4, 6};

// The areas by their places in `kParts`.
inline constexpr size_t kHarbourArea = 0;
inline constexpr size_t kIsletsArea = 2;
inline constexpr size_t kStacksArea = 4;
inline constexpr size_t kDoorwayArea = 8; ///< The players fight from beside the cabin's door.
inline constexpr size_t kButterflySightedArea = 10;
inline constexpr size_t kSwarmArea = 11;    ///< The butterfly's brood.
inline constexpr size_t kLastShotArea = 13; ///< Where the last shot is fired.

/// The scenery that the cut scenes show of the open sea.
inline constexpr const char* kOpenSea = "ocean01";

/// How high the helicopter flies over the water.
inline constexpr float kAltitude = 70;

} // namespace ocean
