#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <array>
#include <cstddef>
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

/// What the players met of one frog or water bug of the pool or the reaches after it.
struct Comer {
    EnemyKind kind = kEnemyFrog;
    int32_t area = kPool; ///< Where it came out.
    int frames = 0;       ///< Since it came out, or surfaced.
    float aheadAtFirst = 0;
    int firstShown = -1; ///< The frame, from its first, in which it first showed in the picture.
};

class ParkPoolComers : public testing::TestWithParam<stage_play::Game> {};

// The frogs of the pool and of the reach after it come out of the undergrowth, and the water bugs
// of the pool and of the next reach surface in the river, ahead of the players, and the frogs are
// in the picture at once, hopping toward them. They came out of the nearest of the river's points,
// which lie as much beside and behind the players as ahead of them: a frog that came out behind
// them never showed before it was shot, one that came out beside them within their reach waited
// there for its leap, the view turned round and down after a water bug that surfaced behind them,
// until the elephant's head filled the picture, and it swung aside into the palms after the reach's
// frogs that came out beside them.
TEST_P(ParkPoolComers, ComeOutAheadOfThePlayers) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kPool));
    const int32_t past = kPool + int32_t(park::kRiverComers.size());

    // By their tasks: one that has gone may leave its place in memory to a later one.
    std::map<TaskHandle, Comer> comers;
    for (int frame = 0; frame < kMostFrames && areaIndex() < past; ++frame) {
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
                comer.area = areaIndex();
                comer.aheadAtFirst = aheadOfThePlayers(at);
            }
            if (comer.firstShown < 0 && EnemyView::isInScreen(at, 0)) {
                comer.firstShown = comer.frames;
            }
        }
    }
    ASSERT_EQ(areaIndex(), past) << "the elephant never came so far down the river";
    std::map<int32_t, std::array<size_t, 2>> counts; // Frogs and water bugs, by their areas.
    for (const auto& [task, comer] : comers) {
        const bool isFrog = comer.kind == kEnemyFrog;
        const size_t number = ++counts[comer.area][isFrog ? 0 : 1];
        const char* what = isFrog ? "frog " : "water bug ";
        EXPECT_GT(comer.aheadAtFirst, 0)
            << what << number << " of area " << comer.area << " came out " << -comer.aheadAtFirst
            << " behind the players";
        if (isFrog) {
            EXPECT_TRUE(comer.firstShown > 0 && comer.firstShown <= kFrogShowsWithin)
                << "frog " << number << " of area " << comer.area << " first showed in its frame "
                << comer.firstShown << " of " << comer.frames << " (-1: never)";
        }
    }
    for (size_t i = 0; i < park::kRiverComers.size(); ++i) {
        const park::Comers& area = park::kRiverComers[i];
        const std::array<size_t, 2> came = counts[kPool + int32_t(i)];
        EXPECT_EQ(came[0], area.frogs.size()) << "the frogs of area " << kPool + int32_t(i);
        EXPECT_EQ(came[1], area.bugs.size()) << "the water bugs of area " << kPool + int32_t(i);
    }
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkPoolComers, stage_play::kGames, stage_play::nameOf);

} // namespace
