#include "engine/math/scalar.h"
#include "game/enemy/enemy_base.h"
#include "game/enemy/enemy_kind.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_view.h"
#include "game/enemy/spider/spider_base.h"
#include "game/stage/stages/stage5/park_areas.h"
#include "tests/game/stage/stage_play.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <gtest/gtest.h>

namespace {

using stage_play::areaIndex;
using stage_play::kMostFrames;

constexpr int32_t kSquare = int32_t(park::kSquareArea);
/// The players hold their fire so long after they come into the square, as if they missed: the
/// first spiders are then still about when the second come out.
constexpr int kHeldFireFrames = 320;
/// The view rests a little below the horizon; following a spider that leaps at the players it may
/// look up some way, but not up into the sky over them.
constexpr float kMostPitchUpDegrees = 30;
/// A spider is sent on once it has walked at the players so many frames, at its pace.
constexpr int32_t kSettledFrames = 10;
/// A spider that walks to a point close beside it is there within a second; one that went round it
/// took up to five, and is given no more.
constexpr int kWayFrames = 60;
constexpr int kMostWayFrames = 300;
constexpr float kDeadly = 100000;

/// What the players saw of one spider of the square while it went for them.
struct Attack {
    int frames = 0;
    int shown = 0; ///< Frames in which its centre was in the picture.
};

/// How far up the view looks, in degrees; below the horizon is negative.
float pitchUpDegrees() {
    return std::asin(std::clamp(-gEnemyManager_getViewMatrixInv().axisZ().y, -1.0f, 1.0f)) /
           _sMath::PI * 180;
}

bool isAttacking(const TEnemySpiderBase& spider) {
    return spider.getAIMode() == TEnemySpiderBase::AI_ATTACK ||
           spider.getAIMode() == TEnemySpiderBase::AI_MISSILE;
}

class ParkVillageSpiders : public testing::TestWithParam<stage_play::Game> {};

// The spiders of the village's square come at the players where they can see and shoot them. Two
// of them were curled up and thrown at the players, a throw that rises a hundred units as it
// leaves: it left the top of the picture at once, and the view, which follows a spider at the
// players, tipped up after it into the sky and the trees for the rest of its flight, some 60
// degrees up; one that had crouched beside and behind the players came at them over their heads.
// The players hold their fire for the square's first seconds, so that the first spiders go for them
// in every game.
TEST_P(ParkVillageSpiders, AttackWhereThePlayersSeeThem) {
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kSquare));

    std::map<const HVZEnemyBase*, Attack> attacks;
    float steepest = -90;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kSquare; ++frame) {
        park.bot.act(park.game.cabinet);
        for (int side = 0; side < park.players && frame < kHeldFireFrames; ++side) {
            park.game.cabinet.setTrigger(side, false);
        }
        ASSERT_TRUE(park.game.runFrames(1));
        steepest = std::max(steepest, pitchUpDegrees());
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const auto* spider = dynamic_cast<const TEnemySpiderBase*>(enemy);
            if (!spider || enemy->getKind() != kEnemySpider5 || enemy->isDead() ||
                !enemy->isAlive() || !isAttacking(*spider)) {
                continue;
            }
            Attack& seen = attacks[enemy];
            ++seen.frames;
            seen.shown += EnemyView::isInScreen(enemy->getPosition(), 0) ? 1 : 0;
        }
    }
    ASSERT_GT(areaIndex(), kSquare) << "the players never came out of the square";
    EXPECT_LE(steepest, kMostPitchUpDegrees) << "the view looked up " << steepest << " degrees";
    int number = 0;
    for (const auto& [spider, seen] : attacks) {
        ++number;
        EXPECT_GE(seen.shown * 2, seen.frames)
            << "spider " << number << " was in the picture in " << seen.shown << " of the "
            << seen.frames << " frames in which it went for the players";
    }
}

/// How far from the players' eyes a place is, measured level.
float levelFromTheEye(const _sVector3d& at) {
    const _sVector3d to = at - gEnemyManager_getCamPos();
    return std::hypot(to.x, to.z);
}

