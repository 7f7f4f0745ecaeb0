#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/player/camera/camera_manager.h"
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

/// Whether the last shot's prompt is in one of these phases.
bool isLastShotIn(CheckPhase first, CheckPhase last) {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == kSequence6_1 &&
           g_pActionSequence->checkState >= first && g_pActionSequence->checkState <= last;
}

bool isWaitingForTheLastShot() {
    return isLastShotIn(kPhaseIdle, kPhaseWait);
}

/// The meter is up, and the players fire when their markers reach the mark.
bool isTheMeterUp() {
    return isLastShotIn(kPhaseAnswer, kPhaseAnswer);
}

/// A scene's camera moves at most this far in a frame; a cut moves it across the scene.
constexpr float kLongestCameraStep = 3;

_sVector3d theEye() {
    return cameraManager()->current().vEye;
}

/// The ending's first scene: the shot flies true, or it misses.
bool isEndingsFirstScene(int32_t scene) {
    return scene == 107 || scene == 108;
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
// picture; it stays there while the meter is up, for the players to shoot at, and while the shot
// flies, until the ending's scenes take over.
TEST_P(LastShotView, TheButterflyIsInViewFromBeforeTheMeterToTheEnding) {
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

    // The scene in view as the meter comes up holds it until the shot is loosed and the ending's
    // scenes follow: its camera never jumps, as it would were the scene cut or begun anew.
    ASSERT_TRUE(isCutScenePlaying()) << "the meter comes up over the open sea";
    const int32_t heldScene = g_pFDScene->currentScene();
    const auto isHeld = [heldScene] {
        return isCutScenePlaying() && g_pFDScene->currentScene() == heldScene;
    };
    int framesOfTheMeter = 0;
    int framesHeld = 0;
    float longestStep = 0;
    int frameOfLongestStep = -1;
    for (_sVector3d eye = theEye(); framesHeld < kMostFrames && isHeld(); ++framesHeld) {
        framesOfTheMeter += isTheMeterUp() ? 1 : 0;
        if (framesHeld % kFramesBetweenShots == 0) {
            EXPECT_GT(ocean.wings(), kWingsInView)
                << "frame " << framesHeld << " of scene " << heldScene << ", with the meter up "
                << isTheMeterUp();
        }
        ASSERT_TRUE(ocean.play());
        const _sVector3d next = theEye();
        if (const float step = (next - eye).length(); isHeld() && step > longestStep) {
            longestStep = step;
            frameOfLongestStep = framesHeld;
        }
        eye = next;
    }
    EXPECT_LT(longestStep, kLongestCameraStep)
        << "at frame " << frameOfLongestStep << " of scene " << heldScene << ", of " << framesHeld;
    // The players fire as soon as their markers come to the mark, in two seconds or so.
    EXPECT_GT(framesOfTheMeter, 60);
    EXPECT_FALSE(isTheMeterUp()) << "scene " << heldScene << " ends with the meter up, after "
                                 << framesOfTheMeter << " frames of it";
    EXPECT_TRUE(isEndingsFirstScene(g_pFDScene->currentScene()))
        << "after " << framesHeld << " frames of scene " << heldScene << " comes scene "
        << g_pFDScene->currentScene() << " (-1: the open sea)";
}

INSTANTIATE_TEST_SUITE_P(, LastShotView, testing::Values(1, 2), [](const auto& info) {
    return info.param == 1 ? std::string("OnePlayer") : std::string("TwoPlayers");
});

} // namespace
