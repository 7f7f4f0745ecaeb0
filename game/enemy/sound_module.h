#pragma once

#include "game/sound/cues.h"

#include <array>

class HVZEnemyBase;

/// Plays the cues that an enemy's `getSoundCodeFunc` names for the events of its life.
class HVZEnemySoundModule {
public:
    enum ITEM_SE : int32_t {
        SE_APPEAR = 0,
        SE_APPROACH = 1,
        SE_ATTACK_START = 2,
        SE_ATTACK_HIT = 3,
        SE_HIT_NO_DAMAGE = 4,
        SE_HIT_LIGHT = 5, ///< Also follows `SE_DEATH`.
        SE_HIT_MEDIUM = 6,
        SE_HIT_HEAVY = 7,
        SE_HIT_SIGHT = 8,
        SE_HIT_SIGHT_BREAK = 9,
        SE_HIT_SPARE_1 = 10,
        SE_HIT_SPARE_2 = 11,
        SE_DEATH = 12,
        SE_COUNT
    };

    enum Priority : int32_t { kPriorityLow, kPriorityNormal, kPriorityHigh };

    static constexpr bool isShotHit(ITEM_SE item) {
        return item >= SE_HIT_NO_DAMAGE && item < SE_DEATH;
    }

    explicit HVZEnemySoundModule(HVZEnemyBase* enemy) : enemy_(*enemy) { init(); }
    void init();
    void calc();

    /// At the enemy's position, unless the item is off or was requested within `minInterval`.
    void requestSE(ITEM_SE item, int32_t priority = kPriorityNormal);
    void setEnable(ITEM_SE item, bool on) { items_[item].enabled = on; }

    int32_t minInterval; ///< Frames; 60 at first.

private:
    struct Item {
        bool enabled = true;
        int32_t wait = 0;
    };

    HVZEnemyBase& enemy_;
    std::array<Item, SE_COUNT> items_;
};
