#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/entries.h"
#include "game/direction/items/timed_items.h"
#include "game/score/cut_scene_player.h"
#include "tests/support/running_game.h"
#include "tests/support/screenshot.h"
#include "tests/support/steered_player.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr char kFadeFile[] = "ok_auth_fadeout.fdr";
/// The fade darkens the picture over 1.1 s, and holds it for half a second at most.
constexpr int kFadeFrames = 66;
constexpr int kMostHoldFrames = 30;

bool isFading() {
    for (const TDirection* item = TDirection::s_pLast; item; item = item->older()) {
        const auto* shown = dynamic_cast<const TDirectionFandrell*>(item);
        if (shown && shown->dataName() == kFadeFile) {
            return true;
        }
    }
    return false;
}

bool isScenePlaying() {
    return g_pFDScene && g_pFDScene->state == hvzFDScene::kPlaying;
}

/// The mean of red, green and blue over the picture, 0 to 255.
int brightness(const test::Screenshot& shot) {
    int64_t sum = 0;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            const _sColor8 c = shot.at(x, y);
            sum += c.r + c.g + c.b;
        }
    }
    const int64_t samples = int64_t((shot.height() + 3) / 4) * ((shot.width() + 3) / 4);
    return int(sum / (3 * samples));
}

/// A stage that both players play, a frame at a time.
class PlayedStage {
public:
    explicit PlayedStage(int32_t stage)
        : game_({.launch = {.firstStage = stage, .singleStage = true}}) {}

    bool start() { return game_.startGame(2); }
    /// One frame; false once the stage is over.
    bool play() {
        second_.steer();
        return first_.play() && g_Progress.phase == GamePhase::Stage;
    }
    /// Of the picture that the last frame made.
    int light() { return brightness(game_.draw()); }

private:
    test::RunningGame game_;
    test::SteeredPlayer first_{game_};
    test::SteeredPlayer second_{game_, 1};
};

struct FadeCase {
    const char* name;
    int32_t stage;
};

class FadeIntoScene : public testing::TestWithParam<FadeCase> {};

// Both players play the stage to the fade that leads into a cut scene: at the chute's top in the
// cave, as the butterfly falters over the sea. The picture darkens and the scene comes out of the
// dark: no picture between the fade's darkest and the scene's first is lighter than the fade, as
// it would be were the play view shown again.
TEST_P(FadeIntoScene, TheFadeHoldsUntilTheScenesFirstPicture) {
    PlayedStage stage(GetParam().stage);
    ASSERT_TRUE(stage.start());
    bool faded = false;
    for (int frame = 0; frame < kMostFrames && !(faded = isFading()); ++frame) {
        ASSERT_TRUE(stage.play());
    }
    ASSERT_TRUE(faded) << "the stage never fades";

    int darkest = 255;
    int lightestAfter = 0; ///< After the darkest picture, before the scene's.
    int lightestAt = -1;
    int frame = 0;
    for (; frame < 5 * 60; ++frame) {
        ASSERT_TRUE(stage.play());
        const int light = stage.light();
        if (isScenePlaying()) {
            break;
        }
        if (light < darkest) {
            darkest = light;
            lightestAfter = light;
        } else if (light > lightestAfter) {
            lightestAfter = light;
            lightestAt = frame;
        }
    }
    ASSERT_TRUE(isScenePlaying()) << "no scene follows the fade";
    EXPECT_LT(darkest, 50) << "the fade never darkens the picture";
    EXPECT_LE(lightestAfter, darkest + 8)
        << "frame " << lightestAt << " of " << frame << " after the fade began";
    // Then the scene's own picture comes out of the fade, and is not held under it.
    int sceneLight = 0;
    for (int inScene = 0; inScene < 10; ++inScene) {
        ASSERT_TRUE(stage.play());
        sceneLight = std::max(sceneLight, stage.light());
    }
    EXPECT_GT(sceneLight, darkest + 20) << "the fade stays over the scene";
}

INSTANTIATE_TEST_SUITE_P(, FadeIntoScene,
                         testing::Values(FadeCase{"Cave", kStage3}, FadeCase{"Ocean", kStage6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the sea with no scene to follow, as when a scene's file is missing: the dark picture holds
// for no more than its half second, and then the play view comes back.
TEST(FadeIntoAMissingScene, ThePlayViewComesBackAfterTheHold) {
    PlayedStage stage(kStage6);
    ASSERT_TRUE(stage.start());
    for (int frame = 0; frame < 60 || isCutScenePlaying(); ++frame) {
        ASSERT_TRUE(stage.play()) << "the opening does not end";
    }
    new_DirectionStageEvent(kEntryFadeOut);

    int darkest = 255;
    int lightestHeld = 0;
    int frame = 0;
    for (; frame <= kFadeFrames + kMostHoldFrames && isFading(); ++frame) {
        ASSERT_TRUE(stage.play());
        ASSERT_FALSE(isCutScenePlaying());
        const int light = stage.light();
        darkest = std::min(darkest, light);
        // The last frames of the hold may be taken up by its end.
        if (frame >= kFadeFrames && frame < kFadeFrames + kMostHoldFrames - 2) {
            lightestHeld = std::max(lightestHeld, light);
        }
    }
    EXPECT_LT(darkest, 50) << "the fade never darkens the picture";
    EXPECT_LE(lightestHeld, darkest + 8) << "the dark picture is not held";
    ASSERT_FALSE(isFading()) << "the fade holds beyond its half second";
    ASSERT_TRUE(stage.play());
    EXPECT_GT(stage.light(), darkest + 20)
        << "the play view does not come back, at frame " << frame;
}

} // namespace
