/*
 * Runs short scenes on a test stage and checks what the enemy framework does with sequences,
 * damage, death, attack limits, missing data, placement, camera requests, timed sights and script
 * orders. A scene typically makes an enemy, hits it or changes a setting, steps the stage by a
 * number of frames and then reads the enemy's modules or the global manager. The small enemy
 * classes add just what their scenes need, such as an AI that keeps attacking or data whose model
 * is absent. Many expectations hinge on the exact number of frames run. Where an enemy's end is
 * awaited, its task handle is kept, because the pointer is no use once the task has ended.
 */
#include "game/enemy/enemy_manager.h"
#include "game/enemy/option_data.h"
#include "game/enemy/sight.h"
#include "game/enemy/spider/common_spider_clips.h"
#include "game/player/camera/auto_camera.h"
#include "game/player/vehicle.h"
#include "tests/game/enemy/enemy_stage.h"

#include <gmock/gmock.h>

namespace {

using test::EnemyStage;
using testing::ElementsAre;
using testing::HasSubstr;

using Sequence = TEnemySample::Sequence;

// Starting in the damage or the dead sequence only picks the animation. The enemy must still come
// back to waiting and be alive, which shows that death is decided by life and not by the sequence
// that plays.
TEST_F(EnemyStage, TheSampleStartsInTheSequenceOfItsOptionsAndFallsBackToWaiting) {
    const struct {
        int32_t sequence; ///< -1: no options.
        Sequence first;
    } cases[] = {{-1, TEnemySample::kWait},
                 {TEnemySample::kDamage, TEnemySample::kDamage},
                 {TEnemySample::kDead, TEnemySample::kDead}};
    for (const auto& start : cases) {
        HVZEnemyOptionData options;
        options.setSequenceSetType(HVZEnemyOptionData::SEQSETTYPE_GIVEN);
        options.setSequenceParam(start.sequence);
        HVZEnemyBase* enemy =
            new_EnemySample(placeAt({0, 0, -100}), start.sequence < 0 ? nullptr : &options);
        const HVZEnemySOModule& so = enemy->getModules().so;
        EXPECT_EQ(so.getCurrentSequence(), start.first) << start.sequence;
        ASSERT_TRUE(
            stage.runUntil([&] { return so.getCurrentSequence() == TEnemySample::kWait; }, 300))
            << start.sequence;
        EXPECT_TRUE(enemy->isAlive()) << start.sequence;
        // The enemy is removed, and two frames are run, before the next case places its own at the
        // same spot.
        enemy->setTerminate(true);
        stage.runFrames(2);
    }
}

// The enemy begins with 100 life. The hits of 10 and 15 fall between two frames and are taken as
// one: 75 is left, and the last damage reads 25, not 15. A later hit of exactly 75 leaves 0, which
// already counts as death.
TEST_F(EnemyStage, HitsBetweenTwoFramesAreTakenTogetherAndExactlyAllTheLifeKills) {
    HVZEnemyBase* enemy = spawn({0, 0, -100});
    stage.runFrames(2);
    // Without a position the hit lands wherever the enemy stands. With one the distance matters,
    // so the hit around the origin further down misses an enemy that stands 100 away.
    gEnemyManager_damageEnemy(10, nullptr, 0);
    gEnemyManager_damageEnemy(15, enemy->getCenterPos(), 1);
    stage.runFrames(1);
    EXPECT_EQ(enemy->getLife(), 75);
    EXPECT_EQ(enemy->getModules().life.getLastDamage(), 25);
    EXPECT_EQ(enemy->getModules().so.getCurrentSequence(), TEnemySample::kDamage);
    gEnemyManager_damageEnemy(10, &_sVector3d::zero, 1); // out of reach
    stage.runFrames(10);
    EXPECT_EQ(enemy->getLife(), 75);

    gEnemyManager_damageEnemy(75, nullptr, 0);
    stage.runFrames(1);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->getLife(), 0);
    EXPECT_EQ(enemy->getModules().so.getCurrentSequence(), TEnemySample::kDead);
    // A dead enemy leaves the count of the living at once, but is still in the full count while
    // its death plays out.
    EXPECT_EQ(gEnemyManager_getEnemyNumAlive(), 0);
    EXPECT_EQ(gEnemyManager_getEnemyNumAll(kEnemySample), 1);
}

