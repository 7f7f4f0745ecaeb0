#pragma once

#include <array>
#include <cstddef>

// The parts of the river, in the order in which the players come to them: along the bank on foot,
// onto the jetty, and downstream by boat to the raft. The plan and the scenery both go by these
// names.

namespace river {

inline constexpr const char* kBank = "parts01a_01";      ///< Where the players set out on foot.
inline constexpr const char* kReeds = "parts01b_01";     ///< The path through the reeds.
inline constexpr const char* kJetty = "parts01c_01";     ///< Where the boat is boarded.
inline constexpr const char* kNarrows = "parts02c";      ///< The striders leave here.
inline constexpr const char* kRebase = "parts02e";       ///< The world is moved back to its origin.
inline constexpr const char* kRapidsTop = "parts02f_01"; ///< The rocks and the falls.
inline constexpr const char* kBelowFalls = "parts03a_01"; ///< Adrift, where the oars come out.
inline constexpr const char* kRaftReach = "parts03b_01";  ///< The raft comes into sight.
inline constexpr const char* kRaft = "parts03b_02";       ///< The floating stage, and the end.

/// Every area, in the order of the ride.
inline constexpr std::array<const char*, 18> kParts = {
    kBank,         kReeds,        kJetty,        "parts02a_01", "parts02b_01", kNarrows,
    "parts02d_01", kRebase,       kRapidsTop,    "parts02f_02", "parts03c_01", kBelowFalls,
    "parts03a_02", "parts03a_03", "parts03a_04", "parts03a_05", kRaftReach,    kRaft,
};

// The areas by their places in `kParts`: where each stretch of the river begins.
inline constexpr size_t kBankArea = 0;
inline constexpr size_t kReedsArea = 1;
/// The areas walked on the bank; the boat takes over in the last of them, at the jetty.
inline constexpr size_t kLastOnFoot = 2;
inline constexpr size_t kDownstreamArea = 3;
inline constexpr size_t kNarrowsArea = 5;
inline constexpr size_t kReedsAgainArea = 6;
inline constexpr size_t kQuietWaterArea = 7;
inline constexpr size_t kRapidsArea = 8;
inline constexpr size_t kBelowTheFallsArea = 11;
inline constexpr size_t kStillWaterArea = 12;
inline constexpr size_t kRaftInSightArea = 15;
// How many frames of course the areas where the players stand on foot run, as the stage's files
// lay them out: a stop there works out from them where it starts. The jetty's course leaves the
// bank for the middle of the river, so it runs longer than the bank.
inline constexpr float kReedsCourseFrames = 300;
inline constexpr float kJettyCourseFrames = 405;
/// The area that floats, and where the raft lies in it when at rest.
inline constexpr size_t kFloatingArea = 17;

} // namespace river
