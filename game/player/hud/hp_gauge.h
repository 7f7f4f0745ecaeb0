#pragma once

#include "game/score/owned_effect.h"

/// A life bar, with a second bar behind it that shows what was just lost.
class HpGauge {
public:
    explicit HpGauge(int32_t side) : side_(side) {}

    /// Makes its effects, all hidden.
    void initHpGauge();
    void delHpGauge();

    /// Shows `life` from now on, as if it had always been so.
    void jumpTo(float life);

    /// One frame. A life between 0 and 1 becomes 1.
    void calcHpGauge(float& life);

    void OnHpGauge();
    void OffHpGauge();
    bool isOn() const { return isOn_; }

    /// While held back it is hidden, on or not.
    void holdBack();
    void release();
    /// Forgets that it was held back, without showing it.
    void forgetHold() { isHeldBack_ = false; }
    bool isHeldBack() const { return isHeldBack_; }

    bool isGrowing() const { return gain_ != 0; }
    void setLifeUpEnd() { gain_ = 0; }

private:
    void noteChange(float life);
    void drainLoss(float life);
    void placeBars(float life);
    void show();
    void hide();

    const int32_t side_;
    OwnedEffect bar_;
    OwnedEffect lostBar_;
    OwnedEffect popup_;
    OwnedEffect frame_;
    bool isOn_ = false;
    bool isHeldBack_ = false;
    float lastLife_ = 0;
    float trailing_ = 0; ///< Where the second bar ends.
    float loss_ = 0;
    float gain_ = 0; ///< Life that the bar is still to grow by.
    int32_t lossFrames_ = 0;
};
