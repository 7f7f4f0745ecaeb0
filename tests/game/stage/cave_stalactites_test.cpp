#include "engine/runtime/id_manager.h"
#include "game/core/front_draw.h"
#include "game/enemy/enemy_manager.h"
#include "game/object/prop/set_piece.h"
#include "game/object/prop/set_piece_manager.h"
#include "game/object/prop/set_piece_sight.h"
#include "game/stage/stages/stage3/cave_areas.h"
#include "tests/game/stage/cave_view.h"
#include "tests/game/stage/stage_play.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using stage_play::Game;

/// The hall's set pieces are its stalactites: the small ones over the way, and the great one at
/// its end, which is the last.
constexpr int32_t kStalactites = 9;
/// Once the players are among the stalactites, the great one is down or behind them well within
/// this.
constexpr int kMostFrames = 60 * 60;
/// A fight draws the view away from the stalactites; it is back on them so long after the last
/// enemy left the picture.
constexpr int kTurnsBackFrames = 75;

/// The marker of the hall's stalactite of that order, while it is up to be shot.
const HVZSightBase::SSight* markerUp(int32_t order) {
    const auto* piece =
        dynamic_cast<const HVZOso*>(_sIdManager::get(g_pOsoManager->getOsoTaskID(order)));
    const HVZSightBase::SSight* marker =
        piece && piece->getSightNum() > 0 ? piece->getSight(0)->entry(0) : nullptr;
    return marker && marker->on ? marker : nullptr;
}

bool isInThePicture(const HVZSightBase::SSight& marker) {
    return marker.screenPos.z > 0 && marker.screenPos.x >= 0 &&
           marker.screenPos.x < front::kScreenSize.x && marker.screenPos.y >= 0 &&
           marker.screenPos.y < front::kScreenSize.y;
}

class CaveStalactites : public testing::TestWithParam<Game> {};

} // namespace

// Once the small stalactites are down or behind them, the players look up at the great one at the
// hall's end whenever no fight draws the view, until it is shot down; none falls on them.
// At the small ones' pitch, as they stopped under the last of them, its marker went over the top
// of the picture, and in some games it fell on them.
TEST_P(CaveStalactites, TheGreatOneIsInThePictureUntilItIsShotDown) {
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kDripstoneArea))) << "the players never reach the hall";
    int falls = 0;
    g_pEnemyManager->damageWatch = [&falls](float, const HVZEnemyBase* enemy) {
        falls += enemy ? 0 : 1;
    };
    bool greatOneCameUp = false;
    int framesAway = 0;
    int lastEnemySeen = -kTurnsBackFrames;
    int frame = 0;
    for (; frame < kMostFrames; ++frame) {
        ASSERT_TRUE(played.play()) << "the stage ended under the stalactites at frame " << frame;
        lastEnemySeen = cave_view::enemiesInView() > 0 ? frame : lastEnemySeen;
        if (!g_pOsoManager || g_pOsoManager->getOsoNum() < kStalactites) {
            continue;
        }
        const HVZSightBase::SSight* greatOne = markerUp(kStalactites - 1);
        if (!greatOne) {
            if (greatOneCameUp) {
                break;
            }
            continue;
        }
        greatOneCameUp = true;
        bool aSmallOneIsUp = false;
        for (int32_t order = 0; order < kStalactites - 1; ++order) {
            aSmallOneIsUp = aSmallOneIsUp || markerUp(order);
        }
        const bool looksAtIt = aSmallOneIsUp || frame - lastEnemySeen <= kTurnsBackFrames;
        framesAway += !looksAtIt && !isInThePicture(*greatOne) ? 1 : 0;
    }
    g_pEnemyManager->damageWatch = nullptr;
    ASSERT_TRUE(greatOneCameUp) << "the great stalactite's marker never came up";
    ASSERT_LT(frame, kMostFrames) << "the great stalactite's marker stayed up";
    EXPECT_EQ(falls, 0) << "a stalactite fell on the players";
    EXPECT_EQ(framesAway, 0) << "the great stalactite was out of the picture, with nothing else in"
                             << " it, for " << framesAway << " frames";
}

