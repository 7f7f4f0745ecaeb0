#include "game/enemy/water/group_root.h"
#include "game/enemy/water/water_bug.h"
#include "tests/game/enemy/water/pond_stage.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

namespace {

using test::PondStage;
using Bug = TEnemyLethocerus;

constexpr int32_t kGroup = 4;

/// A bug of the group, surfacing round a point ahead of the ride on the pond, as a stage order
/// makes it.
Bug* makeBug(const _sVector3d& offset) {
    HVZEnemyBase::beginGroupID(kGroup);
    Bug::vpos = offset;
    Bug::enecon_id = 0;
    Bug::debug_flag = 0;
    Bug::app_side_now = 0;
    auto* bug = static_cast<Bug*>(new_EnemyLethocerus(offset, nullptr));
    HVZEnemyBase::endGroupID();
    return bug;
}

bool isAttackMode(int32_t mode) {
    return mode >= Bug::kCloseLunge && mode <= Bug::kSwimLunge;
}

TEST_F(PondStage, ABugMadeWithoutTheStageOrderSurfacesAtItsPlacementOnTheWater) {
    // How a bug first comes up is drawn at random. Bugs are made one after another until one has
    // come up to swim, the way in which a stage order's bug can be drawn toward the camera.
    bool swims = false;
    for (int made = 0; made < 24 && !swims; ++made) {
        auto* bug = static_cast<Bug*>(
            new_EnemyLethocerus(_sMatrix34::fromTranslation({70, 30, -150}), nullptr));
        ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70))
            << "a start-up delay of 0 to 63";
        const int32_t type = bug->getActionType();
        swims = type == Bug::kSwimType;
        EXPECT_NEAR(bug->getPosition().x, 70, 0.01f) << type;
        EXPECT_NEAR(bug->getPosition().z, -150, 0.01f) << type;
        EXPECT_NEAR(bug->getPosition().y, kSurface, 0.2f) << type;
        EXPECT_NEAR(bug->getWaterHeight(), kSurface, 0.2f) << type;
        EXPECT_EQ(bug->getMemberIndex(), 0);
        EXPECT_EQ(Bug::debug_flag, -1);
        const TaskHandle task = bug->getTaskID();
        bug->setTerminate(true);
        ASSERT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 10));
        stage.runFrames(1); // the group of the bug that has gone is given up
    }
    EXPECT_TRUE(swims) << "no bug came up to swim";
}

TEST_F(PondStage, EveryKindOfAttackStrikesOnceCostsTheBugAThirdOfItsLifeAndEndsItsAttack) {
    const struct {
        int32_t type;
        int32_t mode;
    } cases[] = {{Bug::kLeapType, Bug::kLeap},
                 {Bug::kSwimType, Bug::kSwimLunge},
                 {Bug::kCloseType, Bug::kCloseLunge}};
    for (const auto& c : cases) {
        blows.clear();
        // Near enough to the middle of the view that wherever around it the bug surfaces, it is
        // seen there.
        Bug* bug = makeBug({40, 0, -140});
        ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
        // A close lunge begins only where the bug is seen, which a bug that has just risen in
        // front of the camera may not be.
        bug->reinit(Bug::kLeapType, 0);
        bug->reinit(c.type, 0);
        EXPECT_EQ(bug->getActionType(), c.type);
        ASSERT_TRUE(stage.runUntil([&] { return bug->getAIMode() == c.mode; }, 600)) << c.type;
        EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 1);
        const float life = bug->getLife();
        ASSERT_TRUE(stage.runUntil([&] { return !blows.empty(); }, 600)) << c.type;
        EXPECT_EQ(blows.size(), 1u);
        EXPECT_EQ(blows[0].damage, HVZEnemyParamTbl[kEnemyLethocerus].attackDamage);
        EXPECT_FLOAT_EQ(bug->getLife(), life * 0.7f) << c.type;
        ASSERT_TRUE(stage.runUntil([&] { return !isAttackMode(bug->getAIMode()); }, 600)) << c.type;
        stage.runFrames(2);
        if (bug->getNextActionType() != Bug::kCloseType && !isAttackMode(bug->getAIMode())) {
            EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0) << c.type;
        }
        EXPECT_EQ(blows.size(), 1u) << "one blow an attack";
        const TaskHandle task = bug->getTaskID();
        bug->setTerminate(true);
        stage.runFrames(2);
        EXPECT_TRUE(hasEnded(task));
        EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
    }
    EXPECT_EQ(group_root->get_group_member_num(kGroup, kEnemyLethocerus), 0);
}

