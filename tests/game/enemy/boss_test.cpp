/*
 * Tests what a boss has beyond a common enemy: a timed sight that takes shots, a life meter that
 * trails behind, and the slots both of them occupy. A small boss counts its own callbacks, and the
 * tests shoot it through the cabinet's gun, damage it through the enemy manager or take it away,
 * then compare the counts.
 */
#include "game/enemy/boss.h"
#include "game/score/effect_bridge.h"
#include "tests/game/enemy/enemy_stage.h"

namespace {

using test::EnemyStage;

/// A boss of the sample's body with one timed sight above it.
class TEnemyTestBoss : public BossTask<TEnemyTestBoss> {
public:
    static constexpr int32_t kSightFrames = 120;
    // Three shots of 10 use this up, so the third one breaks the sight.
    static constexpr float kSightLife = 30;

    explicit TEnemyTestBoss(const _sMatrix34& matrix)
        : EnemyTask(kEnemyBossPlant),
          sightMatrix(matrix * _sMatrix34::fromTranslation({0, 40, 0})) {
        load(EnemySampleData, matrix);
        HVZEnemySightModule& sight = modules.sight;
        // The sight is handed the address of a member, which lives as long as the boss, unlike the
        // constructor's argument.
        sight.init(&sightMatrix, kSightFrames, 30, 1, true, HVZSightBase::kSightShowsLife);
        sight.setRadius(8);
        sight.initLife(kSightLife);
        sight.setON();
        modules.phase.setPhase(0);
    }

    _sMatrix34 sightMatrix;
    int hits = 0;
    int breaks = 0;
    int timeUps = 0;
    int phaseFrames = 0;

private:
    // The breaking shot counts in both numbers, so `hits` includes it.
    void hitSightFunc(int32_t /*sight*/, bool broken) override {
        ++hits;
        breaks += broken;
    }
    void beginSightTimeUpFunc() override { ++timeUps; }
    void calcPhaseFunc() override { ++phaseFrames; }
};

TEST_F(EnemyStage, ABossSightTakesTheShotsCountsThemIntoTheComboAndBreaks) {
    auto* boss = new TEnemyTestBoss(placeAt({0, 0, -120}));
    stage.runFrames(2);
    const _sVector3d* sight = &boss->getBossModules().sight.getSight(0)->position;
    const _sVector3d aim = EnemyView::project(*sight);
    stage.cabinet.aim(1, aim.x, aim.y);
    // One frame with the new aim before the trigger is pulled, so the first shot already goes at
    // the sight.
    stage.runFrames(1);
    stage.cabinet.setTrigger(1, true);
    ASSERT_TRUE(stage.runUntil([=] { return boss->breaks > 0; }, 100));
    stage.cabinet.setTrigger(1, false);

    EXPECT_EQ(boss->hits, 3) << "three shots of 10";
    EXPECT_EQ(g_pPlayer2->getComboCount(), 3);
    EXPECT_FALSE(boss->getBossModules().sight.isValid());
    EXPECT_EQ(boss->getLife(), boss->getLifeMax()) << "the body was not hit";
    EXPECT_GT(boss->phaseFrames, 0);
    // Runs a whole time limit further, by which time a sight still counting would have run out.
    stage.runFrames(TEnemyTestBoss::kSightFrames);
    EXPECT_EQ(boss->timeUps, 0) << "a broken sight does not run out";
}

TEST_F(EnemyStage, AnUnshotBossSightRunsOutAndABossDiesUnscoredWithItsMeter) {
    auto* boss = new TEnemyTestBoss(placeAt({0, 0, -120}));
    // The handle is kept because the boss may not be read once its task has ended.
    const TaskHandle task = boss->getTaskID();
    HVZEnemyBossModules& modules = boss->getBossModules();
    stage.runFrames(TEnemyTestBoss::kSightFrames + 2);
    EXPECT_EQ(boss->timeUps, 1);
    EXPECT_FALSE(modules.sight.isON());
    EXPECT_EQ(boss->hits, 0);

    // A quarter of the life goes: the meter shows 0.75 at once, while the trailing part is still
    // full after two frames and has caught up 45 frames later.
    gEnemyManager_damageEnemy(boss->getLifeMax() / 4, nullptr, 0);
    stage.runFrames(2);
    EXPECT_FLOAT_EQ(modules.lifeMeter.life, 0.75f * boss->getLifeMax());
    EXPECT_FLOAT_EQ(modules.lifeMeter.trailingLife, boss->getLifeMax()) << "it trails behind";
    stage.runFrames(45);
    EXPECT_FLOAT_EQ(modules.lifeMeter.trailingLife, modules.lifeMeter.life);

    // Full life as damage is more than the three quarters left, so this surely kills.
    gEnemyManager_damageEnemy(boss->getLifeMax(), nullptr, 0);
    stage.runFrames(1);
    EXPECT_TRUE(boss->isDead());
    EXPECT_EQ(g_pPlayer1->stagePoints + g_pPlayer2->stagePoints, 0);
    EXPECT_EQ(g_pEnemyManager->getDeathNum(), 1);
    ASSERT_TRUE(stage.runUntil([=] { return hasEnded(task); }, 700));
    EXPECT_TRUE(gEnemyManager_isNoEnemy());
}

TEST_F(EnemyStage, ABossTakenAwayGivesBackTheSlotsOfItsSightAndItsMeter) {
    stage.runFrames(2);
    // Slots that the stage itself uses are in this number, so the end is compared with it and not
    // with 0.
    const int32_t before = g_pFandrell->countTakenSlots();
    auto* boss = new TEnemyTestBoss(placeAt({0, 0, -120}));
    const TaskHandle task = boss->getTaskID();
    stage.runFrames(5);
    EXPECT_GT(g_pFandrell->countTakenSlots(), before);
    boss->setTerminate(true);
    stage.runFrames(2);
    ASSERT_TRUE(hasEnded(task));
    EXPECT_EQ(g_pFandrell->countTakenSlots(), before);
}

} // namespace
