#include "game/enemy/enemy_manager.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr int kMostFrames = 60 * 60;
/// The rolling bugs of the mouth and the white bug of the falls are all met before the door room.
constexpr int32_t kDoorRoom = int32_t(cave::kDoorRoomArea);

bool bugsAbout() {
    return gEnemyManager_getEnemyNumAll(kEnemyDango) +
               gEnemyManager_getEnemyNumAll(kEnemyDangoWhite) >
           0;
}

using cave_view::areaIndex;
using cave_view::Game;
using cave_view::turnedAside;

/// Over this many degrees, the eye has turned round past the players' side to look back the way
/// they came: bugs that come out ahead and roll at them draw it a quarter turn aside at most.
constexpr float kMostTurned = 90;

class CaveRollingBugs : public testing::TestWithParam<Game> {};

// At the cave's mouth rolling bugs come out of the ground and roll at the players, and by the
// falls a white bug does; the view follows each of them. Bugs that came out behind the players
// turned the view right round after them, away from the passage that the players walk along,
// for as long as the bugs lived. How the fights go is down to the game's luck and to how many
// play: a few games of one and of two.
TEST_P(CaveRollingBugs, ComeAtThePlayersFromAhead) {
    cave_view::Played cave(GetParam());
    ASSERT_TRUE(cave.started());

    int bugFrames = 0;
    int turnedFrames = 0;
    float mostTurned = 0;
    int mostTurnedAt = -1;
    for (int frame = 0; frame < kMostFrames && areaIndex() < kDoorRoom; ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended before the door room";
        if (!bugsAbout()) {
            continue;
        }
        ++bugFrames;
        const float turned = turnedAside();
        turnedFrames += turned > kMostTurned ? 1 : 0;
        if (turned > mostTurned) {
            mostTurned = turned;
            mostTurnedAt = frame;
        }
    }
    ASSERT_EQ(areaIndex(), kDoorRoom) << "the players never came to the door room";
    ASSERT_GT(bugFrames, 200) << "the bugs were about for only " << bugFrames << " frames";
    EXPECT_EQ(turnedFrames, 0) << "the view looked back, over " << kMostTurned
                               << " degrees from the players' way, in " << turnedFrames
                               << " of the " << bugFrames
                               << " frames that the bugs were about; at most " << mostTurned
                               << " degrees, at frame " << mostTurnedAt;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, CaveRollingBugs,
                         testing::Values(Game{1, 1}, Game{1, 2}, Game{1, 3}, Game{2, 1}, Game{2, 2},
                                         Game{2, 3}),
                         cave_view::nameOf);

} // namespace