/// One frame in which the players aim but do not shoot; false if the game stopped.
bool holdFire(stage_play::Played& park) {
    park.bot.act(park.game.cabinet);
    for (int side = 0; side < park.players; ++side) {
        park.game.cabinet.setTrigger(side, false);
    }
    return park.game.runFrames(1);
}

/// Every spider but `kept` falls dead: one that walks into another shoves it along.
void clearTheWay(const HVZEnemyBase* kept) {
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
        if (enemy != kept && enemy->getKind() == kEnemySpider5 && !enemy->isDead()) {
            enemy->getModules().life.addDamage(kDeadly, {});
        }
    }
}

// A spider of the square that is sent to a point close beside it, on the players' side and inside
// the bend that it walks at its pace with its turn at the most, turns to the point where it stands
// and walks to it. It walked on round the point, away from it and back, and the bend took it under
// the players' eyes, its legs over the picture, as the spiders that came out beside the players
// went round the point ahead of them that they were sent to.
TEST_P(ParkVillageSpiders, TurnWhereTheyStandToAPointThatTheyCannotMakeAtTheirPace) {
    /// The point lies so far to the spider's side, toward the players, and so far ahead of it.
    constexpr float kAside = 16;
    constexpr float kAhead = 4;
    /// Its step at the most, by which its first steps may take it farther from the point.
    constexpr float kStep = 4;
    stage_play::Played park(kStage5, GetParam());
    ASSERT_TRUE(park.start());
    ASSERT_TRUE(park.playTo(kSquare));

    TEnemySpiderBase* sent = nullptr;
    for (int frame = 0; frame < kMostFrames && areaIndex() == kSquare && !sent; ++frame) {
        ASSERT_TRUE(holdFire(park));
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            auto* spider = dynamic_cast<TEnemySpiderBase*>(enemy);
            if (spider && enemy->getKind() == kEnemySpider5 && spider->isInitialized() &&
                spider->getAIMode() == TEnemySpiderBase::AI_TO_ATTACK &&
                spider->getFramesInMode() > kSettledFrames &&
                enemy->getModules().move.isOnGround()) {
                sent = spider;
                break;
            }
        }
    }
    ASSERT_NE(sent, nullptr) << "no spider of the square went for the players";
    const HVZEnemySOModule& so = sent->getModules().so;
    const _sVector3d at = sent->getPosition();
    const float toTheEye = dot(gEnemyManager_getCamPos() - at, so.getVecLeft()) < 0 ? -1 : 1;
    const _sVector3d goal = at + so.getVecLeft() * (kAside * toTheEye) + so.getVecFront() * kAhead;
    sent->queueCommand({TEnemySpiderBase::SCommand::kGoTo, goal});
    clearTheWay(sent);
    ASSERT_TRUE(holdFire(park));
    ASSERT_EQ(sent->getAIMode(), TEnemySpiderBase::AI_MOVE_TO_TARGET);
    const float start = distance(at, goal);
    const float startFromTheEye = std::min(levelFromTheEye(at), levelFromTheEye(goal));
    float farthest = start;
    float nearestTheEye = startFromTheEye;
    int frames = 0;
    for (; frames < kMostWayFrames && sent->getAIMode() == TEnemySpiderBase::AI_MOVE_TO_TARGET;
         ++frames) {
        clearTheWay(sent);
        ASSERT_TRUE(holdFire(park));
        const auto& enemies = gEnemyManager_getEnemyBasePtr();
        ASSERT_NE(std::find(enemies.begin(), enemies.end(), sent), enemies.end())
            << "the spider was gone on its way";
        farthest = std::max(farthest, distance(sent->getPosition(), goal));
        nearestTheEye = std::min(nearestTheEye, levelFromTheEye(sent->getPosition()));
    }
    EXPECT_LT(frames, kWayFrames) << "frames on its way";
    EXPECT_LE(farthest, start + kStep) << "the farthest that it went from the point";
    EXPECT_GE(nearestTheEye, startFromTheEye - kStep)
        << "it came " << nearestTheEye
        << " from the players' eyes, measured level; it and its point lay " << startFromTheEye;
}

INSTANTIATE_TEST_SUITE_P(OneAndTwoPlayers, ParkVillageSpiders, stage_play::kGames,
                         stage_play::nameOf);

} // namespace
