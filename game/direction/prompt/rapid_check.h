#pragma once

#include "game/direction/prompt/check.h"

/// The players hammer their start buttons to fill one gauge, from both its ends, in time.
class hvzActionSq_Ren : public hvzActionSqBase {
public:
    static constexpr int32_t gaugeTarget = 100;

    explicit hvzActionSq_Ren(int32_t set) : hvzActionSqBase(set) {}

    /// Each player's share.
    PerPlayer<int32_t> gauge{};

private:
    void stepWait() override;
    void stepAnswer() override;
    int32_t rate(ScoreManager& scores, PLAYER player) const override;
    void ratePair(ScoreManager& scores) const override;
    void closeAnswer() override;

    static int32_t gaugePerPress();
    void press(PLAYER player);
    void drawBar(PLAYER player) const;

    OwnedEffect frameSlot;
    OwnedEffect timeBarSlot;
    PerPlayer<OwnedEffect> barSlot;
};
