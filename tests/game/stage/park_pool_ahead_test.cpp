#include "engine/math/scalar.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int32_t kPool = int32_t(park::kFishPool);
/// The reach after the pool's next, where the river widens, and the last whose comers are watched.
constexpr int32_t kWideReach = kPool + 3;
/// A frog that comes out ahead of the players is in the picture within this many frames, once the
/// view has come back from the fish that it may be following; so is a flea of a swarm.
constexpr int kShowsWithin = 40;
/// So with the fleas of the reach after the pool's next, as they swarm; there the water bugs
/// surface ahead of the players wherever they are.
constexpr int32_t kFleasReach = kPool + 2;
/// The view may turn aside after what comes at the players, but not round to look back.
constexpr float kMostOffTheWayDegrees = 90;
/// Nor down from the elephant's back into the road or the water under its head, in the reach of
/// the fleas and the water bugs, and while the pool's water bugs are about.
constexpr float kMostDownDegrees = 40;
/// A water bug comes up at least so far from the eye, measured level: one that came up right in
/// front of it, on the water under the elephant's head, lunged from 25 away.
constexpr float kNearestComingUp = 40;
/// Before it surfaces a water bug waits at the world's origin, far from the pool.
constexpr float kNearThePool = 500;

/// How far ahead of the players' eyes, along the way, a place is.
float aheadOfThePlayers(const _sVector3d& at) {
    const _sVector3d to = at - gEnemyManager_getCamPos();
    const _sVector3d way = gEnemyManager_getBaseDirection();
    return to.x * way.x + to.z * way.z;
}

/// How far round from the way the view looks, in degrees, either way.
float offTheWayDegrees() {
    const _sVector3d look = -gEnemyManager_getViewMatrixInv().axisZ();
    const _sVector3d way = gEnemyManager_getBaseDirection();
    const float along = look.x * way.x + look.z * way.z;
    const float across = look.x * way.z - look.z * way.x;
    return std::abs(std::atan2(across, along)) / _sMath::PI * 180;
}

/// How far from the players' eyes a place is, measured level.
float levelFromTheEye(const _sVector3d& at) {
    const _sVector3d to = at - gEnemyManager_getCamPos();
    return std::hypot(to.x, to.z);
}

/// How far below the horizon the view looks, in degrees.
float downDegrees() {
    const _sVector3d look = -gEnemyManager_getViewMatrixInv().axisZ();
    return -std::asin(look.y / look.length()) / _sMath::PI * 180;
}

/// What the players met of one frog, water bug or flea of the pool or the reaches after it.
struct Comer {
    EnemyKind kind = kEnemyFrog;
    int32_t area = kPool; ///< Where it came out.
    int frames = 0;       ///< Since it came out, or surfaced.
    float aheadAtFirst = 0;
    float levelAtFirst = 0; ///< From the eye.
    int firstShown = -1;    ///< The frame, from its first, in which it first showed in the picture.
    bool drawnInView = false; ///< Whether its drawn model's middle has been in the picture.
};

bool isRiverComer(EnemyKind kind) {
    return kind == kEnemyFrog || kind == kEnemyLethocerus || kind == kEnemyFlea;
}

const char* nameOf(EnemyKind kind) {
    return kind == kEnemyFrog ? "frog " : kind == kEnemyFlea ? "flea " : "water bug ";
}

class ParkPoolComers : public testing::TestWithParam<stage_play::Game> {};

