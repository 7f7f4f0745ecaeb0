#include "engine/records/skeleton.h"
#include "game/core/console.h"
#include "game/core/stage_number.h"
#include "game/enemy/aimode/enemy_leech.h"
#include "game/enemy/enemy_manager.h"
#include "game/player/vehicle.h"
#include "game/stage/arrange_points.h"
#include "game/stage/enemy_arrange.h"
#include "game/stage/stage_manager.h"
#include "tests/support/running_game.h"
#include "tests/support/steered_player.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>

namespace {

using L = TEnemyLeech;

constexpr int kMostFrames = 8 * 60 * 60;

/// The world places of the leeches' gathering points around the ride.
std::vector<_sVector3d> gatheringPoints() {
    std::vector<_sVector3d> points;
    HVZEnemyArrange_processCallback(
        "rly__lee",
        [](HVZArrangeArrayElem& element, int32_t, void* list) {
            const _sMatrix34 world = g_pStageManager->getOffsetMatrixByAreaID(element.areaId) *
                                     element.entry->bone->mtxLocal;
            static_cast<std::vector<_sVector3d>*>(list)->push_back(world.translation());
        },
        &points);
    return points;
}

/// Where a point lies from the ride, seen from above: x to the right of its heading, z ahead.
_sVector3d fromRide(const _sVector3d& point) {
    const _sVector3d away = point - g_pVehicle->getPos();
    const _sVector3d ahead = gEnemyManager_getBaseDirection();
    return {ahead.x * away.z - ahead.z * away.x, 0, ahead.x * away.x + ahead.z * away.z};
}

/// A leech's goal as it set out to gather.
struct Gathering {
    int32_t area = 0; ///< Where the ride was.
    bool atPoint = false;
    _sVector3d fromRide;
};

class CaveLeeches : public testing::TestWithParam<uint32_t> {};

// The cave's leeches, whichever way they came, make for a point of their own on the way before
// they hop at the players: ahead of the players, where they are, rather than somewhere before the
// eyes of players who may be looking back. Each leech picks any of the nearest points, and the
// chute runs on into itself for as long as its leeches last: a few games, not one.
TEST_P(CaveLeeches, GatherOnTheWayAheadOfThePlayers) {
    test::RunningGame game(
        {.launch = {.firstStage = kStage3, .singleStage = true}, .seed = GetParam()});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.startGame(1));
    test::SteeredPlayer steered(game);
    std::vector<Gathering> gatherings;
    for (int frame = 0; frame < kMostFrames && g_Progress.phase == GamePhase::Stage; ++frame) {
        ASSERT_TRUE(steered.play());
        for (const L* leech = L::last(); leech; leech = leech->older()) {
            if (leech->currentMode != L::AIMODE_GATHER || !leech->justChanged)
                continue;
            const _sVector3d goal = leech->target.translation();
            Gathering gathering{.area = g_pStageManager->getAreaIndex(),
                                .fromRide = fromRide(goal)};
            for (const _sVector3d& point : gatheringPoints())
                gathering.atPoint = gathering.atPoint || (point - goal).length() < 0.01f;
            gatherings.push_back(gathering);
        }
    }
    // The falls, the chute, the rim and where the mantis hides.
    EXPECT_GE(gatherings.size(), 8u);
    for (const Gathering& gathering : gatherings) {
        SCOPED_TRACE(testing::Message() << "in area " << gathering.area);
        EXPECT_TRUE(gathering.atPoint);
        EXPECT_GT(gathering.fromRide.z, 20);
        EXPECT_LT(std::abs(gathering.fromRide.x), gathering.fromRide.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaveLeeches, testing::Values(_sRandom::kDefaultSeed, 1u, 2u, 3u));

} // namespace
