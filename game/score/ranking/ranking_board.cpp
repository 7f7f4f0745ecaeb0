/*
 * Shows the ranking as a list that scrolls from its end to its top. `exec` runs once a frame:
 * `move` advances the state and changes `scroll`, the pixels hidden above the view, and
 * `ranking_disp` draws the rows that follow from it. Without a new row the list rolls straight up;
 * with one it rests, seeks that row, stamps and shows it, then goes on to the top.
 */
#include "game/score/ranking/ranking_board.h"

#include "engine/runtime/system.h"
#include "game/core/backup.h"
#include "game/score/ranking/ranking_text.h"

using namespace ranking_board;

namespace {

constexpr int32_t kLastTopRow = kRankEntryCount - kRowsShown;
constexpr int32_t kBottom = kLastTopRow * kRowHeight;
/// The view stops with so many rows above the new one.
constexpr int32_t kRowsAbove = 5;

constexpr int32_t kRestFrames = 60;
constexpr int32_t kShowFrames = 300;
constexpr int32_t kRowSortGroup = 120;

/// Pixels per frame on a way of so many rows, which rise and fall like half a sine.
int32_t glide(int32_t rows, int32_t pixelsFromEnd) {
    // For a new row 2 the seek asks for `kLastTopRow + 3` rows, but the view ends at 0, hence the
    // upper limit. The lower one prevents a division by zero.
    const auto way = static_cast<float>(std::clamp(rows, 1, kLastTopRow));
    const float progress = static_cast<float>(pixelsFromEnd) / kRowHeight / way;
    // A way of 45 rows peaks at half a row per frame. The sine is 0 at the start, so without the
    // minimum of 1 the list would never set off.
    return std::max(_sMath::toInt(way / 90 * kRowHeight * sinDegrees(progress * 180)), 1);
}

/// Pixels per frame of the attract sequence, which is slow enough to be read near the top.
int32_t attractSpeed(int32_t scroll) {
    constexpr int32_t kReadingSpeed = 4;
    constexpr float kTopSpeed = 45;
    constexpr int32_t kSlowPart = 21 * kRowHeight;
    const float progress =
        static_cast<float>(std::max(scroll - kSlowPart, 0)) / (kBottom - kSlowPart);
    // Rises from 4 pixels at the bottom to 49, is back at 4 with 21 rows left, and stays there.
    return kReadingSpeed + std::max(_sMath::toInt(kTopSpeed * sinDegrees(progress * 180)), 0);
}

} // namespace

RankingBoard::RankingBoard(bool twoPlayerTable, int32_t newRow)
    : twoPlayer(twoPlayerTable), rankIn(newRow),
      boardSlot(startBoardEffect(files_.dataNo(), kBoard)),
      rankHighlightSlot(
          startBoardEffect(files_.dataNo(), kHighlight, false, hvzFandrell::MOVE_POS_DIR)) {
    boardSlot.sleepBranch(twoPlayer ? kOnePlayerHeading : kTwoPlayerHeading);
}

bool RankingBoard::exec() {
    // Read before `move`, so the frame that enters Over still returns false and the next one
    // returns true.
    const bool isOver = scrollState == State::Over;
    ++scrollFrames;
    move();
    ranking_disp();
    return isOver;
}

void RankingBoard::enter(State state) {
    scrollState = state;
    scrollFrames = 0;
}

void RankingBoard::move() {
    switch (scrollState) {
    case State::Start:
        scroll = kBottom;
        enter(rankIn < 0 ? State::Rolling : State::AtBottom);
        break;
    case State::Rolling:
        scrollBy(attractSpeed(scroll), State::AtTop);
        break;
    case State::AtBottom:
        if (scrollFrames >= kRestFrames) {
            // From `kLastTopRow` on, the new row is already in view at the bottom.
            enter(rankIn < kLastTopRow ? State::Seeking : State::Found);
        }
        break;
    case State::Seeking:
        seek();
        break;
    case State::Found:
        scrollSound.stop();
        playOnScreen(kCueStamp);
        rankHighlightSlot.setVisible(true);
        scrollState = State::Showing;
        break;
    case State::Showing:
        if (scrollFrames >= kShowFrames) {
            // Up to row 5 the seek ran to the very top, so there is no way left to go.
            enter(rankIn <= kRowsAbove ? State::AtTop : State::Returning);
        }
        break;
    case State::Returning:
        stepBack();
        break;
    case State::AtTop:
        if (scrollFrames >= kRestFrames) {
            enter(State::Over);
        }
        break;
    case State::Over:
        break;
    }
}

void RankingBoard::scrollBy(int32_t pixels, State atTop) {
    scroll = std::max(scroll - pixels, 0);
    if (scroll == 0) {
        enter(atTop);
    }
}

void RankingBoard::seek() {
    scrollSound.start(kCueDrumRoll);
    scrollBy(glide(kLastTopRow + kRowsAbove - rankIn, kBottom - scroll), State::Found);
    if (scroll > 0 && scroll / kRowHeight + kRowsAbove < rankIn) {
        // Rounds up to a whole row: for row 20 the view may have reached 14.8 rows and goes back
        // to 15, with five rows above the new one.
        scroll = (scroll + kRowHeight - 1) / kRowHeight * kRowHeight;
        enter(State::Found);
    }
}

void RankingBoard::stepBack() {
    rankHighlightSlot.reset();
    scrollBy(glide(rankIn - kRowsAbove, scroll), State::AtTop);
}

/// The top row shrinks as it leaves, while one more grows at the bottom.
void RankingBoard::ranking_disp() const {
    const RankEntry* table = acpBackup::getRankDataAddr(twoPlayer);
    const int32_t first = scroll / kRowHeight;
    const int32_t last = first + kRowsShown;
    // At a scroll of 3.25 rows, row 3 is drawn at 0.75 of its height and the extra bottom row at
    // 0.25, so the list keeps its total height.
    const int32_t topHeight = kRowHeight - scroll % kRowHeight;
    const float topShare = static_cast<float>(topHeight) / kRowHeight;
    int32_t y = kFirstRowY;
    for (int32_t row = first; row <= last && row < kRankEntryCount; ++row) {
        if (row == rankIn) {
            rankHighlightSlot.setPosition({0, static_cast<float>(-y), 0});
        }
        const std::string text = twoPlayer ? make_ranking_string_2P(row + 1, table[row])
                                           : make_ranking_string_1P(row + 1, table[row]);
        hvzFont::Entry* entry = queueRankingText(text.c_str());
        if (entry == nullptr) {
            return;
        }
        entry->alpha = kRowSortGroup;
        entry->posX = 0;
        if (row == last) {
            entry->box.alignment = _sFontTextBox::kALIGN_BOTTOM;
            // `y - topHeight + kRowHeight` is the same at any scroll: the lower edge of the list.
            // The extra row stands on it and grows upwards.
            entry->posY =
                y - topHeight + kRowHeight - static_cast<int32_t>(_sSystem::ulWindowSizeY);
            entry->scaleY = 1 - topShare;
        } else {
            entry->box.alignment = _sFontTextBox::kALIGN_TOP;
            entry->posY = y;
            entry->scaleY = row == first ? topShare : 1;
        }
        y += row == first ? topHeight : kRowHeight;
    }
}
