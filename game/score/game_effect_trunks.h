#pragma once

#include <cstdint>

/// The trunks of `kGameEffectFile` that the bridge, the cut scenes and the name entry start.
namespace game_trunk {

inline constexpr int32_t kCursor[] = {0, 1}; ///< By side.
inline constexpr int32_t kLifeBar = 9;
inline constexpr int32_t kLifeFrame = 10;
inline constexpr int32_t kSightTimer = 16;
inline constexpr int32_t kSightRing = 17;
inline constexpr int32_t kLifeTrail = 21;
inline constexpr int32_t kSkipPrompt = 35;
inline constexpr int32_t kSceneFrame = 36;

// Marks of damage, of which one is drawn at random.
inline constexpr int32_t kBlows[] = {30, 29, 31};
inline constexpr int32_t kStings[] = {12, 25, 26};
inline constexpr int32_t kSlashes[] = {13, 14, 15, 22, 23};
inline constexpr int32_t kSplats[] = {24, 33};
inline constexpr int32_t kLeechBite = 34;

/// The ring's branches, from 1, show so many fifths.
inline constexpr int32_t kSightRingSteps = 5;
/// The timer ring's frames, one for each percent.
inline constexpr int32_t kSightTimerFrames = 100;

/// Where the life bars begin, from the middle of the screen.
inline constexpr float kLifeBarLeft = -407;
inline constexpr float kLifeBarY = 313;

} // namespace game_trunk
