#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound_system.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 8 * 60 * 60;

/// The helicopter's engine loops, as the ride plays them: "cockpit_heli_sound.adx", "heli_fly.adx"
/// and the others of its kind.
bool isHelicoptersEngine(std::string_view file) {
    return file.find("heli") != std::string_view::npos;
}

/// Whether a voice plays one of the helicopter's engine loops.
bool isEngineHeard() {
    for (const SoundSystem::Voice& voice : g_pSoundSystem->voices) {
        if (voice.playback.isLooping() && isHelicoptersEngine(voice.playback.fileName())) {
            return true;
        }
    }
    return false;
}

/// Whether a scene plays its own rotor bed: the scenes of the helicopter, the last shot's and the
/// ending's, each have one on the multi-track player.
bool isScenesBedHeard() {
    return isCutScenePlaying() && g_pSoundSystem->multiTrack.current().isPlaying();
}

// Over the sea the helicopter's engine drones under the fight; from the last shot's scenes on,
// through the ending, the scenes' own rotor bed is the helicopter, and the ride's loop is silent:
// the two whines, at almost the same pitch, would beat against each other.
TEST(OceanEngineLoop, TheScenesBedTakesOverFromTheFlightsEngine) {
    test::RunningGame game({.launch = {.firstStage = kStage6, .singleStage = true}});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    ASSERT_NE(g_pSoundSystem, nullptr);
    test::SteeredPlayer player(game);

    int framesOfTheFlight = 0; ///< With the engine heard and no scene playing.
    int framesOfTheBed = 0;    ///< From the last shot's scenes on.
    int framesOfBoth = 0;
    int firstOfBoth = -1;
    bool isLastShotReached = false;
    const auto isOver = [] {
        return g_Progress.phase != GamePhase::Stage && g_Progress.phase != GamePhase::Ending;
    };
    for (int frame = 0; frame < kMostFrames && !isOver(); ++frame) {
        ASSERT_TRUE(player.play());
        const bool engine = isEngineHeard();
        if (!isLastShotReached) {
            framesOfTheFlight += engine && !isCutScenePlaying() ? 1 : 0;
            isLastShotReached =
                g_Progress.phase == GamePhase::Stage && isScenesBedHeard() && framesOfTheFlight > 0;
            continue;
        }
        if (isScenesBedHeard()) {
            ++framesOfTheBed;
            if (engine && framesOfBoth++ == 0) {
                firstOfBoth = frame;
            }
        }
    }
    ASSERT_TRUE(isOver()) << "the game is still in phase " << int(g_Progress.phase);
    EXPECT_GT(framesOfTheFlight, 60 * 60) << "the engine is not heard over the sea";
    // The last shot's scenes, with the wait of its prompt, and the ending's.
    EXPECT_GT(framesOfTheBed, 30 * 60);
    EXPECT_EQ(framesOfBoth, 0) << "of " << framesOfTheBed << " frames, from frame " << firstOfBoth;
}

} // namespace
