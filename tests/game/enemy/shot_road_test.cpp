// A shot from the cabinet's gun to the enemy's death, and an enemy's blow to the players' life, all
// through the game's own players, shots, collision, score and effects.

#include "game/core/game_param.h"
#include "game/enemy/enemy_manager.h"
#include "game/score/effect_bridge.h"
#include "tests/game/enemy/enemy_stage.h"

#include <algorithm>

namespace {

using test::EnemyStage;

/// Effects that end with the enemy's task, which is what its death effect does.
int effectsOwnedBy(TaskHandle task) {
    return int(std::count_if(
        g_pFandrell->slots.begin(), g_pFandrell->slots.end(), [=](const SEffectSlot& slot) {
            return slot.ownerCheck && slot.ownerId == task && slot.holdsEffect();
        }));
}

/// The sample's model and tables as a common spider, whose hits count into the shooter's combo.
class TEnemyTarget : public EnemyTask<TEnemyTarget> {
public:
    explicit TEnemyTarget(const _sMatrix34& matrix) : EnemyTask(kEnemySpider) {
        load(EnemySampleData, matrix);
    }
};

TEST_F(EnemyStage, AShotFromTheGunHurtsTheEnemyNextFrameAndItsDeathIsScoredShownAndCleared) {
    HVZEnemyBase* enemy = new TEnemyTarget(placeAt({0, 0, -100}));
    const TaskHandle task = enemy->getTaskID();
    stage.runFrames(2);
    const _sVector3d sight = EnemyView::project(*enemy->getCenterPos());
    stage.cabinet.aim(0, sight.x, sight.y);
    stage.runFrames(1);
    const int32_t pointsBefore = g_pPlayer1->stagePoints;

    stage.cabinet.setTrigger(0, true);
    ASSERT_TRUE(stage.runUntil([] { return g_pPlayer1->getComboCount() > 0; }, 60));
    // The shot is gathered at once, and the life module takes it in the enemy's next frame.
    EXPECT_EQ(enemy->getLife(), enemy->getLifeMax());
    EXPECT_EQ(enemy->getHitShapes()->m_iHitPlayer, kSide1P);
    stage.runFrames(1);
    EXPECT_LT(enemy->getLife(), enemy->getLifeMax());
    EXPECT_EQ(enemy->getModules().so.getCurrentSequence(), TEnemySample::kDamage);

    ASSERT_TRUE(stage.runUntil([=] { return enemy->isDead(); }, 600));
    stage.cabinet.setTrigger(0, false);
    EXPECT_EQ(enemy->getLife(), 0);
    EXPECT_GT(g_pPlayer1->getComboCount(), 1);
    EXPECT_EQ(g_pPlayer1->stagePoints - pointsBefore, HVZEnemyParamTbl[kEnemySpider].score);
    EXPECT_EQ(g_pEnemyManager->getDeathNum(), 1);
    EXPECT_FALSE(enemy->getHitShapes()->m_bEnable);
    EXPECT_EQ(effectsOwnedBy(task), 1);
    stage.runFrames(1);
    EXPECT_EQ(enemy->getModules().so.getCurrentSequence(), TEnemySample::kDead);

    // The death sequence, then the fade.
    ASSERT_TRUE(stage.runUntil([=] { return hasEnded(task); }, 600));
    EXPECT_TRUE(gEnemyManager_isNoEnemy());
    EXPECT_EQ(effectsOwnedBy(task), 0);
    EXPECT_EQ(g_pEnemyManager->getDeathNum(), 1);
    EXPECT_EQ(g_pPlayer2->stagePoints, 0);
    EXPECT_EQ(g_pPlayer1->getLife(), acpPlayer::kFullLife);
}

TEST_F(EnemyStage, AnUnshotEnemyHurtsThePlayerOnWhoseSideOfTheScreenItStrikesOnce) {
    const struct {
        const char* where;
        float across;
        bool hurtsFirst;
        bool hurtsSecond;
    } cases[] = {
        {"left", -60, true, false},
        {"right", 60, false, true},
        {"middle", 0, true, true},
    };
    for (const auto& blow : cases) {
        HVZEnemyBase* enemy = spawn({blow.across, 0, -120});
        ASSERT_NE(enemy, nullptr) << blow.where;
        stage.runFrames(2);
        const float lives[] = {g_pPlayer1->getLife(), g_pPlayer2->getLife()};
        HVZEnemyAttackModule& attack = enemy->getModules().attack;
        ASSERT_TRUE(gEnemyManager_canInAttack(enemy)) << blow.where;
        attack.beginAttack();
        EXPECT_TRUE(attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                     HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD,
                                     *enemy->getCenterPos(), 0))
            << blow.where;
        EXPECT_FALSE(attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BITE,
                                      HVZEnemyAttackModule::ATTACK_POSTYPE_WORLD,
                                      *enemy->getCenterPos(), 0))
            << blow.where << ": an attack hits once";
        attack.endAttack();
        stage.runFrames(10);
        EXPECT_EQ(g_pPlayer1->getLife() < lives[0], blow.hurtsFirst) << blow.where;
        EXPECT_EQ(g_pPlayer2->getLife() < lives[1], blow.hurtsSecond) << blow.where;
        EXPECT_TRUE(enemy->isAlive()) << blow.where;
        enemy->setTerminate(true);
        stage.runFrames(120); // past the players' grace after a blow, and the attack interval
    }
}

TEST_F(EnemyStage, ABlowOnTheMiddleHurtsTheOnlyPlayerInPlayWhole) {
    g_pPlayer2->toOver();
    stage.runFrames(2);
    HVZEnemyBase* enemy = spawn({0, 0, -120});
    ASSERT_NE(enemy, nullptr);
    stage.runFrames(2);
    const float before = g_pPlayer1->getLife();
    // A fresh attack module allows one hit without a begun attack.
    EXPECT_TRUE(enemy->getModules().attack.hitAttack(HVZEnemyAttackModule::ATTACK_TYPE_BLOW,
                                                     HVZEnemyAttackModule::ATTACK_POSTYPE_CENTER,
                                                     {}, 0));
    stage.runFrames(10);
    const float full = HVZEnemyParamTbl[kEnemySample].attackDamage;
    EXPECT_FLOAT_EQ(before - g_pPlayer1->getLife(), full * g_GameParam.getPlayerDamageRate());
}

} // namespace
