#pragma once

#include "engine/math/vector.h"
#include "game/core/side.h"
#include "game/core/stage_number.h"

/// The choice between stages 2 and 3: two cards, of which either player in the game shoots one.
/// When time runs out, the card that was last aimed at is taken.
class StageSelect {
public:
    static constexpr int32_t kTimeLimitFrames = 15 * 60;

    /// Triggers are ignored at first, so that a finger still busy from the stage chooses nothing.
    static constexpr int32_t kGuardFrames = 30;

    /// Where to aim for stage 2 or 3, in window pixels.
    static _sVector2d cardCentre(int32_t stage);

    void exec();
    bool isEnd() const;
    int32_t getStage() const { return stage_; }

private:
    void choose();
    void decide();
    void draw() const;
    void drawCard(int32_t stage, const char* picture, const char* caption) const;

    int32_t stage_ = kStage2;
    int32_t hovered_[kSideCount] = {};
    bool decided_ = false;
    int32_t frame_ = 0; ///< Since the screen came up, or since the decision.
};
