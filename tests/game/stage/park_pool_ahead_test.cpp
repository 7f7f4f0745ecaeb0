#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int32_t kPool = int32_t(park::kFishPool);
/// A frog that comes out ahead of the players is in the picture within this many frames, once the
/// view has come back from the fish that it may be following.
constexpr int kFrogShowsWithin = 40;
/// Before it surfaces a water bug waits at the world's origin, far from the pool.
constexpr float kNearThePool = 500;

/// How far ahead of the players' eyes, along the way, a place is.
float aheadOfThePlayers(const _sVector3d& at) {
    const _sVector3d to = at - gEnemyManager_getCamPos();
    const _sVector3d way = gEnemyManager_getBaseDirection();
    return to.x * way.x + to.z * way.z;
}

/// What the players met of one frog or water bug of the pool.
struct Comer {
    EnemyKind kind = kEnemyFrog;
    int frames = 0; ///< Since it came out, or surfaced.
    float aheadAtFirst = 0;
    int firstShown = -1; ///< The frame, from its first, in which it first showed in the picture.
};

class ParkPoolComers : public testing::TestWithParam<stage_play::Game> {};

// The pool's frogs come out of the undergrowth and its water bugs surface in the river ahead of the
// players, and the frogs are in the picture at once, hopping toward them. They came out of the
// nearest of the river's points, which lie as much beside and behind the players as ahead of them:
// a frog that came out behind them never showed before it was shot, one that came out beside them
// within their reach waited there for its leap, and the view turned round and down after a water
// bug that surfaced behind them, until the elephant's head filled the picture.
TEST_P(ParkPoolComers, ComeOutAheadOfThePlayers) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kPool));

    // By their tasks: one that has gone may leave its place in memory to a later one.
    std::map<TaskHandle, Comer> comers;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kPool; ++frame) {
        ASSERT_TRUE(park.play());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const EnemyKind kind = enemy->getKind();
            if ((kind != kEnemyFrog && kind != kEnemyLethocerus) || enemy->isDead() ||
                !enemy->isAlive()) {
                continue;
            }
            const _sVector3d at = enemy->getPosition();
            if ((at - gEnemyManager_getCamPos()).length() > kNearThePool) {
                continue;
            }
            // In its first frame a frog drops onto the ground.
            Comer& comer = comers[enemy->getTaskID()];
            comer.kind = kind;
            if (++comer.frames == 2 || (kind == kEnemyLethocerus && comer.frames == 1)) {
                comer.aheadAtFirst = aheadOfThePlayers(at);
            }
            if (comer.firstShown < 0 && EnemyView::isInScreen(at, 0)) {
                comer.firstShown = comer.frames;
            }
        }
    }
    ASSERT_GT(areaIndex(), kPool) << "the elephant never came out of the pool";
    int frogs = 0;
    int bugs = 0;
    for (const auto& [task, comer] : comers) {
        const bool isFrog = comer.kind == kEnemyFrog;
        const int number = isFrog ? ++frogs : ++bugs;
        const char* what = isFrog ? "frog " : "water bug ";
        EXPECT_GT(comer.aheadAtFirst, 0)
            << what << number << " came out " << -comer.aheadAtFirst << " behind the players";
        if (isFrog) {
            EXPECT_TRUE(comer.firstShown > 0 && comer.firstShown <= kFrogShowsWithin)
                << "frog " << number << " first showed in its frame " << comer.firstShown << " of "
                << comer.frames << " (-1: never)";
        }
    }
    EXPECT_EQ(frogs, int(park::kPoolFrogPoints.size())) << "the frogs of the pool";
    EXPECT_EQ(bugs, int(park::kPoolBugPoints.size())) << "the water bugs of the pool";
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPoolComers, stage_play::kGames, stage_play::nameOf);

} // namespace