TEST_F(PondStage, FourSuccessesOfTheGroupMakeTheLeapTwiceAsLong) {
    Bug* bug = makeBug({60, 0, -110});
    ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
    const int32_t successes[] = {0, 4, 9};
    std::vector<int32_t> frames;
    for (const int32_t count : successes) {
        group_root->set_attack_success_count(kGroup, kEnemyLethocerus, count);
        bug->reinit(Bug::kLeapType, 0);
        ASSERT_TRUE(stage.runUntil([&] { return bug->getAIMode() == Bug::kLeap; }, 600));
        frames.push_back(bug->getLungeFrames());
        bug->getModules().attack.endAttack();
    }
    EXPECT_EQ(frames[1], 2 * frames[0] / 1) << "the factor is 1 + 4 x 0.5, at most 2";
    EXPECT_EQ(frames[2], frames[1]);
}

// The landing clip holds its last frame: the bug retreats when it gets there, gives up the attack
// and takes half damage again, and surfaces elsewhere ten frames after the clip's length.
TEST_F(PondStage, ALeapEndsInARetreatWhenTheLandingReachesItsLastFrame) {
    Bug* bug = makeBug({60, 0, -110});
    ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
    bug->reinit(Bug::kLeapType, 0);
    ASSERT_TRUE(stage.runUntil([&] { return bug->getAIMode() == Bug::kLeap; }, 600));
    int32_t frame = 0;
    int32_t struckAt = -1;
    std::vector<int32_t> modes{Bug::kLeap};
    const HVZEnemySOModule& so = bug->getModules().so;
    float lastFrame = -1;
    float retreatFrame = -1;
    int32_t retreatedAt = -1;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            ++frame;
            if (struckAt < 0 && !blows.empty())
                struckAt = frame;
            const int32_t mode = bug->getAIMode();
            if (mode != modes.back()) {
                modes.push_back(mode);
                if (mode == Bug::kRetreat) {
                    lastFrame = so.getFrameCount() - 1;
                    retreatFrame = so.getCurrentFrame();
                    retreatedAt = frame;
                    EXPECT_EQ(so.getCurrentSequence(), Bug::kAttack02C);
                    if (bug->getNextActionType() != Bug::kCloseType) {
                        EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
                    }
                    const float life = bug->getLife();
                    gEnemyManager_damageEnemy(6, nullptr, 0);
                    stage.runFrames(1);
                    ++frame;
                    EXPECT_FLOAT_EQ(bug->getLife(), life - 3) << "half damage in the retreat";
                }
            }
            return mode == Bug::kLurk || mode == Bug::kCloseLunge;
        },
        600));
    EXPECT_THAT(modes, testing::ElementsAre(Bug::kLeap, Bug::kRetreat, testing::_));
    ASSERT_GE(struckAt, 0);
    EXPECT_EQ(retreatFrame, lastFrame);
    EXPECT_LT(retreatedAt, frame);
    // The timer counts from the strike's frame, 1 on it, and lets go at the last frame plus ten.
    EXPECT_EQ(float(frame - struckAt + 1), lastFrame + 10);
}

