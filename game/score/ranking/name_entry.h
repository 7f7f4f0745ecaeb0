#pragma once

#include "game/core/side.h"
#include "game/score/effect_pair.h"
#include "game/score/ranking/letter_grid.h"
#include "game/score/screens/board_layout.h"
#include "game/score/screens/screen_parts.h"

/// The players shoot their names out of a grid of keys, against the clock. It takes over the
/// camera and the light.
class NameEntry {
public:
    explicit NameEntry(bool twoPlayerGame);

    /// One frame; true once it is over.
    bool name_entry_loop();

    /// As it stands. In the end it is fit for the ranking, if that player took part.
    const std::string& name(Side side) const { return writers_[side].name; }

private:
    enum class State { Opening, Waiting, Writing, Closing, Bursting, Pausing, Over };

    struct Writer {
        bool tookPart = false;
        bool done = false;
        bool hovering = false; ///< The sight is on a key that can be taken.
        int32_t hoverCell = kNoCell;
        std::string name;
        _sVector3d cursorPos;
        _sVector3d highlightPos;
        OwnedEffect cursor;
        OwnedEffect highlight;
    };

    void name_entry_init();
    void step();
    void startCursors();
    void aim(Side side);
    void takeKey(Side side);
    void checkName(Side side);
    void checkPair();
    bool allDone() const;
    void testForEnd();
    void putPreview(Side side) const;
    void putName(Side side) const;

    bool twoPlayer;
    State entryState = State::Opening;
    int32_t entryFrames = 0;
    int32_t timerFrames = 0;
    LetterGrid grid_;
    ScreenFont entryFont;
    EffectPair boardFiles_ = EffectPair::board(entry_board::kFile);
    EffectPair timerFiles_ = EffectPair::board(entry_board::kTimerFile);
    BoardNumbers<1> timerText;
    OwnedEffect boardSlot = startBoardEffect(boardFiles_.dataNo(), 0);
    OwnedEffect timerSlot = startBoardEffect(timerFiles_.dataNo(), 0);
    std::array<Writer, kSideCount> writers_;
};
