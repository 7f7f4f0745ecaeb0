#include "content/kit/palette.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/screenshot.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int kFramesBetweenShots = 10;
/// The pool and the two reaches of the river after it, where the water bugs and the frogs come.
constexpr int32_t kFirstArea = int32_t(park::kFishPool);
constexpr int32_t kLastArea = int32_t(park::kFishPool + 2);

/// The elephant's bare hide as it is lit: the grey of its stone, neither warm nor cool, from the
/// shade under its head to the evening's light on top of it. Its ears and tusks are of other
/// colours; the hide is its head, and what shows of its back.
bool isHide(const _sColor8& c) {
    constexpr int kGreyness = 12;
    constexpr int kShade = 60;
    constexpr int kLight = 45;
    const int stone = (kit::kStone.r + kit::kStone.g + kit::kStone.b) / 3;
    const int most = std::max({int(c.r), int(c.g), int(c.b)});
    const int least = std::min({int(c.r), int(c.g), int(c.b)});
    return most - least <= kGreyness && least >= stone - kShade && most <= stone + kLight;
}

/// The share of the picture that is the elephant's hide, in per cent.
int hideIn(const test::Screenshot& shot) {
    return shot.countIn(0, 0, shot.width(), shot.height(), isHide) * 100 /
           (shot.width() * shot.height());
}

/// Above this share of the picture, in per cent, the view looks down into the elephant's head:
/// looking ahead along the river its head and back fill less than a fifth of it, and a view that
/// follows a water bug or a frog close under the head fills half of it and more.
constexpr int kHeadFills = 33;
/// One after the other, pictures that show that much of the head last no longer than this: a
/// water bug's lunge, which ends just ahead of the players wherever it starts, may draw the view
/// down for a moment.
constexpr int kLongestSpell = 3;

/// What the pictures over the pool showed of the elephant's head.
struct HeadWatch {
    int shots = 0;
    int most = 0;
    int mostAt = -1;
    int over = 0; ///< Pictures that show more of it than `kHeadFills`.
    int longestSpell = 0;
    int spell = 0;

    void look(int hide, int frame) {
        ++shots;
        if (hide > most) {
            most = hide;
            mostAt = frame;
        }
        spell = hide > kHeadFills ? spell + 1 : 0;
        over += hide > kHeadFills ? 1 : 0;
        longestSpell = std::max(longestSpell, spell);
    }
};

class ParkPool : public testing::TestWithParam<stage_play::Game> {};

// On the elephant through the pool and along the river beyond it, the water bugs surface and the
// frogs come out of the undergrowth ahead of the players and are fought there, on the water and on
// the way. The players look down from high over the elephant's head: enemies that came up close
// beside it drew the view down after them, and the picture was the head for seconds on end.
// The players aim as the playtest's bot does, keeping to a target while it is in view.
TEST_P(ParkPool, TheWaterAndTheEnemiesAreSeenOverTheElephantsHead) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kFirstArea));

    HeadWatch head;
    for (int frame = 0; frame < kMostFrames && areaIndex() <= kLastArea; ++frame) {
        ASSERT_TRUE(park.play());
        if (frame % kFramesBetweenShots == 0) {
            head.look(hideIn(park.game.draw()), frame);
        }
    }
    ASSERT_GT(areaIndex(), kLastArea) << "the elephant never came past the river's reaches";
    ASSERT_GT(head.shots, 50) << "the elephant passed too soon";
    EXPECT_LE(head.longestSpell, kLongestSpell)
        << head.longestSpell << " pictures one after the other, " << kFramesBetweenShots
        << " frames apart, in which the "
        << "elephant's head filled over " << kHeadFills << " per cent; " << head.over << " of "
        << head.shots << " did, and the most was " << head.most << " per cent at frame "
        << head.mostAt << " from the pool";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPool, stage_play::kGames, stage_play::nameOf);

} // namespace
