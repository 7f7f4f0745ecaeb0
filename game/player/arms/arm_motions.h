#pragma once

#include "game/player/motion_player.h"

#include <span>

enum ArmPart : int32_t { kLeftArm, kRightArm, kHeldItem, kArmPartCount };

using MotionTable = std::span<const MotionFile>;

/// A part's motions are numbered from 1 through its common table, and on through the stage's.
MotionTable stageArmMotions(ArmPart part, int32_t side, int32_t stage);

inline MotionTable commonArmMotions(ArmPart part, int32_t side) {
    return stageArmMotions(part, side, 0);
}

/// One motion for each part.
struct ArmMotions {
    int32_t left = 0;
    int32_t right = 0;
    int32_t item = 0;

    /// The second halves of motions that come in two.
    constexpr ArmMotions next() const { return {left + 1, right + 1, item + 1}; }
};

namespace arm_motion {

inline constexpr ArmMotions kGunReady{1, 1, 1};
inline constexpr int32_t kSmallHit = 2; ///< Of the left arm alone.
inline constexpr ArmMotions kGunLargeHit{4, 2, 2};
inline constexpr ArmMotions kGrabbed{6, 4, 4};
inline constexpr ArmMotions kOutOfView{7, 5, 5};
inline constexpr ArmMotions kGunSet{8, 6, 6};

// The stages with the oar or the slingshot begin their tables with these.
inline constexpr ArmMotions kToolTakeUp{9, 7, 7};
inline constexpr ArmMotions kToolReady{10, 8, 8};
inline constexpr ArmMotions kToolAction{11, 9, 9};
inline constexpr ArmMotions kToolLargeHit{12, 10, 10};
inline constexpr ArmMotions kOarOutOfView{14, 12, 12};

// And the last stage with these.
inline constexpr ArmMotions kLastShotAim{9, 7, 7};
inline constexpr ArmMotions kLastShotRelease{10, 8, 8};

} // namespace arm_motion
