// The cave's music as the players come down the chute into the hall of stalactites and fight
// their way through it: the chute's own rush falls silent there, but the stage's music plays on.

#include "game/direction/action_sequence.h"
#include "game/score/cut_scene_player.h"
#include "game/sound/sound_files.h"
#include "game/sound/sound_system.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace stage_play;
using cave::kDeepGalleriesArea;
using cave::kDripstoneArea;

/// A fade from one piece into another may leave the player a moment between them.
constexpr int kMostSilentFrames = 60;
/// The hall's two fights and the walks between them: about eight seconds in every game.
constexpr int kLeastPlayFrames = 5 * 60;

bool playsTheStagesMusic() {
    const Playback& music = g_pSoundSystem->backgroundMusic.current();
    return music.isPlaying() && music.fileName() == hvzSoundGetStageBGMFileName(kStage3);
}

/// Play that the players meet on their own: no scene and no prompt sounds its own music over it.
bool isOwnPlay() {
    return !isCutScenePlaying() && (g_pActionSequence == nullptr || g_pActionSequence->ready);
}

class CaveHallMusic : public testing::TestWithParam<Game> {};

// From the chute's foot to the deep galleries the players shoot the hall's spiders and its
// stalactites to the stage's music, with no stretch of that play without it.
TEST_P(CaveHallMusic, PlaysOnThroughTheHallOfStalactites) {
    Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_NE(g_pSoundSystem, nullptr);
    ASSERT_TRUE(played.playTo(int32_t(kDripstoneArea)));
    int ownPlay = 0;
    int silent = 0;
    int longestSilent = 0;
    for (int frame = 0; frame < kMostFrames && areaIndex() == int32_t(kDripstoneArea); ++frame) {
        ASSERT_TRUE(played.play());
        if (!isOwnPlay()) {
            continue;
        }
        ++ownPlay;
        silent = playsTheStagesMusic() ? 0 : silent + 1;
        longestSilent = std::max(longestSilent, silent);
    }
    EXPECT_EQ(areaIndex(), int32_t(kDeepGalleriesArea));
    EXPECT_GT(ownPlay, kLeastPlayFrames);
    EXPECT_LE(longestSilent, kMostSilentFrames) << "of " << ownPlay << " frames of play";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveHallMusic, kGames, nameOf);

} // namespace
