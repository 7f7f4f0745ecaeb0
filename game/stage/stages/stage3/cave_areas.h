#pragma once

#include <array>
#include <cstddef>

// The parts of the way through the cave and down the valley, in the order in which the players
// come to them. The plan and the scenery both go by these names; the cut scenes ask for some of
// them by their beginnings ("parts01c", "parts03a_02").

namespace cave {

inline constexpr const char* kMouth = "parts01a_01";     ///< Where the players go in.
inline constexpr const char* kDoorRoom = "parts01c_01";  ///< The sealed door.
inline constexpr const char* kChuteTop = "parts02a_01";  ///< Where they slide in.
inline constexpr const char* kChuteLoop = "parts02b_01"; ///< The chute runs on into itself.
inline constexpr const char* kDripstone = "parts02c";    ///< The hall of stalactites.
inline constexpr const char* kGalleryLoop = "parts02e_01";
inline constexpr const char* kCaveExit = "parts02f_01"; ///< The last of the dark.
inline constexpr const char* kValleyFloor = "parts03a_01";
inline constexpr const char* kCliff = "parts03a_02"; ///< The climb.
inline constexpr const char* kRebase = "parts04a";   ///< The world is moved back to its origin.
inline constexpr const char* kLedge = "parts04e";    ///< Where the stage ends.

/// Every area, in the order of the way; each loop's areas come once.
inline constexpr std::array<const char*, 28> kParts = {
    kMouth,        "parts01a_02", "parts01b_01", "parts01b_02", kDoorRoom,     "parts01c_02",
    kChuteTop,     "parts02a_02", kChuteLoop,    "parts02b_02", kDripstone,    "parts02d_01",
    "parts02d_02", kGalleryLoop,  "parts02e_02", "parts02e_03", kCaveExit,     "parts02f_02",
    "parts02f_03", kValleyFloor,  kCliff,        "parts03a_03", "parts03b_01", "parts03b_02",
    kRebase,       "parts04b_01", "parts04c_01", kLedge,
};

/// Indices into `kParts` that the plan and the scenery both need.
inline constexpr size_t kMouthArea = 0;
inline constexpr size_t kFallsArea = 2;
inline constexpr size_t kDoorRoomArea = 4;
inline constexpr size_t kChuteTopArea = 6;
inline constexpr size_t kChuteLoopArea = 8;
inline constexpr size_t kDripstoneArea = 10;
inline constexpr size_t kDeepGalleriesArea = 11;
inline constexpr size_t kGalleryLoopArea = 13;
inline constexpr size_t kCaveExitArea = 16;
inline constexpr size_t kValleyFloorArea = 19;
inline constexpr size_t kCliffArea = 20;
inline constexpr size_t kRebaseArea = 24;
inline constexpr size_t kLedgeArea = 27;

// How many frames of course the areas where the players come to a stand run, as the stage's files
// lay them out: a stop there works out from them where it starts. The galleries' second area is
// as long as their first.
inline constexpr float kDoorRoomCourseFrames = 170;
inline constexpr float kChuteTopCourseFrames = 170;
inline constexpr float kDripstoneCourseFrames = 210;
inline constexpr float kDeepGalleriesCourseFrames = 180;
inline constexpr float kMantisBroodCourseFrames = 190; ///< The area after the re-base.
inline constexpr float kLedgeCourseFrames = 300;

} // namespace cave
