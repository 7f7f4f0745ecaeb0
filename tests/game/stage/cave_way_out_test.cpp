#include "engine/math/angle.h"
#include "game/collision/check_module.h"
#include "game/collision/collision_type.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_modules.h"
#include "game/enemy/enemy_registry.h"
#include "game/player/camera/camera_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/held_view.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

/// The second area of the way out is where the leap's prompts take the players.
constexpr int kMostFrames = 60 * 60;
/// After the last horsefly and the last enemy of the fight in the picture, the leap comes half a
/// second later and its prompts a few frames after that. A straggler out of sight held them there
/// for up to four seconds more.
constexpr int kMostEmptyFrames = 90;
/// How far behind the eye, on the ground, what follows them out of the tunnel stands out of the
/// picture as the flies come, whichever way the view then faces.
constexpr float kBehindTheEye = 60;
constexpr float kOutlivesTheirShots = 1e6f;

/// An order looks for the ground under what it sets from no higher than this above the ride's
/// height, and so is the ground behind the eye looked for: land higher up, which the order misses,
/// would be taken for ground, and what it sets there left in the air.
constexpr float kGroundAbove = 40;
/// And down to so far below it: what stands behind them stands on the ledge.
constexpr float kGroundBelow = 60;

/// Where an order puts what stands so far behind the eye, on the ground: in the ride's axes, from
/// the ride. The view may face the flies or the tunnel that the players came out of; facing the
/// tunnel, straight behind the eye is the air over the valley, where nothing can stand, so the way
/// behind the eye turns towards either side until there is ground under it. Nothing when there is
/// ground on none of them.
std::optional<_sVector3d> behindTheEye(float distance) {
    const _sMatrix34& eye = currentCamera()->getWorldMatrix();
    const _sVector3d back = eye.axisZ().horizontal().normalized();
    const _sVector3d ride = g_pVehicle->getPos();
    for (const float turn : {0.f, 20.f, -20.f, 40.f, -40.f, 60.f, -60.f}) {
        const _sVector3d way =
            _sMatrix34::rotationY(_sMath::degreesToRadians(turn)).transformDirection(back);
        _sVector3d at = eye.translation() + way * distance;
        at.y = ride.y;
        if (hvzGetCollisionL(at - _sVector3d::unitPY * kGroundBelow,
                             at + _sVector3d::unitPY * kGroundAbove, colli::kLand) == 0)
            continue;
        const _sVector3d offset =
            _sMatrix34::facing(-gEnemyManager_getBaseDirection()).inverseRotate(at - ride);
        return _sVector3d{offset.x, 0, offset.z};
    }
    return std::nullopt;
}

bool aHorseflyIsAbout() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [](const HVZEnemyBase* enemy) {
        return enemy && enemy->isAlive() && enemy->getKind() == kEnemyHorsefly;
    });
}

/// Ids are counted by kind: the one set behind them is the only one of its kind.
const HVZEnemyBase* theStraggler(int32_t id) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    const auto found =
        std::find_if(enemies.begin(), enemies.end(), [id](const HVZEnemyBase* enemy) {
            return enemy && enemy->getKind() == kEnemySample && enemy->getID() == id;
        });
    return found == enemies.end() ? nullptr : *found;
}

/// Whatever else of the way out's fight is in the picture. The view may turn after what followed
/// the players out of the tunnel, and so to the one set behind the eye: that one is not counted,
/// for however it stands it must not hold them.
bool theFightIsInView(const HVZEnemyBase* straggler) {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(), [straggler](const HVZEnemyBase* enemy) {
        return enemy && enemy != straggler && enemy->isAlive() && held_view::isInView(*enemy);
    });
}

/// Some enemy's death still plays: the view may follow what dies until it has crumbled away.
bool aDeathPlays() {
    const auto& enemies = gEnemyManager_getEnemyBasePtr();
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const HVZEnemyBase* enemy) { return enemy && !enemy->isAlive(); });
}

/// Where the eye is.
struct Eye {
    _sVector3d at;
};

Eye eye() {
    const acpCamera* camera = currentCamera();
    return camera ? Eye{camera->getWorldMatrix().translation()} : Eye{};
}

/// Rock lies between the eye and the enemy's body.
bool isBehindRock(const Eye& seen, const HVZEnemyBase& enemy) {
    /// A hit so much short of the body is on rock before it, not on the ground it stands on.
    constexpr float kShortOfIt = 3;
    const _sVector3d& body = *enemy.getCenterPos();
    const int32_t mask = colli::kLand | colli::kWall | colli::kLand360;
    return hvzGetCollisionL(body, seen.at, mask) != 0 &&
           (nlGetColliPos() - seen.at).length() < (body - seen.at).length() - kShortOfIt;
}

class CaveWayOut : public testing::TestWithParam<Game> {};

} // namespace

