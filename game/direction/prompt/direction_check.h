#pragma once

#include "engine/math/vector.h"
#include "game/direction/prompt/check.h"

/// Each player follows an arrow by aiming at that edge of the screen for a moment, or answers a
/// picture of the start button by pressing it. A lone player answers for both.
class hvzActionSq_Dir : public hvzActionSqBase {
public:
    static constexpr int32_t holdFrames = 3;

    explicit hvzActionSq_Dir(int32_t set);

    /// How far the aim goes the player's way, from 0 to 1.
    float getDirection(PLAYER player, const _sVector2d& aim) const;
    /// How many of an arrow's segments that lights.
    static int32_t checkPower(float magnitude);

    PerPlayer<int32_t> power{};
    PerPlayer<int32_t> reactionFrames{};

private:
    struct Display {
        OwnedEffect arrowSlot;
        OwnedEffect timeBarSlot;
        OwnedEffect indicatorSlot;
        int32_t shownIndicator = 0;
        int32_t shownPower = 0;
        _sVector3d displayOffset;
    };

    void stepWait() override;
    void stepAnswer() override;
    void stepResult() override { displays_ = {}; }
    int32_t rate(ScoreManager& scores, PLAYER player) const override;
    void ratePair(ScoreManager& scores) const override;

    void putDisplays();
    void lightButtons() const;
    _sVector2d aimOf(PLAYER player) const;
    void placeDisplay(PLAYER player) const;
    void drawTimeBar(PLAYER player) const;
    void stepButton(PLAYER player);
    void drawArrow(PLAYER player, float magnitude);
    void drawIndicator(PLAYER player);
    void hold(PLAYER player, float magnitude);
    void accept(PLAYER player);

    PerPlayer<Display> displays_;
};