TEST_F(EnemyStage, EverySequenceSetsItsOwnSpeedAndABigBodyWalksSlower) {
    g_pEnemyManager->scale = {2, 2, 2};
    HVZEnemyBase* enemy = spawn({0, 0, -100});
    HVZEnemySOModule& so = enemy->getModules().so;
    stage.runFrames(2);
    EXPECT_FLOAT_EQ(so.getFrameSpeed(), 0.5f) << "a normal sequence";
    // A speed set from outside holds only as long as the sequence does. The 3 survives the next
    // frame, then the change to the damage sequence replaces it with 1, and the return to waiting
    // gives 0.5 again, which is the normal speed of 1 divided by the scale of 2.
    so.setFrameSpeed(3);
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(so.getFrameSpeed(), 3);

    gEnemyManager_damageEnemy(10, nullptr, 0);
    stage.runFrames(1);
    ASSERT_EQ(so.getCurrentSequence(), TEnemySample::kDamage);
    EXPECT_FLOAT_EQ(so.getFrameSpeed(), 1) << "a damage sequence";
    ASSERT_TRUE(stage.runUntil([&] { return so.getCurrentSequence() == TEnemySample::kWait; }));
    EXPECT_FLOAT_EQ(so.getFrameSpeed(), 0.5f);
}

/// Approaches and attacks whenever it is let, keeping a waiting place meanwhile; it never hits.
class TEnemyCrowder : public EnemyTask<TEnemyCrowder> {
public:
    static constexpr int32_t kAttackFrames = 45;

    explicit TEnemyCrowder(const _sMatrix34& matrix) : EnemyTask(kEnemySample) {
        load(EnemySampleData, matrix);
        place_ = gEnemyManager_reserveAttackPosition(this);
    }

    // Shared by the whole crowd and kept between rounds, so the test sets it to 0 before each
    // limit.
    static inline int attacksBegun = 0;

private:
    // An attack has two stages, each with its own permission from the manager: first the approach,
    // then the attack itself. Both are given up together after kAttackFrames, and the same enemy
    // can ask for the approach again in the next frame.
    void ebProcessAIFunc() override {
        HVZEnemyAttackModule& attack = modules.attack;
        // A dead enemy returns here without ending its attack, even if it holds a slot. The counts
        // that the test expects to be 0 at the end therefore cannot come from this method.
        if (!isAlive()) {
            return;
        }
        if (!attack.isToAttack() && gEnemyManager_canToAttack(this)) {
            attack.beginToAttack();
        }
        // Ending and beginning are branches of one choice, so an enemy never begins a new attack
        // in the frame in which it ends one.
        if (attack.isInAttack() && attack.getAttackFrames() >= kAttackFrames) {
            attack.endAttack();
            attack.endToAttack();
        } else if (!attack.isInAttack() && gEnemyManager_canInAttack(this)) {
            attack.beginAttack();
            ++attacksBegun;
        }
    }

    // The waiting place reserved in the constructor. This class does not release it, yet the test
    // expects no reservations once the crowd has gone.
    int32_t place_;
};

