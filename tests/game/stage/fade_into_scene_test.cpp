#include "game/core/game_state.h"
#include "game/core/stage_number.h"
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
    test::RunningGame game({.launch = {.firstStage = GetParam().stage, .singleStage = true}});
    ASSERT_TRUE(game.startGame(2));
    test::SteeredPlayer first(game);
    test::SteeredPlayer second(game, 1);
    const auto play = [&] {
        second.steer();
        return first.play() && g_Progress.phase == GamePhase::Stage;
    };
    bool faded = false;
    for (int frame = 0; frame < kMostFrames && !(faded = isFading()); ++frame) {
        ASSERT_TRUE(play());
    }
    ASSERT_TRUE(faded) << "the stage never fades";

    int darkest = 255;
    int lightestAfter = 0; ///< After the darkest picture, before the scene's.
    int lightestAt = -1;
    int frame = 0;
    for (; frame < 5 * 60; ++frame) {
        ASSERT_TRUE(play());
        const int light = brightness(game.draw());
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
        ASSERT_TRUE(play());
        sceneLight = std::max(sceneLight, brightness(game.draw()));
    }
    EXPECT_GT(sceneLight, darkest + 20) << "the fade stays over the scene";
}

INSTANTIATE_TEST_SUITE_P(, FadeIntoScene,
                         testing::Values(FadeCase{"Cave", kStage3}, FadeCase{"Ocean", kStage6}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
