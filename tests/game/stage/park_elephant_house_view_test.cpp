#include "content/data/stage5/park_layout.h"
#include "engine/math/scalar.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/flea/flea.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/score/cut_scene_player.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include <gtest/gtest.h>

namespace {

using stage_play::kMostFrames;

constexpr int32_t kHouse = int32_t(park::kElephantHouseArea);
/// A place so far along the way ahead of the eye, level with it, is in the picture wherever the
/// players look down the way.
constexpr float kFarAhead = 1000;
/// The walkers' nod, seen from straight ahead, tips the picture up and down and leans it by a
/// fraction of a degree at most; seen sideways it leaned the picture by up to 14.5 degrees.
constexpr float kMostLeanDegrees = 3;
/// The middle of the gateway's lintel, where its gold sun stands over the way beyond the house.
constexpr float kLintel = park::kGatewayHeight;
/// The walkers' nod may take the gateway out of the top of the picture for a moment as they come
/// to a stand, no longer.
constexpr int kMostFramesWithoutTheGate = 15;
/// From where they begin to slow to the elephant's scene takes some three seconds.
constexpr int kFewestFramesToTheScene = 150;

/// The camera that draws the picture.
const acpCamera& drawing() {
    return cameraManager()->current();
}

/// How far the picture leans, in degrees: the world's up, seen by the camera, against the
/// picture's up.
float leanDegrees() {
    const _sVector3d up = drawing().mtxView.transformDirection(_sVector3d::unitPY);
    return std::abs(std::atan2(up.x, up.y)) / _sMath::PI * 180;
}

bool isInThePicture(const _sVector3d& point) {
    _sVector3d at;
    drawing().getProject(at, point);
    return at.z > 0 && at.x >= 0 && at.x < front::kScreenSize.x && at.y >= 0 &&
           at.y < front::kScreenSize.y;
}

/// A place far along the way ahead of the ride, level with the players' eyes.
_sVector3d farAlongTheWay() {
    _sVector3d onTheCourse;
    _sVector3d heading;
    g_pVehicle->getSplinePos(g_pVehicle->getFrame(), &onTheCourse, &heading);
    return drawing().vEye + heading.horizontal().normalized() * kFarAhead;
}

/// A flea coming at the players or striking them, and where its middle was.
struct LiveFlea {
    _sVector3d middle;
    bool inThePicture = false;
};

bool comesOn(const HVZEnemyBase& enemy) {
    const auto mode = static_cast<const TEnemyFlea&>(enemy).getMode();
    return enemy.isAlive() && mode >= TEnemyFlea::kCreated && mode <= TEnemyFlea::kStriking;
}

/// The fleas that are coming on now. Those of `before` that are still there, or have been shot,
/// leave it; what remains of it ended otherwise.
std::map<TaskHandle, LiveFlea> fleasComingOn(std::map<TaskHandle, LiveFlea>& before) {
    std::map<TaskHandle, LiveFlea> now;
    for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy->getKind() != kEnemyFlea) {
            continue;
        }
        if (enemy->isAlive() || enemy->getModules().life.getLastDamage() > 0) {
            before.erase(enemy->getTaskID());
        }
        if (comesOn(*enemy)) {
            const _sVector3d middle = *enemy->getCenterPos();
            now[enemy->getTaskID()] = {middle, isInThePicture(middle)};
        }
    }
    return now;
}

class ParkElephantHouse : public testing::TestWithParam<stage_play::Game> {};

// The players come to the stop by the elephant's house looking back down the lane at the fleas
// that follow them. As those died the view turned round, some 168 degrees, to the way: it looked
// sideways while they nodded to a stand, which leaned the picture by up to 14.5 degrees over a
// hut, and then showed the bare path, with the house and the way out of the picture. From where
// they begin to slow to the elephant's scene the picture is level, and the way ahead in it. No
// flea that comes on in the picture ends there but by a shot: ended with the view still on them,
// they vanished before the players' eyes. The players nod down by some fifteen degrees as they
// slow, and the view kept its own height meanwhile: for two and a half seconds it showed the dirt
// path before their feet alone, with the house and the gateway beyond it above the picture, until
// the elephant's scene began. The gateway's lintel, over the way ahead, stays in the picture.
TEST_P(ParkElephantHouse, ThePlayersStandLookingLevelDownTheWay) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kHouse)) << "the stage ended before the elephant's house";
    _sMatrix34 gates;
    ASSERT_NE(HVZEnemyArrange_getMatrix(&gates, "esp__mon02a"), 0);
    const _sVector3d lintel = gates.translation() + _sVector3d{0, kLintel, 0};

    float speed = g_pVehicle->getCourseSpeed();
    bool slowing = false;
    int frames = 0;
    float mostLean = 0;
    int leanestFrame = -1;
    int framesOffTheWay = 0;
    int firstOffTheWay = -1;
    int longestWithoutTheGate = 0;
    int endOfLongest = -1;
    int withoutTheGate = 0;
    std::map<TaskHandle, LiveFlea> fleas;
    int vanished = 0;
    for (int frame = 0; frame < kMostFrames && !isCutScenePlaying(); ++frame) {
        ASSERT_TRUE(park.play()) << "the stage ended before the elephant's scene";
        std::map<TaskHandle, LiveFlea> now = fleasComingOn(fleas);
        vanished += int(std::count_if(fleas.begin(), fleas.end(), [](const auto& gone) {
            return gone.second.inThePicture && isInThePicture(gone.second.middle);
        }));
        fleas = std::move(now);
        slowing = slowing || std::exchange(speed, g_pVehicle->getCourseSpeed()) > speed;
        if (!slowing) {
            continue;
        }
        if (const float lean = leanDegrees(); lean > mostLean) {
            mostLean = lean;
            leanestFrame = frames;
        }
        if (!isInThePicture(farAlongTheWay())) {
            firstOffTheWay = firstOffTheWay < 0 ? frames : firstOffTheWay;
            ++framesOffTheWay;
        }
        withoutTheGate = isInThePicture(lintel) ? 0 : withoutTheGate + 1;
        if (withoutTheGate > longestWithoutTheGate) {
            longestWithoutTheGate = withoutTheGate;
            endOfLongest = frames;
        }
        ++frames;
    }
    ASSERT_TRUE(isCutScenePlaying()) << "the elephant's scene never came";
    ASSERT_GE(frames, kFewestFramesToTheScene) << "the players never slowed to a stand";
    EXPECT_LE(mostLean, kMostLeanDegrees)
        << "degrees that the picture leant, " << leanestFrame << " frames into the stop";
    EXPECT_EQ(framesOffTheWay, 0) << "frames of " << frames << " without the way ahead, from frame "
                                  << firstOffTheWay << " of the stop";
    EXPECT_LE(longestWithoutTheGate, kMostFramesWithoutTheGate)
        << "frames on end without the gateway, up to frame " << endOfLongest << " of the stop";
    EXPECT_EQ(vanished, 0) << "fleas that ended in the picture without being shot";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkElephantHouse, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
