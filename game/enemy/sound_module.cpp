/*
 * Limits how often an enemy repeats a sound: each item has its own wait, which `calc` counts down
 * and an accepted request sets again.
 */
#include "game/enemy/sound_module.h"

#include "game/enemy/enemy_base.h"

void HVZEnemySoundModule::init() {
    items_ = {};
    minInterval = 60;
}

void HVZEnemySoundModule::calc() {
    for (Item& item : items_) {
        if (item.wait > 0)
            --item.wait;
    }
}

void HVZEnemySoundModule::requestSE(ITEM_SE number, int32_t priority) {
    Item& item = items_[number];
    if (!item.enabled || item.wait > 0)
        return;
    // The wait starts before the cue and the priority are checked.
    item.wait = minInterval;
    const CueId cue = enemy_.getSoundCodeFunc(number);
    if (cue != kNoCue && priority >= kPriorityLow && priority <= kPriorityHigh)
        hvzAudio_request3d_add_base(cue, 0, enemy_.getPosition());
}