// Runs the same crowd of eight under a limit of 1 and of 3. The highest number of attackers seen
// after any frame must equal the limit, which proves both that it is never exceeded and that it is
// used in full.
TEST_F(EnemyStage, ACrowdNeverExceedsTheAttackLimitAndGivesEverythingBackWhenItEnds) {
    for (const int32_t limit : {1, 3}) {
        HVZEnemyBase::s_iMaxInAttackNumCurrent = limit;
        TEnemyCrowder::attacksBegun = 0;
        std::vector<TaskHandle> crowd;
        crowd.reserve(8);
        for (int32_t i = 0; i < 8; ++i) {
            crowd.push_back(
                (new TEnemyCrowder(placeAt({float(i - 4) * 20, 0, -120})))->getTaskID());
        }
        int32_t most = 0;
        for (int frame = 0; frame < 600; ++frame) {
            stage.runFrames(1);
            most = std::max(most, HVZEnemyBase::getInAttackNum());
        }
        EXPECT_EQ(most, limit);
        // With a limit of 1 and attacks of 45 frames, 600 frames have room for about 13 attacks,
        // so more than 8 is reached only if a freed slot is soon taken again.
        EXPECT_GT(TEnemyCrowder::attacksBegun, 8) << "every one gets its turn";
        EXPECT_EQ(gEnemyManager_checkReserveAttackPosition(), 8);

        // Half of them die, the others are taken away, in whatever state they are.
        for (size_t i = 0; i < crowd.size(); ++i) {
            // The enemy is looked up again by its handle. Odd indices are then removed outright
            // and even ones die of 1000 damage, so both ways of leaving have to give back slots
            // and reservations.
            auto* enemy = _sIdManager::getAs<HVZEnemyBase>(crowd[i]);
            if (i % 2) {
                enemy->setTerminate(true);
            } else {
                enemy->getModules().life.addDamage(1000, {});
            }
        }
        EXPECT_TRUE(stage.runUntil([] { return gEnemyManager_isNoEnemy(); }, 900));
        EXPECT_EQ(HVZEnemyBase::getInAttackNum(), 0);
        EXPECT_EQ(HVZEnemyAttackModule::getToAttackNum(), 0);
        EXPECT_EQ(gEnemyManager_checkReserveAttackPosition(), 0);
    }
    // Two rounds of eight: in each, four die of damage and four are terminated, and all 16 are
    // counted.
    EXPECT_EQ(g_pEnemyManager->getDeathNum(), 16) << "one that is taken away counts as dead";
    EXPECT_EQ(g_pPlayer1->getLife(), acpPlayer::kFullLife);
}

/// Counts the frames in which its AI runs after its death.
class TEnemyShortLived : public EnemyTask<TEnemyShortLived> {
public:
    explicit TEnemyShortLived(const _sMatrix34& matrix) : EnemyTask(kEnemySample) {
        load(EnemySampleData, matrix);
        // No delay between death and removal, so the test can count the single frame that is left
        // to the AI.
        modules.life.deathDelay = 0;
    }

    int framesDead = 0;
    bool terminated = false;

private:
    // Adds 1 in a frame in which the enemy is dead and 0 otherwise.
    void ebProcessAIFunc() override { framesDead += isDead(); }
    void beginTerminateFunc() override { terminated = true; }
};

// The frame that takes the damage still runs the AI once with the enemy dead, and termination has
// not begun. The next frame ends the task, so from there on only the handle may be used.
TEST_F(EnemyStage, WithoutADeathDelayTheAIStillSeesTheDeathAndTheTaskEndsTheFrameAfter) {
    auto* enemy = new TEnemyShortLived(placeAt({0, 0, -100}));
    const TaskHandle task = enemy->getTaskID();
    stage.runFrames(2);
    enemy->getModules().life.addDamage(1000, {});
    stage.runFrames(1);
    ASSERT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->framesDead, 1);
    EXPECT_FALSE(enemy->terminated);
    stage.runFrames(1);
    EXPECT_TRUE(hasEnded(task));
}