// The frogs of the pool and of the reaches after it come out of the undergrowth, the water bugs of
// the pool and of the next reach surface in the river, and that reach's fleas swarm, ahead of the
// players, the frogs and the fleas are in the picture at once, coming at them, and every water bug
// comes into the picture while it is alive, for it lunges only from there. They came out of
// the nearest of the river's points, which lie as much beside and behind the players as ahead of
// them: a frog that came out behind them never showed before it was shot, one that came out beside
// them within their reach waited there for its leap, the view turned round and down after a water
// bug that surfaced behind them, until the elephant's head filled the picture, and it swung aside
// into the palms after the reach's frogs that came out beside them. The fleas, which gathered
// beside the players and only just ahead, were left behind at once, and the view looked back after
// them and after the bugs that the players had passed, more than a quarter turn round, through all
// of the reach where the river widens, while its frogs came out beside and behind them. The bugs
// of the reach before it surfaced at points fixed ahead of where the elephant was when they were
// sent; but a bug takes up to a second to come up, and most came up beside the players, out of
// the picture, and waited there. Sent to come up ahead of the ride wherever it then was, a bug
// could rise right in front of the eye, on the road under the elephant's head, and the view
// followed it down and round; so could one in every few of the pool's, which came up at points of
// its own, in the picture as they were sent, and the view dived onto the elephant's head.
TEST_P(ParkPoolComers, ComeOutAheadOfThePlayers) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kPool));
    const int32_t past = kWideReach + 1;

    // By their tasks: one that has gone may leave its place in memory to a later one.
    std::map<TaskHandle, Comer> comers;
    float farthestOff = 0;
    int framesOff = 0;
    float farthestDown = 0;
    float farthestDownOnThePool = 0; ///< While a water bug of the pool is alive.
    for (int frame = 0; frame < kMostFrames && areaIndex() < past; ++frame) {
        ASSERT_TRUE(park.play());
        if (areaIndex() == kFleasReach) {
            farthestDown = std::max(farthestDown, downDegrees());
        }
        if (areaIndex() == kWideReach) {
            const float off = offTheWayDegrees();
            farthestOff = std::max(farthestOff, off);
            framesOff += off > kMostOffTheWayDegrees ? 1 : 0;
        }
        bool poolBugAlive = false;
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const EnemyKind kind = enemy->getKind();
            if (!isRiverComer(kind) || enemy->isDead() || !enemy->isAlive()) {
                continue;
            }
            const _sVector3d at = enemy->getPosition();
            if ((at - gEnemyManager_getCamPos()).length() > kNearThePool) {
                continue;
            }
            // In its first frame a frog drops onto the ground.
            Comer& comer = comers[enemy->getTaskID()];
            comer.kind = kind;
            if (++comer.frames == (kind == kEnemyFrog ? 2 : 1)) {
                comer.area = areaIndex();
                comer.aheadAtFirst = aheadOfThePlayers(at);
                comer.levelAtFirst = levelFromTheEye(at);
            }
            if (comer.firstShown < 0 && EnemyView::isInScreen(at, 0)) {
                comer.firstShown = comer.frames;
            }
            comer.drawnInView =
                comer.drawnInView || EnemyView::isInScreen(*enemy->getCenterPos(), 0);
            poolBugAlive = poolBugAlive || (kind == kEnemyLethocerus && comer.area == kPool);
        }
        if (poolBugAlive) {
            farthestDownOnThePool = std::max(farthestDownOnThePool, downDegrees());
        }
    }
    ASSERT_EQ(areaIndex(), past) << "the elephant never came so far down the river";
    EXPECT_LE(farthestOff, kMostOffTheWayDegrees)
        << "where the river widens the view looked " << farthestOff
        << " degrees off the way, and more than " << kMostOffTheWayDegrees << " in " << framesOff
        << " frames";
    EXPECT_LE(farthestDown, kMostDownDegrees)
        << "in area " << kFleasReach << " the view looked " << farthestDown << " degrees down";
    EXPECT_LE(farthestDownOnThePool, kMostDownDegrees)
        << "while the pool's water bugs lived the view looked " << farthestDownOnThePool
        << " degrees down";
    std::map<int32_t, std::array<size_t, 3>> counts; // Frogs, water bugs and fleas, by their areas.
    for (const auto& [task, comer] : comers) {
        const size_t which = comer.kind == kEnemyFrog ? 0 : comer.kind == kEnemyFlea ? 2 : 1;
        const size_t number = ++counts[comer.area][which];
        const char* what = nameOf(comer.kind);
        EXPECT_GT(comer.aheadAtFirst, 0)
            << what << number << " of area " << comer.area << " came out " << -comer.aheadAtFirst
            << " behind the players";
        if (comer.kind != kEnemyLethocerus) {
            EXPECT_TRUE(comer.firstShown > 0 && comer.firstShown <= kShowsWithin)
                << what << number << " of area " << comer.area << " first showed in its frame "
                << comer.firstShown << " of " << comer.frames << " (-1: never)";
        } else {
            EXPECT_GE(comer.levelAtFirst, kNearestComingUp)
                << what << number << " of area " << comer.area << " came up " << comer.levelAtFirst
                << " from the players' eyes";
            EXPECT_TRUE(comer.drawnInView) << what << number << " of area " << comer.area
                                           << " never came into the picture while it was alive ("
                                           << comer.frames << " frames)";
        }
    }
    for (size_t i = 0; i < park::kRiverComers.size(); ++i) {
        const park::Comers& area = park::kRiverComers[i];
        const std::array<size_t, 3> came = counts[kPool + int32_t(i)];
        EXPECT_EQ(came[0], area.frogs.size()) << "the frogs of area " << kPool + int32_t(i);
        EXPECT_EQ(came[1], area.bugs.size()) << "the water bugs of area " << kPool + int32_t(i);
    }
    EXPECT_GT(counts[kFleasReach][2], 0) << "no fleas came out in area " << kFleasReach;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPoolComers, stage_play::kGames, stage_play::nameOf);

} // namespace
