#pragma once

#include "engine/math/scalar.h"
#include "game/score/score_manager.h"
#include "game/score/screens/board_layout.h"
#include "game/score/screens/screen_parts.h"

#include <optional>

/// The pace of a final board, which counts up one number after another: first the columns of the
/// played stages, in the order of play. A press of start hurries every step until it is used up.
class CountUp {
public:
    /// The column that is being counted; nothing after the last.
    std::optional<int32_t> column() const {
        if (columnIndex >= g_pScoreManager->playStageNum) {
            return std::nullopt;
        }
        const int32_t column = columnOfStage(g_pScoreManager->getPlayStage(columnIndex));
        return column >= 0 ? column : kColumnCount - 1;
    }

    void beginFrame() {
        ++frame;
        counting_ = false;
    }

    /// Listens for start, and ticks for as long as a number moves.
    void endFrame() {
        skip = skip || isStartPressed();
        sound_.play(kCueCountUp, counting_);
    }

    bool isFirstFrame() const { return frame == 1; }
    bool isSkipping() const { return skip; }
    bool isDue(int32_t frames) const { return skip || frame >= frames; }

    /// Moves `shown` to where a count to `target` over so many frames stands. A slow count moves
    /// only every few frames, and ticks on in between.
    void count(int32_t& shown, int32_t target, int32_t frames) {
        const auto reached = isDue(frames) ? target : int64_t{target} * frame / frames;
        counting_ = counting_ || reached != shown || reached != target;
        shown = static_cast<int32_t>(reached);
    }

    void nextStep() { frame = 0; }
    void nextColumn() {
        ++columnIndex;
        nextStep();
    }
    void useUpSkip() { skip = false; }

    int32_t frame = 0; ///< Of the current step, from 1.

private:
    int32_t columnIndex = 0;
    bool skip = false;
    bool counting_ = false;
    ScreenSound sound_;
};
