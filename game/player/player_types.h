#pragma once

#include <cstdint>

/// How long a combo waits for its next hit before it ends.
inline constexpr int32_t kComboPatienceFrames = 180;

enum PlayerStatus : int32_t {
    kPlayerIdle = 0,
    kPlayerEntering = 1, ///< Has paid, or is between two stages, and waits to be let in.
    kPlayerGameOver = 2,
    kPlayerInPlay = 3,
    kPlayerHeld = 4, ///< In play, but withdrawn by the stage: cannot shoot and does not die.
    kPlayerContinue = 5,
};

/// What a player holds.
enum GunMode : int32_t {
    kGunModeNone = 0,
    kGunModeGun = 1,
    kGunModeOar = 2,
    kGunModeSlingshot = 3,
    kGunModeGuideMap = 5,
};

/// A sequence of arm motions. Those from `kArmGesture` to `kArmGuideMap` lower the weapon first.
enum ArmMode : int32_t {
    kArmNone = 0,
    kArmSmallHit = 1,
    kArmReach = 2, ///< The left arm plays two motions while the right goes on shooting.
    kArmOarStroke = 3,
    kArmSlingshotShot = 4,
    kArmLargeHit = 5,
    kArmGesture = 6,       ///< The left arm alone.
    kArmBorrowItem = 7,    ///< Left arm and item, with the gun mode given as the right motion.
    kArmBothHands = 8,     ///< Both arms, without the item.
    kArmPerform = 9,       ///< All three; then the weapon is raised.
    kArmPerformToAim = 10, ///< All three, ending with the weapon up.
    kArmGuideMap = 11,     ///< All three, with the map in place of the weapon.
    kArmGunSet = 12,       ///< Takes up the weapon.
    kArmGrabbed = 13,

    /// Added to a request, it makes that wait until the stage lets the players act.
    kArmOnlyInPlay = 0x10000,
};

/// The mode in a request, without the bits added to it.
inline constexpr int32_t kArmModeBits = 0xFFFF;

/// Who gets the credit for a kill that both players worked on.
enum CrossShot : int32_t { kCrossKill = 0, kCrossAssist = 1, kCrossShared = 2 };