// The last two cases lie just outside the range of kinds, -1 below it and kEnemyKindCount, which
// is 31, above it. Both are named unknown in the message. The console is cleared for each case so
// that one line means this call and no earlier one.
TEST_F(EnemyStage, KindsWithoutAnEnemyAreRefusedWithAConsoleLine) {
    const struct {
        int32_t kind;
        const char* line;
    } cases[] = {{kEnemyBossButterfly, "cannot createEnemy [bossBtfly(20)]"},
                 {kEnemyBossFrog, "cannot createEnemy [bossFrog(21)]"},
                 {kEnemyBossSpider, "cannot createEnemy [bossSpider(22)]"},
                 {kEnemyBossMantis, "cannot createEnemy [boss_mantis(23)]"},
                 {kEnemySeed, "cannot createEnemy [seed(11)]"},
                 {kEnemyButterflyMini, "cannot createEnemy [btfly_mini(0)]"},
                 {-1, "cannot createEnemy [unknown(-1)]"},
                 {kEnemyKindCount, "cannot createEnemy [unknown(31)]"}};
    for (const auto& refused : cases) {
        g_dbgConsole.clear();
        EXPECT_EQ(g_pEnemyManager->createEnemy(refused.kind, placeAt({0, 0, -100}), nullptr),
                  nullptr);
        EXPECT_EQ(countErrors(refused.line), 1) << refused.kind;
    }
    EXPECT_TRUE(gEnemyManager_isNoEnemy());
}

/// An enemy whose data the banks lack.
const EnemyData kLostData = {
    .kind = kEnemySample,
    .model = "nowhere_to_be_found.zfo",
    .sequences = EnemySampleData.sequences,
    .animations = EnemySampleData.animations,
    .collisions = EnemySampleData.collisions,
};

// Uses kLostData, whose model file does not exist, and lets the test choose whether the enemy
// leaves or carries on.
class TEnemyLost : public EnemyTask<TEnemyLost> {
public:
    TEnemyLost(const _sMatrix34& matrix, bool goesOn) : EnemyTask(kEnemySample) {
        // Set before load, because load is where the missing model is noticed: the test finds the
        // file reported right after construction, before any frame has run.
        modules.so.goesOnWithoutModel = goesOn;
        load(kLostData, matrix);
    }
};

TEST_F(EnemyStage, AnEnemyWithoutItsModelIsReportedOnceAndLeavesSoThatTheStageGoesOn) {
    g_dbgConsole.clear();
    const TaskHandle task = (new TEnemyLost(placeAt({0, 0, -100}), false))->getTaskID();
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), ElementsAre("nowhere_to_be_found.zfo"));
    // The enemy does not vanish at once. It is still there after 60 frames and has to be gone
    // within 600 more, so a stage that waits for its enemies is not held up for good.
    stage.runFrames(60);
    EXPECT_FALSE(hasEnded(task));
    EXPECT_TRUE(stage.runUntil([=] { return hasEnded(task); }, 600));
    EXPECT_TRUE(gEnemyManager_isNoEnemy());
}

TEST_F(EnemyStage, AnEnemyThatGoesOnWithoutItsModelStillActsAndDies) {
    auto* enemy = new TEnemyLost(placeAt({0, 0, -100}), true);
    const TaskHandle task = enemy->getTaskID();
    // Longer than the 660 frames within which the enemy without the flag must have ended, so
    // surviving them is the flag's doing.
    stage.runFrames(900);
    ASSERT_FALSE(hasEnded(task));
    EXPECT_TRUE(enemy->isAlive());
    enemy->getModules().life.addDamage(1000, {});
    stage.runFrames(1);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_TRUE(stage.runUntil([=] { return hasEnded(task); }, 700));
}

/// The sample's clips with its waiting clip missing from the banks.
const std::array<SAnimationTable, 59> kClipsWithoutWaiting = [] {
    // The sample's table is copied whole and then one entry is replaced. The copy needs the 59
    // places to be enough for the sample's clips, and a place beyond them stays empty.
    std::array<SAnimationTable, 59> clips{};
    std::copy(EnemySampleData.animations.begin(), EnemySampleData.animations.end(), clips.begin());
    clips[spider_clip::kWait01] = {"kw_spi_wait_nowhere.oxa"};
    return clips;
}();