// After its landing a leaping bug sinks back to the bottom while it still holds the view. The view
// watches it down to the water where it went under and turns no lower: it had followed the bug on
// down, deep under the surface close in front of the players, and looked into the deck.
TEST_F(PondStage, TheViewWatchesASinkingBugNoDeeperThanTheWater) {
    Bug* bug = makeBug({60, kSurface, -110}); // level with the pond, so that it finds the water
    ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
    bug->reinit(Bug::kLeapType, 0);
    const HVZEnemySOModule& so = bug->getModules().so;
    ASSERT_TRUE(stage.runUntil([&] { return so.getCurrentSequence() == Bug::kAttack02C; }, 900));
    float deepest = 0;
    float lowestLook = 0; ///< The view's pitch below the way to where the bug went under, radians.
    ASSERT_TRUE(stage.runUntil(
        [&] {
            if (bug->getAIMode() != Bug::kLeap && bug->getAIMode() != Bug::kRetreat)
                return true;
            const _sVector3d at = bug->getPosition();
            deepest = std::min(deepest, at.y - kSurface);
            const _sMatrix34& view = gameCamera()->getWorldMatrix();
            const _sVector3d toWater = _sVector3d(at.x, kSurface, at.z) - view.translation();
            const _sVector3d ahead = view.axisZ() * -1.0f;
            const float pitch = std::atan2(ahead.y, ahead.horizontal().length());
            const float toWaterPitch = std::atan2(toWater.y, toWater.horizontal().length());
            lowestLook = std::min(lowestLook, pitch - toWaterPitch);
            return false;
        },
        600));
    ASSERT_LT(deepest, -10.0f) << "the bug does not sink";
    EXPECT_GT(lowestLook, -0.05f) << "radians below the water where the bug went under";
}

TEST_F(PondStage, ABugHitWhileLurkingAsAnotherAttacksRetreatsUnhurtAndComesBack) {
    Bug* attacker = makeBug({60, 0, -110});
    Bug* lurker = makeBug({120, 0, -160});
    ASSERT_TRUE(stage.runUntil([&] { return attacker->isRunning() && lurker->isRunning(); }, 70));
    lurker->reinit(Bug::kLeapType, 0);
    attacker->getModules().attack.beginAttack(); // holds the others back
    lurker->reinit(Bug::kCloseType, 0);
    EXPECT_THAT(lurker->getActionType(), testing::AnyOf(Bug::kLeapType, Bug::kSwimType))
        << "no close lunge while another attacks";
    lurker->reinit(Bug::kLeapType, 0);
    stage.runFrames(3);
    ASSERT_EQ(lurker->getAIMode(), Bug::kLurk);
    const float life = lurker->getLife();
    gEnemyManager_damageEnemy(6, lurker->getCenterPos(), 3);
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(lurker->getLife(), life - 3) << "half damage outside an attack";
    EXPECT_EQ(lurker->getAIMode(), Bug::kRetreat);
    EXPECT_TRUE(lurker->isNoDamageMode());
    stage.runFrames(2);
    EXPECT_EQ(lurker->getModules().so.getCurrentSequence(), Bug::kReturn02);
    EXPECT_FLOAT_EQ(lurker->getModules().so.getFrameSpeed(), 2);
    gEnemyManager_damageEnemy(6, lurker->getCenterPos(), 3);
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(lurker->getLife(), life - 3);
    ASSERT_TRUE(stage.runUntil([&] { return lurker->getAIMode() != Bug::kRetreat; }, 300));
    EXPECT_FALSE(lurker->isNoDamageMode());
    attacker->getModules().attack.endAttack();
}

TEST_F(PondStage, ADeadBugLeavesItsGroupAndEndsWithItsDeathSequence) {
    Bug* bug = makeBug({60, 0, -110});
    const TaskHandle task = bug->getTaskID();
    ASSERT_TRUE(stage.runUntil([&] { return bug->isRunning(); }, 70));
    stage.runFrames(2);
    gEnemyManager_damageEnemy(1000, nullptr, 0);
    stage.runFrames(1);
    ASSERT_TRUE(bug->isDead());
    EXPECT_EQ(bug->getAIMode(), Bug::kDead);
    EXPECT_EQ(bug->getMemberIndex(), -1);
    EXPECT_THAT(bug->getModules().so.getCurrentSequence(),
                testing::AllOf(testing::Ge(Bug::kDead01), testing::Le(Bug::kDead03)));
    EXPECT_TRUE(stage.runUntil([&] { return hasEnded(task); }, 120));
}

} // namespace
