#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/items/timed_items.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/game/stage/river_view.h"
#include "tests/game/stage/stage_play.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tools/playtest/bot.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace {

using river_view::isDeck;
using river_view::isStillWater;
using stage_play::areaIndex;

constexpr int kFramesBetweenPictures = 2;
/// A whole game comes to the raft after some seven minutes of play, well within this.
constexpr int kMostFrames = 40 * 60 * 60;

/// The top edge of the picture, as a share of its height: the players' life bars and scores reach
/// down to some 15% of it, and a frog whose middle is above that shows its head at most, under
/// them. A frog that leaps at the players from close in rises higher in the picture, its middle to
/// a quarter of the way down and its body whole under the bars.
constexpr float kTopEdge = 0.16f;
/// Round a frog's middle, the square whose pixels show whether its body is drawn there.
constexpr int kBodyHalfSide = 4;

/// A game that comes to the raft: the river played alone, or a whole game, which comes to it with
/// the view where the fights before it left it.
struct RaftGame {
    int players;
    uint32_t seed;
    bool whole;
};

std::string nameOf(const testing::TestParamInfo<RaftGame>& game) {
    return std::to_string(game.param.players) + "PlayersSeed" + std::to_string(game.param.seed) +
           (game.param.whole ? "WholeGame" : "");
}

/// The game, played by the playtest's bot, which aims as the players do.
struct ToTheRaft {
    explicit ToTheRaft(const RaftGame& played)
        : game({.launch = {.firstStage = played.whole ? kStage1 : kStage2,
                           .singleStage = !played.whole},
                .seed = played.seed}),
          bot({.players = played.players, .seed = played.seed}), players(played.players) {}

    bool play() {
        bot.act(game.cabinet);
        return game.runFrames(1) && g_Progress.phase == GamePhase::Stage;
    }

    bool isAtTheRaft() const {
        return g_Progress.stage == kStage2 && areaIndex() == int32_t(river::kFloatingArea);
    }

    /// Whether the game began and the boat came to the raft.
    bool arrive() {
        if (!game.started || !game.startGame(players)) {
            return false;
        }
        for (int frame = 0; frame < kMostFrames && !isAtTheRaft(); ++frame) {
            bot.act(game.cabinet);
            if (!game.runFrames(1) || g_Progress.phase == GamePhase::Ending) {
                return false;
            }
        }
        return isAtTheRaft();
    }

    test::RunningGame game;
    playtest::Bot bot;
    int players;
};

/// Whether the caption is on the screen.
bool isCaptioned(int32_t line) {
    for (TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        const auto* subtitle = dynamic_cast<TDirectionFandrell*>(item);
        if (subtitle && subtitle->row() >= 0 && subtitle->line() == line) {
            return true;
        }
    }
    return false;
}

/// Whether a frog, alive, is seen in the picture: its middle in front of the view, inside the
/// picture and below its top edge, and its body drawn there, neither hidden by the bow nor still
/// under the river's surface.
bool aFrogIsSeen(const test::Screenshot& picture) {
    const float w = float(picture.width());
    const float h = float(picture.height());
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyFrog || !enemy->isAlive() || enemy->isDead()) {
            continue;
        }
        const _sVector3d at = EnemyView::project(*enemy->getCenterPos());
        const int x = int(at.x);
        const int y = int(at.y);
        if (at.z <= 0 || x < kBodyHalfSide || x >= int(w) - kBodyHalfSide || at.y < kTopEdge * h ||
            y >= int(h) - kBodyHalfSide) {
            continue;
        }
        const int hidden = picture.countIn(
            x - kBodyHalfSide, y - kBodyHalfSide, x + kBodyHalfSide, y + kBodyHalfSide,
            [](const _sColor8& c) { return isDeck(c) || isStillWater(c); });
        constexpr int kSquare = 4 * kBodyHalfSide * kBodyHalfSide;
        if (hidden * 2 < kSquare) {
            return true;
        }
    }
    return false;
}

class RiverUnderTheRaft : public testing::TestWithParam<RaftGame> {};

/// What the players see under one of their cries.
struct UnderTheCry {
    int32_t line;
    const char* words;
    int pictures = 0; ///< Drawn while the cry is on the screen.
    int withAFrog = 0;
    bool lastHadAFrog = false;
};

// At the raft the players are held in a scripted view while they look round for what is under
// them: up ahead, down at the water by the bow, then, as they cry "It jumped out of the river!",
// to the water on the right ahead, and on again as they cry "Look out!". Each turn is taken from
// where the view looks as it comes, so a view that the fights before had left looking down came
// on to the water by the bow and stayed on it, the bow filling the picture and the frogs at its
// top edge; and the last turn, up into the trees, left them below the picture. What jumped out
// is the first of the brood: it, or another frog, is seen under both cries, on the water.
TEST_P(RiverUnderTheRaft, WhatJumpedOutIsInThePicture) {
    ToTheRaft river(GetParam());
    ASSERT_TRUE(river.arrive()) << "the boat never came to the raft";

    UnderTheCry cries[] = {{.line = 200, .words = "It jumped out of the river!"},
                           {.line = 66, .words = "Look out!"}};
    for (int frame = 0; frame < kMostFrames && river.isAtTheRaft(); ++frame) {
        ASSERT_TRUE(river.play());
        UnderTheCry* shown = nullptr;
        for (UnderTheCry& cry : cries) {
            shown = isCaptioned(cry.line) ? &cry : shown;
        }
        if (!shown && cries[1].pictures > 0) {
            break;
        }
        if (!shown || frame % kFramesBetweenPictures != 0) {
            continue;
        }
        ++shown->pictures;
        shown->lastHadAFrog = aFrogIsSeen(river.game.draw());
        shown->withAFrog += shown->lastHadAFrog ? 1 : 0;
    }
    for (const UnderTheCry& cry : cries) {
        SCOPED_TRACE(cry.words);
        ASSERT_GT(cry.pictures, 20) << "the cry was on the screen too briefly, or never";
        EXPECT_GE(cry.withAFrog * 4, cry.pictures * 3)
            << "a frog was seen in " << cry.withAFrog << " of the " << cry.pictures
            << " pictures under the cry";
        EXPECT_TRUE(cry.lastHadAFrog) << "no frog was seen in the last picture under the cry";
    }
}

// The river alone, with one player and two, on three seeds; and whole games on the seed on which
// the view came to the raft looking down.
INSTANTIATE_TEST_SUITE_P(Games, RiverUnderTheRaft,
                         testing::Values(RaftGame{1, 1, false}, RaftGame{1, 2, false},
                                         RaftGame{1, 3, false}, RaftGame{2, 1, false},
                                         RaftGame{2, 2, false}, RaftGame{2, 3, false},
                                         RaftGame{1, 3, true}, RaftGame{2, 3, true}),
                         nameOf);

} // namespace
