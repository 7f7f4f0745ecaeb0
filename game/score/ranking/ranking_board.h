#pragma once

#include "game/score/effect_pair.h"
#include "game/score/screens/board_layout.h"
#include "game/score/screens/screen_parts.h"

/// One of the two ranking tables, scrolling from its bottom to its top.
class RankingBoard {
public:
    /// It stops on the way to show the row `newRow`, unless that is negative.
    RankingBoard(bool twoPlayerTable, int32_t newRow);

    /// Moves and draws it; true once it has been at the top for a while.
    bool exec();

    /// Pixels from the top of the table.
    int32_t getScroll() const { return scroll; }
    bool isShowingNewRow() const { return scrollState == State::Showing; }

private:
    enum class State { Start, Rolling, AtBottom, Seeking, Found, Showing, Returning, AtTop, Over };

    void move();
    void enter(State state);
    void scrollBy(int32_t pixels, State atTop);
    void seek();
    void stepBack();
    void ranking_disp() const;

    bool twoPlayer;
    int32_t rankIn;
    State scrollState = State::Start;
    int32_t scroll = 0;
    int32_t scrollFrames = 0;
    EffectPair files_ = EffectPair::board(ranking_board::kFile);
    OwnedEffect boardSlot;
    OwnedEffect rankHighlightSlot;
    ScreenSound scrollSound;
};
