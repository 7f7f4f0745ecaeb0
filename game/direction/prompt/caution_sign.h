#pragma once

#include "game/score/owned_effect.h"

/// The sign that warns of a prompt: steady at first, then blinking, with a beep in each period.
class CautionSign {
public:
    void put();
    void del() { cautionSlot.reset(); }
    /// One step; does nothing while the sign is not up.
    void blink();

private:
    OwnedEffect cautionSlot;
    int32_t cautionBlink = 0;
};
