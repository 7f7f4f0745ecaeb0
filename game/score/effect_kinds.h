#pragma once

#include <cstdint>

/// The weapons whose impacts are heard.
enum HitWeapon : int32_t { kHitByGun = 1, kHitBySlingshot = 3 };

/// What a shot did to an enemy.
enum HitEffectType : int32_t {
    kHitEffectNormal = 0,
    kHitEffectNoDamage = 1,
    kHitEffectSightHit = 2,
    kHitEffectSightBreak = 3,
};

enum SpecialEffect : int32_t {
    kSpecialStalactiteBreak = 0,
    kSpecialWoodBurst = 1,
    kSpecialSplashSmall = 2,
    kSpecialSplashMedium = 3,
    kSpecialSplashLarge = 4,
    kSpecialSplashOut = 5,
    kSpecialSpiderRising = 6,
    kSpecialForestStep = 7,
    kSpecialCliffStep = 8,
    kSpecialSandStep = 9,
    kSpecialSandBurst = 10,
    kSpecialSpiderSlide = 11,
    kSpecialFrogJump = 12,
    kSpecialBossFrogSplash = 13,
    kSpecialBossFrogDive = 14,
    kSpecialBossFrogDeath = 15,       ///< Faces the camera, whatever the direction.
    kSpecialBossFrogDeathScreen = 16, ///< Is not placed at all.
    kSpecialBoatSplash = 17,
    kSpecialRollerOnGround = 18,
    kSpecialRollersCollide = 19,
    kSpecialNothing = 20,
    kSpecialSpores = 21,
    kSpecialPlantBroken = 22,
    kSpecialPlantRegrowth = 23,
    kSpecialSightHit = 24,
    kSpecialSightBreak = 25,
    kSpecialEffectCount,
};
