#include "engine/math/random.h"
#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/direction/prompt/prompt_types.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 6 * 60 * 60;
/// A second after the last prompt and its scene, the ride has set off and the road has come
/// nearer: 58% of the picture and more has changed, looking down the road at the fork. Standing,
/// the sights, the shots and the leaves change a quarter of it there.
constexpr int kDriveOnFrames = 60;

bool sequenceRuns(ActionSequenceNo sequence) {
    return g_pActionSequence && !g_pActionSequence->ready &&
           g_pActionSequence->sequenceNo == sequence;
}

/// No sequence of prompts runs, and no scene has the screen.
bool promptsAndScenesAreOver() {
    return g_pActionSequence && g_pActionSequence->ready && (!g_pFDScene || g_pFDScene->idle);
}

class ForestPrompts : public testing::TestWithParam<uint32_t> {};

// The ride stands for the arrows at the fork and for the rapid presses that tear the jeep free of
// the web. How long the players take over them is down to them, and the web's last scene shows the
// jeep torn free: once the prompts are answered and their scenes are over, the ride drives on, and
// the players do not stare at an empty road. How long the fights before them take is down to the
// game's luck: a few games, not one.
TEST_P(ForestPrompts, TheRideDrivesOnAsSoonAsTheyAreOver) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage1, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer player(game);
    for (const ActionSequenceNo sequence : {kSequence1_1, kSequence1_2}) {
        SCOPED_TRACE(sequence == kSequence1_1 ? "the arrows" : "the rapid presses");
        int frame = 0;
        for (; frame < kMostFrames && !sequenceRuns(sequence); ++frame) {
            ASSERT_TRUE(player.play());
            ASSERT_EQ(g_Progress.phase, GamePhase::Stage);
        }
        ASSERT_TRUE(sequenceRuns(sequence)) << "the prompts never come";
        // The picture as the last prompt and the last scene are over, and the picture once
        // nothing has held the players for a second since.
        std::optional<test::Screenshot> atTheEnd;
        float whereTheyStood = 0;
        int over = 0;
        for (; frame < kMostFrames && over < kDriveOnFrames; ++frame) {
            ASSERT_TRUE(player.play());
            if (!promptsAndScenesAreOver()) {
                atTheEnd.reset();
            } else if (!atTheEnd) {
                atTheEnd = game.draw();
                whereTheyStood = g_pVehicle->getFrame();
                over = 0;
            } else {
                ++over;
            }
        }
        ASSERT_TRUE(atTheEnd) << "the prompts never end";
        const test::Screenshot driving = game.draw();
        EXPECT_GT(g_pVehicle->getFrame() - whereTheyStood, 0) << "the ride still stands";
        const int changed = driving.differingAround(*atTheEnd, driving.width() / 2,
                                                    driving.height() / 2, driving.width());
        EXPECT_GT(changed, driving.width() * driving.height() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ForestPrompts, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));

} // namespace
