#pragma once

#include <array>
#include <cstdint>

enum EnemyKind : int32_t {
    kAnyEnemyKind = -1, ///< Also that of an enemy which has none yet.
    kEnemyButterflyMini = 0,
    kEnemyDango = 1,
    kEnemyDangoWhite = 2,
    kEnemyDragonfly = 3,
    kEnemyFishMicro = 4,
    kEnemyFlea = 5,
    kEnemyFrog = 6,
    kEnemyGerris = 7,
    kEnemyHorsefly = 8,
    kEnemyLethocerus = 9,
    kEnemyLeech = 10,
    kEnemySeed = 11,
    kEnemySphere = 12,
    kEnemySpider = 13,
    kEnemySpider360 = 14,
    kEnemySpider360p = 15,
    kEnemySpider360amenbo = 16,
    kEnemySpider5 = 17,
    kEnemySpiderWaterA = 18,
    kEnemySpiderWaterB = 19,
    kEnemyBossButterfly = 20,
    kEnemyBossFrog = 21,
    kEnemyBossSpider = 22,
    kEnemyBossMantis = 23,
    kEnemyBossPlant = 24,
    kEnemyPlantArmA = 25,
    kEnemyPlantArmB = 26,
    kEnemyPlantFlowerL = 27,
    kEnemyPlantFlowerS = 28,
    kEnemySample = 29,
    kEnemySpiderWC = 30,
};

inline constexpr int32_t kEnemyKindCount = 31;
inline constexpr int32_t kAnyEnemyGroup = -1;

constexpr bool isEnemyKind(int32_t kind) {
    return kind >= 0 && kind < kEnemyKindCount;
}

struct HVZEnemyParam {
    float life;
    int32_t score;
    float size;         ///< For information; nothing depends on it.
    float radius;       ///< The automatic camera's weight, and the radius for culling.
    float attackDamage; ///< Of a player's 100.
    std::array<float, 3> damageLevels;
    int32_t damageWindow; ///< Frames without damage after which the levels start again.
};

extern const std::array<const char*, kEnemyKindCount> HVZEnemyNameTbl;
extern const std::array<HVZEnemyParam, kEnemyKindCount> HVZEnemyParamTbl;