const EnemyData kDataWithoutWaiting = {
    .kind = kEnemySample,
    .model = EnemySampleData.model,
    .sequences = EnemySampleData.sequences,
    .animations = kClipsWithoutWaiting,
    .collisions = EnemySampleData.collisions,
};

class TEnemyUnanimated : public EnemyTask<TEnemyUnanimated> {
public:
    explicit TEnemyUnanimated(const _sMatrix34& matrix) : EnemyTask(kEnemySample) {
        load(kDataWithoutWaiting, matrix);
    }
};

// A missing clip costs only itself. Its entry is null while other clips load, and the enemy can
// stay in the waiting sequence that lacks its clip, leave it when hit, and come back to it.
TEST_F(EnemyStage, AMissingClipIsReportedAndLeftEmptyWhileTheOthersPlay) {
    g_dbgConsole.clear();
    auto* enemy = new TEnemyUnanimated(placeAt({0, 0, -100}));
    EXPECT_EQ(countErrors("cannot find kw_spi_wait_nowhere.oxa(tt_spider_a.zfo)"), 1);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), ElementsAre("kw_spi_wait_nowhere.oxa"));
    const HVZEnemySOModule& so = enemy->getModules().so;
    EXPECT_EQ(so.getAnimation(spider_clip::kWait01), nullptr);
    EXPECT_NE(so.getAnimation(spider_clip::kWalk02M), nullptr);
    EXPECT_NE(so.getAnimation(spider_clip::kDamageP01), nullptr);
    stage.runFrames(30);
    EXPECT_EQ(so.getCurrentSequence(), TEnemySample::kWait);

    gEnemyManager_damageEnemy(10, nullptr, 0);
    stage.runFrames(1);
    EXPECT_EQ(so.getCurrentSequence(), TEnemySample::kDamage) << "its clip is there";
    EXPECT_TRUE(stage.runUntil([&] { return so.getCurrentSequence() == TEnemySample::kWait; }));
    stage.runFrames(30);
    EXPECT_TRUE(enemy->isAlive());
    EXPECT_EQ(enemy->getLife(), 90);
}

// An enemy made from a position alone is turned toward the ride about the vertical only. At offset
// (100, 30, 0) it faces (-1, 0, 0): the height of 30 is ignored and its up axis stays vertical.
// Straight above or below the ride no horizontal direction is left, so it keeps facing +Z and a
// console line is written.
TEST_F(EnemyStage, AnEnemyPlacedByPositionFacesTheRideUnlessItIsStraightAboveIt) {
    const _sVector3d ride = g_pVehicle->getPos();
    const struct {
        _sVector3d offset;
        _sVector3d front; ///< Zero: unrotated, with a console line.
    } cases[] = {
        {{0, 0, -100}, {0, 0, 1}}, {{100, 30, 0}, {-1, 0, 0}}, {{0, 50, 0}, {}}, {{0, -50, 0}, {}}};
    for (const auto& placed : cases) {
        g_dbgConsole.clear();
        const _sVector3d position = ride + placed.offset;
        HVZEnemyBase* enemy = new_EnemySample(position, nullptr);
        const _sMatrix34& world = enemy->getModules().so.getWorldMatrix();
        EXPECT_NEAR(distance(world.translation(), position), 0, 1e-3f) << "used unchanged";
        const bool unrotated = placed.front.lengthSquared() == 0;
        EXPECT_EQ(countErrors("illegal matrix(getCreateMatrixFromPos)"), unrotated ? 1 : 0);
        const _sVector3d front = unrotated ? _sVector3d::unitPZ : placed.front;
        EXPECT_NEAR(distance(world.axisZ().normalized(), front), 0, 1e-4f) << placed.offset.x;
        EXPECT_NEAR(distance(world.axisY().normalized(), _sVector3d::unitPY), 0, 1e-4f);
        enemy->setTerminate(true);
        stage.runFrames(2);
    }
}

