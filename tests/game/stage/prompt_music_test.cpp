#include "game/core/game_state.h"
#include "game/core/stage_number.h"
#include "game/direction/action_sequence.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"
#include "game/stage/script/event_row.h"
#include "game/stage/script/script.h"
#include "game/stage/stage_definition.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int32_t kStagesWithPrompts[] = {kStage1, kStage2, kStage3, kStage5};
constexpr int kMostFrames = 9 * 60 * 60;
/// How long the players may go without music once the scenes of their prompts are over: the
/// script may hold them for a while after the prompts before it moves on.
constexpr int kMostSilentFrames = 5 * 60;

/// What the game asks of its music player: the stage's own piece, playing.
bool playsTheStagesMusic() {
    const Playback& music = g_pSoundSystem->backgroundMusic.current();
    return music.isPlaying() && music.fileName() == hvzSoundGetStageBGMFileName(currentStage());
}

bool isPrompting() {
    return g_pActionSequence != nullptr && !g_pActionSequence->ready;
}

/// Plays a stage with one player, whom the game's own demonstration player steers.
class PromptMusic : public testing::TestWithParam<int32_t> {
protected:
    PromptMusic() : game({.launch = {.firstStage = GetParam(), .singleStage = true}}) {}

    test::RunningGame game;
    test::SteeredPlayer steered{game};
};

// Each prompt's scenes end with a piece of their own, which leaves the music player silent once
// they are over. In every stage whose script prompts the players, the stage's own music plays
// again soon after the scenes of each sequence of prompts, while the stage goes on.
TEST_P(PromptMusic, TheStagesMusicComesBackAfterEveryPrompt) {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    ASSERT_NE(g_pSoundSystem, nullptr);
    int sequences = 0;
    bool prompted = false;
    int silentFrames = -1; // Counted from the end of a sequence's scenes, while it lasts.
    std::vector<int> silences;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        ASSERT_TRUE(steered.play());
        if (isPrompting()) {
            prompted = true;
        } else if (prompted && !isCutScenePlaying()) {
            prompted = false;
            ++sequences;
            silentFrames = 0;
        }
        if (silentFrames < 0) {
            continue;
        }
        if (playsTheStagesMusic() || isPrompting()) {
            silentFrames = -1;
        } else if (++silentFrames == kMostSilentFrames) {
            silences.push_back(frame);
        }
    }
    EXPECT_GT(sequences, 0);
    EXPECT_TRUE(silences.empty()) << "silent for " << kMostSilentFrames / 60
                                  << " s after a prompt, by frame " << silences.front();
}

/// The music that a wait for the scenes of prompts asks for again: it comes right after that wait,
/// and takes no step of its own, so no count of a step follows it.
bool bringsTheMusicBack(const std::vector<SM_EVENT_DATA_TBL>& rows, size_t index) {
    const char* before = nullptr;
    for (size_t i = 0; i < index; ++i) {
        before = rows[i].name != nullptr ? rows[i].name : before;
    }
    const bool isStep = index + 1 < rows.size() && rows[index + 1].name == nullptr &&
                        rows[index + 1].kind == kEventCountDown;
    return before != nullptr && std::strcmp(before, event_module::kFDSceneWatch) == 0 && !isStep;
}

// The music that comes back after the prompts is the one that the script last asked for as the
// script is written. Read in the order of the ride, it is the one last asked for before it there
// too: a stretch written out of the order in which it is played would bring back the wrong one.
TEST(PromptMusicInTheScript, IsTheOneLastAskedForAlongTheRide) {
    for (const int32_t stage : kStagesWithPrompts) {
        ScriptedMusic asked = ScriptedMusic::Stage;
        int32_t broughtBack = 0;
        for (const _sm_stage_data_tbl& area : stageDefinition(stage).areas) {
            for (size_t index = 0; index < area.events.size(); ++index) {
                const auto music = event_row::music(area.events[index]);
                if (!music) {
                    continue;
                }
                if (bringsTheMusicBack(area.events, index)) {
                    ++broughtBack;
                    EXPECT_EQ(int(*music), int(asked))
                        << "stage " << stage << ", " << area.partName << ", row " << index;
                }
                asked = *music;
            }
        }
        EXPECT_GT(broughtBack, 0) << "stage " << stage;
    }
}

INSTANTIATE_TEST_SUITE_P(StagesWithPrompts, PromptMusic, testing::ValuesIn(kStagesWithPrompts),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

} // namespace
