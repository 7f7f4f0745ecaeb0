#pragma once

#include "game/score/effect_slot.h"

// What the effect bridge reads and writes of an enemy's displays. Their owners derive from these
// records, fill the first group of fields, and leave the second to the bridge.

struct LifeMeterDisplay {
    float life = 0;
    float maxLife = 0;
    float trailingLife = 0; ///< Follows `life` with a delay.
    bool dispSwitch = false;

    int32_t barSlot = kNoEffect;
    int32_t trailSlot = kNoEffect;
    int32_t frameSlot = kNoEffect;
};

struct SightDisplay {
    /// The ring of this type shows in fifths how much of `valueMax` is left.
    static constexpr int32_t kTypeGauge = 2;
    /// The size, in pixels, at which the ring is drawn unscaled.
    static constexpr float kNaturalSize = 88.32f;

    bool on = false;
    _sVector3d screenPos; ///< As `acpCamera::getProject` gives it.
    _sColor8 color = _sColor8::white;
    int32_t type = 0;
    float value = 0;
    float valueMax = 0;

    _sVector3d effectPos; ///< From the middle of the screen, y upwards.
    float effectScale = 0;
    int32_t ringSlot = kNoEffect;
    int32_t timerSlot = kNoEffect;
};
