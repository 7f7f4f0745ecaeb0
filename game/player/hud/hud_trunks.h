#pragma once

#include "game/core/side.h"
#include "game/player/player_types.h"

/// The trunks of the head-up display, and their branches. Pairs are by side.
namespace hud {

// In "ok_game.fdr".

inline constexpr int32_t kSight[kSideCount] = {0, 1};
inline constexpr int32_t kBranchSightArmed = 0;
inline constexpr int32_t kBranchSightIdle = 1;

// The bars are a full life long, and the player scales them from their outer ends.
inline constexpr int32_t kLifeBar[kSideCount] = {3, 6};
inline constexpr int32_t kLostLifeBar = 11;
inline constexpr int32_t kDamagePopup = 71; ///< Branches 1 to 4, by the size of the loss.
inline constexpr int32_t kPopupSizes = 4;
inline constexpr int32_t kLifeFrame[kSideCount] = {4, 7};
inline constexpr int32_t kBranchLowLife = 2;
inline constexpr float kGaugeEndX = 585;
inline constexpr float kGaugeLength = 470;

inline constexpr int32_t kScore[kSideCount] = {5, 8};

inline constexpr int32_t kComboNumber[kSideCount] = {37, 38};
/// A combo has a grade for each ten hits; each grade has a pair of trunks, after these.
inline constexpr int32_t kComboGrades = 6;
inline constexpr int32_t kComboLabel[kSideCount] = {39, 40};
inline constexpr int32_t kComboBonus[kSideCount] = {59, 60};
/// Each hit that counts starts the counter anew, and it lasts as long as a combo waits for its next
/// hit, fading over the last of those frames: a counter whose combo ended without a bonus goes by
/// itself in that time, and does not stand until the next combo takes its place.
inline constexpr int32_t kComboCounterFrames = kComboPatienceFrames;
inline constexpr int32_t kComboCounterFadeFrames = 20;

inline constexpr int32_t kCrossKill[kSideCount] = {52, 51};
inline constexpr int32_t kCrossAssist[kSideCount] = {56, 55};
inline constexpr int32_t kCrossShared[kSideCount] = {53, 54};

// In "ok_system.fdr". One frame of these is one unit of the continue countdown.

inline constexpr int32_t kContinueMessage = 21;
inline constexpr int32_t kBranchTogetherHome = 0;
inline constexpr int32_t kBranchTogetherExport = 1;
inline constexpr int32_t kContinueNotice[kSideCount] = {22, 23};
inline constexpr int32_t kContinueNoticeInScene[kSideCount] = {25, 26};
inline constexpr int32_t kProgressBar = 24;
inline constexpr float kProgressBarX = -480;
inline constexpr float kProgressBarY = -140;

/// Where the countdown starts; it falls by one every other frame.
inline constexpr int32_t kContinueUnits = 674;
inline constexpr int32_t kUnitsPerCount = 60;

// In "hud/continue.fdr": three pieces of advice for each stretch of the game.

inline constexpr int32_t kAdviceHome = 1;
inline constexpr int32_t kAdviceExport = 101;
inline constexpr int32_t kAdvicePerStretch = 3;

/// Where each stretch but the first begins: the stage times 100, plus the percentage of it.
inline constexpr int32_t kAdviceStretches[] = {
    130, 150, 162, 180, 185, 190, 200, 235, 245, 255, 265, 275, 285, 290, 295, 300,
    340, 360, 375, 385, 390, 395, 500, 535, 565, 580, 585, 595, 600, 670, 700};

// In the two files of instructions for a kidnap.

inline constexpr int32_t kKidnapped[kSideCount] = {2, 0};
inline constexpr int32_t kReleased[kSideCount] = {3, 1};

} // namespace hud