TEST_F(EnemyStage, TheSampleAsksForTheCameraOnlyOnceItsPriorityIsRaised) {
    stage.runFrames(1);
    // What the stage itself already asks of the camera is measured first, so that the enemy's
    // request shows as exactly one more.
    const int32_t others = g_pAutoCamera->getPreviousCount();
    HVZEnemyBase* enemy = spawn({0, 0, -100});
    stage.runFrames(10);
    EXPECT_EQ(g_pAutoCamera->getPreviousCount(), others);
    enemy->getModules().camera.setPriority(1);
    stage.runFrames(2);
    EXPECT_EQ(g_pAutoCamera->getPreviousCount(), others + 1);
}

TEST_F(EnemyStage, ATimedSightCanStartAgainOrChangeItsTimesWithoutStarting) {
    _sMatrix34 matrix = placeAt({0, 20, -100});
    HVZSightTimeModule sights;
    sights.init(&matrix, 100, 30, 1, false, HVZSightBase::kSightShowsLife);
    sights.setON();
    for (int frame = 0; frame < 50; ++frame) {
        sights.calc();
    }
    // Changes the total without touching the counter. After 50 steps the new total of 60 needs
    // only 10 more, where the first total of 100 would have needed 50.
    sights.setTime(60, 10);
    EXPECT_EQ(sights.getCounter(), 50);
    EXPECT_EQ(sights.getTotalTime(), 60);
    for (int frame = 0; frame < 10; ++frame) {
        sights.calc();
    }
    EXPECT_TRUE(sights.isTimeUp());

    // Unlike setTime, this sets the counter back to 0, so the time is no longer up and takes the
    // full 20 steps again.
    sights.reinit(20, 5);
    EXPECT_EQ(sights.getCounter(), 0);
    EXPECT_FALSE(sights.isTimeUp());
    for (int frame = 0; frame < 20; ++frame) {
        sights.calc();
    }
    EXPECT_TRUE(sights.isTimeUp());
    EXPECT_EQ(sights.get_colli_nomodel_mod(0), nullptr) << "made without collision";
}

} // namespace

namespace {

// The script holds three bad orders: a kind of 40, which is beyond the last kind, a boss that
// cannot be created, and a command number that the sample does not know. Each is reported and
// passed over, so the sample after them still appears.
TEST(EnemyOrders, OrdersThatMakeNoSenseAreReportedAndTheScriptGoesOn) {
    test::SmallStage stage;
    test::SmallStage::Area field = stage.addArea("field");
    field.plan.script()
        .spawn({.kind = EnemyKind(40)})
        .spawn({.kind = kEnemyBossMantis, .offset = {0, 0, -100}})
        .enemyCommand(kEnemySample, 99)
        .spawn({.kind = kEnemySample, .offset = {0, 0, -100}})
        .waitUntilCleared()
        .speed(216, 0);
    stage.start(1);
    stage.runFrames(5);
    EXPECT_THAT(g_dbgConsole.getErrors(),
                testing::IsSupersetOf({HasSubstr("illegal order"),
                                       HasSubstr("cannot createEnemy [boss_mantis(23)]"),
                                       HasSubstr("illegal command 99 for kind 29")}));
    ASSERT_EQ(gEnemyManager_getEnemyNumAll(), 1);
    EXPECT_EQ(gEnemyManager_getEnemy(kEnemySample)->getKind(), kEnemySample);
    stage.runFrames(30);
    // The order that sets the speed comes after waitUntilCleared, so the ride stays at frame 0
    // while the sample lives and moves only once it has been killed.
    EXPECT_EQ(g_pVehicle->getFrame(), 0);
    gEnemyManager_killEnemyAll();
    EXPECT_TRUE(stage.runUntil([] { return g_pVehicle->getFrame() > 0; }, 600));
}

} // namespace