// While no fight draws the view, the small stalactites' markers are in the picture, not riding
// along its top edge, and one that falls on the players was in the picture, while it could be shot,
// for a second first. Looking level as the players walked into the hall, the first one's marker
// rode along the top edge; and as the view came back from the spider's fight at the stand under
// it, it was in the picture for half a second before they walked on under it, and in some games
// it fell.
TEST_P(CaveStalactites, TheSmallOnesAreInThePictureBeforeTheyFall) {
    constexpr int32_t kSmallOnes = kStalactites - 1;
    /// A small one takes two or three hits among as many markers: a second in the picture is a
    /// fair chance to shoot it.
    constexpr int kShownFrames = 60;
    /// Pixels over the picture's top within which a marker is on its edge, half out of it.
    constexpr float kEdgeBand = 150;
    /// A marker may cross the edge as the view swings up at the hall's start; it does not stay.
    constexpr int kMostOnTheEdge = 10;
    stage_play::Played played(kStage3, GetParam());
    ASSERT_TRUE(played.start());
    ASSERT_TRUE(played.playTo(int32_t(cave::kDripstoneArea))) << "the players never reach the hall";
    bool fell = false;
    g_pEnemyManager->damageWatch = [&fell](float, const HVZEnemyBase* enemy) {
        fell = fell || !enemy;
    };
    std::array<int, kSmallOnes> shown{};
    std::array<int, kSmallOnes> onTheEdge{};
    std::array<bool, kSmallOnes> standing{};
    standing.fill(true);
    int longestOnTheEdge = 0;
    int longestOrder = -1;
    int longestFrame = 0;
    int lastEnemySeen = -kTurnsBackFrames;
    bool cameUp = false;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        fell = false;
        ASSERT_TRUE(played.play()) << "the stage ended under the stalactites at frame " << frame;
        lastEnemySeen = cave_view::enemiesInView() > 0 ? frame : lastEnemySeen;
        if (!g_pOsoManager || g_pOsoManager->getOsoNum() < kStalactites) {
            if (cameUp) {
                break;
            }
            continue;
        }
        cameUp = true;
        bool anyStanding = false;
        for (int32_t order = 0; order < kSmallOnes; ++order) {
            const auto* piece =
                dynamic_cast<const HVZOso*>(_sIdManager::get(g_pOsoManager->getOsoTaskID(order)));
            const bool stands = piece && piece->iState == HVZOso::kStanding;
            anyStanding = anyStanding || stands;
            if (standing[order] && !stands && fell) {
                EXPECT_GE(shown[order], kShownFrames)
                    << "small stalactite " << order << " fell at frame " << frame
                    << " after its marker was in the picture for " << shown[order] << " frames";
            }
            standing[order] = stands;
            const HVZSightBase::SSight* marker = markerUp(order);
            if (!stands || !marker || piece->getSight(0)->isCollide()) {
                onTheEdge[order] = 0;
                continue;
            }
            shown[order] += isInThePicture(*marker) ? 1 : 0;
            const _sVector3d& at = marker->screenPos;
            const bool edge = at.z > 0 && at.x >= 0 && at.x < front::kScreenSize.x && at.y < 0 &&
                              at.y >= -kEdgeBand;
            onTheEdge[order] =
                edge && frame - lastEnemySeen > kTurnsBackFrames ? onTheEdge[order] + 1 : 0;
            if (onTheEdge[order] > longestOnTheEdge) {
                longestOnTheEdge = onTheEdge[order];
                longestOrder = order;
                longestFrame = frame;
            }
        }
        if (!anyStanding) {
            break;
        }
    }
    g_pEnemyManager->damageWatch = nullptr;
    ASSERT_TRUE(cameUp) << "the stalactites never came up";
    EXPECT_LE(longestOnTheEdge, kMostOnTheEdge)
        << "small stalactite " << longestOrder << "'s marker rode over the top of the picture, with"
        << " nothing else in it, for " << longestOnTheEdge << " frames to frame " << longestFrame;
}

INSTANTIATE_TEST_SUITE_P(Games, CaveStalactites, stage_play::kGames, stage_play::nameOf);
