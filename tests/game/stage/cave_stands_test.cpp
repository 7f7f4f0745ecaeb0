#include "game/object/anim_object.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

/// A stand of the cave where the players fight what comes at them and then go on: they walk on,
/// or, on the ledge, turn to the helicopter that comes for them.
struct Stand {
    const char* name;
    size_t area;
    bool endsWithTheRescue = false;
};

constexpr std::array kStands = {
    Stand{"the falls", cave::kFallsArea},
    Stand{"the white bug's rumble", cave::kFallsArea + 1},
    Stand{"among the mantis's brood", cave::kRebaseArea + 1},
    Stand{"where the mantis hides", cave::kRebaseArea + 2},
    Stand{"the ledge", cave::kLedgeArea, true},
};

/// The players go on as soon as the last enemy in the picture is down, or, shot down on their way,
/// has crumbled away: a leech that loses the land under it falls out of the picture and is gone a
/// second later. A stand that waited for one that they could not see held them for a second and a
/// half or more before an empty picture.
constexpr int kMostEmptyFrames = 80;

/// What the test saw of one stand.
struct Seen {
    bool slowed = false;
    int lastInView = -1;
    int wentOn = -1;
};

class CaveStands : public testing::TestWithParam<Game> {};

} // namespace

// At the falls, at the white bug, among the mantis's brood, where it hides and on the ledge the
// players stand for what comes at them, and go on once nothing is left in the picture: they do not
// stand for seconds before an empty picture, their sights roaming over the rock or the path ahead,
// while something that they cannot see is still about. A fight that is over before they come to a
// stand lets them walk on without one.
TEST_P(CaveStands, EachEndsOnceNothingIsLeftInThePicture) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    std::array<Seen, kStands.size()> seen;
    int32_t peopleMade = TObjAnim::s_iCountTotal;
    float speed = 0;
    for (int frame = 0; frame < stage_play::kMostFrames && seen.back().wentOn < 0; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended at frame " << frame;
        const int32_t area = stage_play::areaIndex();
        const float lastSpeed = std::exchange(speed, g_pVehicle ? g_pVehicle->getCourseSpeed() : 0);
        const bool peopleCame = TObjAnim::s_iCountTotal > peopleMade;
        peopleMade = TObjAnim::s_iCountTotal;
        for (size_t i = 0; i < kStands.size(); ++i) {
            Seen& stand = seen[i];
            if (area != int32_t(kStands[i].area) || stand.wentOn >= 0) {
                continue;
            }
            // They slow down for the stand, and go on as they speed up again. A fight over before
            // they stand has them speed up before they stop.
            stand.slowed = stand.slowed || speed < lastSpeed;
            const bool goesOn =
                kStands[i].endsWithTheRescue ? peopleCame : stand.slowed && speed > lastSpeed;
            if (goesOn) {
                stand.wentOn = frame;
            } else if (cave_view::enemiesInView(true) > 0) {
                stand.lastInView = frame;
            }
        }
    }
    for (size_t i = 0; i < kStands.size(); ++i) {
        const Seen& stand = seen[i];
        ASSERT_GE(stand.wentOn, 0) << "the players never went on from " << kStands[i].name;
        ASSERT_GE(stand.lastInView, 0) << "nothing came at " << kStands[i].name;
        EXPECT_LE(stand.wentOn - stand.lastInView, kMostEmptyFrames)
            << kStands[i].name << ": the players stand with nothing in the picture from frame "
            << stand.lastInView << " to " << stand.wentOn;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CaveStands, stage_play::kGames, stage_play::nameOf);
