#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/score/cut_scene_player.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kFramesBetweenShots = 10;
/// The gauges and scores along the top of the picture, whose bars are of the wings' green.
constexpr int kBelowTheHud = 80;
/// The butterfly's wings fill a tenth of the picture as it falters ahead; a picture of the open sea
/// or of the players' scenes without it has none of their green.
constexpr int kWingsInView = 5000;
/// The last seconds of the wait, in which the butterfly falters ahead before the meter comes up.
constexpr int kLastSecondsOfTheWait = 150;

/// The great butterfly's wings, in the light of its last scenes.
bool isWing(const _sColor8& c) {
    const int r = c.r;
    const int g = c.g;
    const int b = c.b;
    return g > 165 && r > 110 && g - r > 15 && g - b > 70;
}

bool isWaitingForTheLastShot() {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == kSequence6_1 &&
           g_pActionSequence->checkState <= kPhaseWait;
}

/// The ocean, played by one or two players, a frame at a time.
class PlayedOcean {
public:
    explicit PlayedOcean(int players)
        : players_(players), game_({.launch = {.firstStage = kStage6, .singleStage = true}}) {}

    bool start() { return game_.startGame(players_); }
    /// One frame; false once the stage is over.
    bool play() {
        if (second_) {
            second_->steer();
        }
        return first_.play() && g_Progress.phase == GamePhase::Stage;
    }
    int wings() {
        const test::Screenshot shot = game_.draw();
        return shot.countIn(0, kBelowTheHud, shot.width(), shot.height(), isWing);
    }

private:
    int players_;
    test::RunningGame game_;
    test::SteeredPlayer first_{game_};
    std::optional<test::SteeredPlayer>
        second_ = players_ > 1 ? std::optional<test::SteeredPlayer>(std::in_place, game_, 1)
                               : std::nullopt;
};

class LastShotView : public testing::TestWithParam<int> {};

// The last shot's prompt waits for the players while its scenes play: they ready the slingshot,
// their talk runs on to "Fire!", and the butterfly falters ahead of them. The scenes hold the
// screen for the whole of the wait, so that the players never look out at the empty sea meanwhile,
// and in its last seconds, as the caution comes up before the meter, the butterfly is in the
// picture.
TEST_P(LastShotView, TheButterflyIsInViewUntilTheMeterComesUp) {
    PlayedOcean ocean(GetParam());
    ASSERT_TRUE(ocean.start());
    bool waiting = false;
    for (int frame = 0; frame < kMostFrames && !(waiting = isWaitingForTheLastShot()); ++frame) {
        ASSERT_TRUE(ocean.play());
    }
    ASSERT_TRUE(waiting) << "the last shot is never prompted";

    int frames = 0;
    int framesOfTheSea = 0;                 ///< Those without a scene.
    std::vector<std::pair<int, int>> shots; ///< Frame of the wait, pixels of the wings.
    for (; frames < kMostFrames && isWaitingForTheLastShot(); ++frames) {
        ASSERT_TRUE(ocean.play());
        framesOfTheSea += isCutScenePlaying() ? 0 : 1;
        if (frames % kFramesBetweenShots == 0) {
            shots.emplace_back(frames, ocean.wings());
        }
    }
    ASSERT_FALSE(isWaitingForTheLastShot()) << "the meter never comes up";
    // The first scene comes out of the fade a few frames after the prompt begins.
    EXPECT_LT(framesOfTheSea, 10) << "of the " << frames << " frames of the wait";
    int pictures = 0;
    for (const auto& [frame, wings] : shots) {
        if (frame >= frames - kLastSecondsOfTheWait) {
            ++pictures;
            EXPECT_GT(wings, kWingsInView) << "frame " << frame << " of " << frames;
        }
    }
    EXPECT_GT(pictures, 10);
}

INSTANTIATE_TEST_SUITE_P(, LastShotView, testing::Values(1, 2), [](const auto& info) {
    return info.param == 1 ? std::string("OnePlayer") : std::string("TwoPlayers");
});

} // namespace
