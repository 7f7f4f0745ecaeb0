#include "game/object/anim_object.h"
#include "game/object/event_scenes.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

/// How the players go on from a stand: they walk on; on the ledge, they turn to the helicopter
/// that comes for them; and the scene at the end begins once they have watched it come.
enum class GoesOn { Walking, ToTheRescue, ToTheEndScene };

/// A stand of the cave where the players fight what comes at them and then go on.
struct Stand {
    const char* name;
    size_t area;
    GoesOn goesOn = GoesOn::Walking;
};

constexpr std::array kStands = {
    Stand{"the falls", cave::kFallsArea},
    Stand{"the white bug's rumble", cave::kFallsArea + 1},
    Stand{"among the mantis's brood", cave::kRebaseArea + 1},
    Stand{"where the mantis hides", cave::kRebaseArea + 2},
    Stand{"the ledge", cave::kLedgeArea, GoesOn::ToTheRescue},
    Stand{"the helicopter's coming", cave::kLedgeArea, GoesOn::ToTheEndScene},
};

/// The players go on as soon as the last enemy in the picture is down, or, shot down on their way,
/// has crumbled away: a leech that loses the land under it falls out of the picture and is gone a
/// second later. A stand that waited for one that they could not see held them for a second and a
/// half or more before an empty picture.
constexpr int kMostEmptyFrames = 80;
/// The helicopter that comes for them is in the picture for about a second before the scene at
/// the end: the glance back at it drifted off it within a sixth of a second.
constexpr int kLeastHelicopterFrames = 50;

/// What the test saw of one stand.
struct Seen {
    bool slowed = false;
    int lastInView = -1;
    int wentOn = -1;
    int helicopterFrames = 0;
    int mostEmpty = 0;
};

/// The helicopter is wholly in the picture: the foot of its body, the hub of its rotor on top and
/// the end of its tail, where its model is drawn from. Framed on its body, its top was cut off by
/// the top of the picture.
bool helicopterInView() {
    const TObjAnim* helicopter = rescueHelicopter();
    if (!helicopter) {
        return false;
    }
    for (const char* part : {"Body", "Rotor", "Tail"}) {
        const _sSceneNode* node = helicopter->sequencer.getSceneNode(part);
        if (!node || !cave_view::isInView(node->mtxW.translation())) {
            return false;
        }
    }
    return true;
}

class CaveStands : public testing::TestWithParam<Game> {};

} // namespace

// At the falls, at the white bug, among the mantis's brood, where it hides and on the ledge the
// players stand for what comes at them, and go on once nothing is left in the picture: they do not
// stand for seconds before an empty picture, their sights roaming over the rock or the path ahead,
// while something that they cannot see is still about. A fight that is over before they come to a
// stand lets them walk on without one. On the ledge they then watch the helicopter come for them
// for about a second, and the scene at the end follows it: they do not stand before the trees and
// the empty path.
TEST_P(CaveStands, EachEndsOnceNothingIsLeftInThePicture) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    std::array<Seen, kStands.size()> seen;
    int32_t peopleMade = TObjAnim::s_iCountTotal;
    float speed = 0;
    bool rescued = false;
    for (int frame = 0; frame < stage_play::kMostFrames && seen.back().wentOn < 0; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended at frame " << frame;
        const int32_t area = stage_play::areaIndex();
        const float lastSpeed = std::exchange(speed, g_pVehicle ? g_pVehicle->getCourseSpeed() : 0);
        const bool peopleCame = TObjAnim::s_iCountTotal > peopleMade;
        peopleMade = TObjAnim::s_iCountTotal;
        const bool helicopterSeen = helicopterInView();
        for (size_t i = 0; i < kStands.size(); ++i) {
            Seen& stand = seen[i];
            const GoesOn goesOn = kStands[i].goesOn;
            if (area != int32_t(kStands[i].area) || stand.wentOn >= 0 ||
                (goesOn == GoesOn::ToTheEndScene && !rescued)) {
                continue;
            }
            // They slow down for the stand, and go on as they speed up again. A fight over before
            // they stand has them speed up before they stop.
            stand.slowed = stand.slowed || speed < lastSpeed;
            const bool wentOn = goesOn == GoesOn::Walking       ? stand.slowed && speed > lastSpeed
                                : goesOn == GoesOn::ToTheRescue ? peopleCame
                                                                : isCutScenePlaying();
            if (wentOn) {
                stand.wentOn = frame;
                continue;
            }
            // From the helicopter's coming the picture is never empty for long.
            const bool watched = goesOn == GoesOn::ToTheEndScene;
            stand.helicopterFrames += helicopterSeen ? 1 : 0;
            if (cave_view::enemiesInView(true) > 0 || helicopterSeen ||
                (watched && stand.lastInView < 0)) {
                stand.lastInView = frame;
            }
            if (watched) {
                stand.mostEmpty = std::max(stand.mostEmpty, frame - stand.lastInView);
            }
        }
        rescued = rescued || (area == int32_t(cave::kLedgeArea) && peopleCame);
    }
    for (size_t i = 0; i < kStands.size(); ++i) {
        const Seen& stand = seen[i];
        ASSERT_GE(stand.wentOn, 0) << "the players never went on from " << kStands[i].name;
        ASSERT_GE(stand.lastInView, 0) << "nothing came at " << kStands[i].name;
        EXPECT_LE(stand.wentOn - stand.lastInView, kMostEmptyFrames)
            << kStands[i].name << ": the players stand with nothing in the picture from frame "
            << stand.lastInView << " to " << stand.wentOn;
        EXPECT_LE(stand.mostEmpty, kMostEmptyFrames)
            << kStands[i].name << ": nothing in the picture for " << stand.mostEmpty << " frames";
    }
    EXPECT_GE(seen.back().helicopterFrames, kLeastHelicopterFrames)
        << "the helicopter was in the picture for " << seen.back().helicopterFrames
        << " frames before the scene at the end";
}

INSTANTIATE_TEST_SUITE_P(Games, CaveStands, stage_play::kGames, stage_play::nameOf);
