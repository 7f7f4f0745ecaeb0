#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/player/camera/camera_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stages/stage2/river_areas.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
constexpr int kDrawEvery = 10;

/// The boat's deck, in the light of the river.
bool isDeck(const _sColor8& c) {
    return c.r > 170 && c.r < 230 && c.g > 115 && c.g < 160 && c.b > 65 && c.b < 105 &&
           c.r - c.g > 40 && c.g - c.b > 30;
}

bool isIn(const char* part) {
    const _sm_stage_data_tbl* area = g_pStageManager ? g_pStageManager->getCurrentArea() : nullptr;
    return area != nullptr && area->partName == part;
}

// Adrift below the falls the engine dies and the players take up their oars. All the while the
// view shows the river, its banks or what comes at them, with the bow in the foot of the picture:
// it never sinks into the deck after something that swims under the boat.
TEST(RiverOars, AdriftBelowTheFallsTheViewStaysOnTheRiver) {
    test::RunningGame game({.launch = {.firstStage = kStage2, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    const char* adrift = river::kParts[river::kBelowTheFallsArea];
    int drawn = 0;
    int mostDeck = 0;
    bool wasThere = false;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        ASSERT_TRUE(player.play());
        const bool isThere = isIn(adrift);
        if (wasThere && !isThere) {
            break;
        }
        wasThere = isThere;
        if (!isThere || frame % kDrawEvery != 0 || cameraManager()->currentSlot != kCameraGame) {
            continue;
        }
        const test::Screenshot shot = game.draw();
        const int deck = shot.countIn(0, 0, shot.width(), shot.height(), isDeck);
        mostDeck = std::max(mostDeck, 100 * deck / (shot.width() * shot.height()));
        ++drawn;
    }
    ASSERT_TRUE(wasThere) << "the boat never came below the falls";
    EXPECT_GT(drawn, 20);
    EXPECT_LT(mostDeck, 40) << "percent of the picture";
}

} // namespace