// Out of the galleries the players stand at the ledge's lip for the horseflies that come at them
// there, and take the leap once those are down. Whatever followed them out of the tunnel and
// is still about out of sight does not hold them: they stood there for seconds with nothing in the
// picture, firing at the rock, until it was. The fight behind them leaves such a straggler in some
// games only, so one is set on the ground behind the eye as the flies come, wherever the view then
// faces: down their way, or back at the tunnel after what followed them out.
TEST_P(CaveWayOut, TheLeapComesOnceNothingIsLeftInThePicture) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kCaveExitArea))) << "the players never come out";
    int32_t straggler = -1;
    bool stragglerStayed = false;
    int frame = 0;
    int fliesCame = -1;
    int fliesDown = -1;
    int lastSeen = -1;
    for (; frame < kMostFrames && !cave_view::leapPromptsRun(); ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended at frame " << frame;
        if (fliesCame < 0 && aHorseflyIsAbout()) {
            fliesCame = frame;
            const std::optional<_sVector3d> ground = behindTheEye(kBehindTheEye);
            ASSERT_TRUE(ground) << "there is no ground behind the eye";
            HVZEnemyBase* behind = spawnEnemy({.kind = kEnemySample, .offset = *ground}, 0);
            ASSERT_TRUE(behind) << "nothing could stand behind them";
            // Like the spider that followed them out, it does not draw the view round to itself;
            // and where the view turns back to the fight behind them, the players' shots do not
            // take it from the game before their stand is over.
            behind->getModules().camera.setPriority(0);
            behind->getModules().life.setLifeMax(kOutlivesTheirShots, true);
            straggler = behind->getID();
        }
        if (fliesCame >= 0 && frame == fliesCame + 1) {
            const HVZEnemyBase* behind = theStraggler(straggler);
            ASSERT_TRUE(behind && !held_view::isInView(*behind))
                << "what stands behind the eye is in the picture";
        }
        if (fliesCame >= 0 && fliesDown < 0) {
            if (aHorseflyIsAbout()) {
                const HVZEnemyBase* behind = theStraggler(straggler);
                stragglerStayed = behind && behind->isAlive();
            } else {
                fliesDown = frame;
            }
        }
        lastSeen = theFightIsInView(theStraggler(straggler)) ? frame : lastSeen;
    }
    ASSERT_LT(frame, kMostFrames) << "the leap never comes";
    ASSERT_GE(fliesCame, 0) << "no horseflies came at the way out";
    ASSERT_TRUE(stragglerStayed) << "what stood behind them was not alive as the last horsefly"
                                 << " went down";
    const int heldFrom = std::max(lastSeen, fliesDown);
    EXPECT_LE(frame - heldFrom, kMostEmptyFrames)
        << "the players stand with nothing in the picture from " << heldFrom << " to " << frame
        << " frames into the way out (the flies came at " << fliesCame << " and were down at "
        << fliesDown << ", the last enemy of the fight was in the picture at " << lastSeen << ")";
}

// Out of the galleries the players stop, and their way bends some 28 degrees meanwhile; walkers
// nod as they stop, and the view looks up by as much while nothing else draws it. The horseflies
// come once the players stand and the view is level again, over the way ahead: coming down from
// the nearest points of the air as the players stopped, they held the view, which went down with
// the nod, and were over the top of the picture or behind the rock of the bend for most of their
// fight, out of reach of the sights. Coming in at its top edge as the view went the last of the
// way down to its look ahead, one that dodged the first shots, which came at it from under it,
// went out over the top for half a second. Each of the six games: how the flies fly, and what
// follows the players out of the galleries, is down to the game's luck and to how many play.
TEST_P(CaveWayOut, TheHorsefliesAreInThePicture) {
    /// Degrees below the level: the view's own look ahead, and some of the nod that it makes up.
    /// The nod's look is taken while no death plays: the galleries' last spider may die at the
    /// players' feet as they come out, and the view follows it down to the floor where it bursts,
    /// 18 degrees below the level, and is back up on the way ahead a quarter of a second later.
    constexpr float kDeepestLook = 16;
    /// Horsefly-frames as they fly into the picture: shot down there, the flies may be about for
    /// only a few frames more than that, so this is a count of frames, not a share of their fight.
    constexpr int kMostOutOfThePicture = 20;
    stage_play::Played cave(kStage3, GetParam());
    ASSERT_TRUE(cave.start());
    ASSERT_TRUE(cave.playTo(int32_t(cave::kCaveExitArea)))
        << "the players never came out of the galleries";
    std::set<const HVZEnemyBase*> flies;
    int flyFrames = 0;
    int outOfThePicture = 0;
    int behindRock = 0;
    bool fliesCame = false;
    float deepestLook = -90;
    int deepestLookFrame = -1;
    for (int frame = 0;
         frame < stage_play::kMostFrames && stage_play::areaIndex() == int32_t(cave::kCaveExitArea);
         ++frame) {
        ASSERT_TRUE(cave.play()) << "the stage ended on the way out";
        if (held_view::nobodyCanShoot(cave.players)) {
            continue;
        }
        const Eye seen = eye();
        if (!fliesCame && !aDeathPlays() && cave_view::lookingDown() > deepestLook) {
            deepestLook = cave_view::lookingDown();
            deepestLookFrame = frame;
        }
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            if (!enemy || !enemy->isAlive() || enemy->getKind() != kEnemyHorsefly) {
                continue;
            }
            fliesCame = true;
            flies.insert(enemy);
            ++flyFrames;
            outOfThePicture += held_view::isInView(*enemy) ? 0 : 1;
            behindRock += isBehindRock(seen, *enemy) ? 1 : 0;
        }
    }
    ASSERT_GE(flies.size(), 2u) << "of the two horseflies, " << flies.size()
                                << " came while someone could shoot";
    EXPECT_LT(deepestLook, kDeepestLook)
        << "the eye looked down into the floor as the players stopped, the most at frame "
        << deepestLookFrame;
    EXPECT_LE(outOfThePicture, kMostOutOfThePicture)
        << "horsefly-frames out of the picture, of " << flyFrames;
    EXPECT_EQ(behindRock, 0) << "horsefly-frames behind rock, of " << flyFrames;
}

INSTANTIATE_TEST_SUITE_P(Games, CaveWayOut, stage_play::kGames, stage_play::nameOf);
