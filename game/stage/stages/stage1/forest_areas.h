#pragma once

#include <array>
#include <cstddef>

// The parts of the forest road, in the order in which the ride comes to them. The plan and the
// scenery both go by these names.

namespace forest {

inline constexpr const char* kLanding = "parts01a_01";   ///< Where the jeep waits at the start.
inline constexpr const char* kFirstBend = "parts01b_03"; ///< The first spiders.
inline constexpr const char* kLoopNorth = "parts01c_01"; ///< The three of the loop.
inline constexpr const char* kLoopBend = "parts01c_02";
inline constexpr const char* kLoopSouth = "parts01c_04";
inline constexpr const char* kRebase = "parts07b"; ///< The world is moved back to its origin.
inline constexpr const char* kLastStretch = "parts12a_01"; ///< Where the stage ends.

/// Every area, in the order of the ride; the loop's three come once.
inline constexpr std::array<const char*, 26> kParts = {
    kLanding,      kFirstBend,    kLoopNorth,    kLoopBend,     kLoopSouth,    "parts02a_01",
    "parts02b_01", "parts03a_01", "parts03b_01", "parts04a_01", "parts04b_02", "parts05a_01",
    "parts05b_01", "parts06a_01", "parts06b_01", "parts07a_01", kRebase,       "parts08a_01",
    "parts08b_01", "parts09a_01", "parts09b_01", "parts10a_02", "parts10b_01", "parts11a_01",
    "parts11b_01", kLastStretch,
};

// The areas by their places in `kParts`: where each stretch of the road begins, and the areas
// from whose origins the crew's jeep takes its two routes.
inline constexpr size_t kLandingArea = 0;
inline constexpr size_t kFirstBendArea = 1;
inline constexpr size_t kLoopArea = 2; ///< The first of the loop's three.
inline constexpr size_t kGladesArea = 5;
inline constexpr size_t kCrewInTroubleArea = 8;
inline constexpr size_t kJeepComesUp = 9;
inline constexpr size_t kJeepLeadsOn = 12;
inline constexpr size_t kWebArea = 15;
inline constexpr size_t kRebaseArea = 16;
inline constexpr size_t kLastOfTheForestArea = 17;
inline constexpr size_t kGorgeArea = 21;
inline constexpr size_t kCliffArea = 25;

} // namespace forest
