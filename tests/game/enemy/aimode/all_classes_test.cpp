/*
 * Runs the dragonfly, small fish, leech and rolling bug classes together with a sphere, and checks
 * that each class's static attack count matches the members that hold a slot. play() drives a
 * whole run from one seed and returns an Outcome, so two runs can be compared as plain values. The
 * slot counts are static and outlive a stage, so a run ends its enemies and lets frames pass
 * before it looks for leftovers. The second test writes leftover slot values by hand and checks
 * when a newcomer resets them.
 */
#include "content/kit/modelling.h"
#include "game/collision/collision_type.h"
#include "game/enemy/aimode/enemy_dango.h"
#include "game/enemy/aimode/enemy_dragonfly.h"
#include "game/enemy/aimode/enemy_fish_micro.h"
#include "game/enemy/aimode/enemy_leech.h"
#include "game/enemy/aimode/enemy_sphere.h"
#include "game/enemy/enemy_manager.h"
#include "game/enemy/enemy_registry.h"
#include "game/object/physics/body_registry.h"
#include "game/player/player.h"
#include "tests/support/small_stage.h"

#include <random>

#include <gtest/gtest.h>

namespace {

/// Counts the members of a class that hold an attack slot.
template <class T>
int32_t holders() {
    int32_t count = 0;
    // The walk runs from the newest member back to null, so a class without members gives 0.
    for (const T* member = T::last(); member; member = member->older())
        count += member->holdsAttackSlot;
    return count;
}

// Equality compares the floats exactly, with no tolerance. A NaN among the positions would make a
// run unequal even to itself, so the test looks at `finite` before it compares.
struct Outcome {
    std::vector<float> positions; ///< Of every live enemy, every 30 frames.
    bool finite = true;
    bool slotsAgree = true;
    bool operator==(const Outcome&) const = default;
};

/// Every class at once over a lake, with shots and removals drawn by `seed`.
Outcome play(uint32_t seed) {
    test::SmallStage stage;
    stage.addArea("lake").set.land(kit::box({600, 0.2f, 500}).moved({0, 3.9f, -200}),
                                   colli::kWater | colli::kWaterSurface);
    // Twelve seconds of attacks would wear the players down, so their life is topped up as the
    // frames run. A side may have no player, hence the null check.
    stage.everyFrame = [] {
        for (const Side side : kSides) {
            if (acpPlayer* player = playerOf(side))
                player->plusLife(acpPlayer::kFullLife);
        }
    };
    stage.start(2);
    stage.runFrames(70);
    // Seeded after the start-up frames, so numbers drawn during those do not shift the run. The
    // test's own dice are a separate generator: choosing a target takes nothing from the game's
    // sequence.
    _sRandom::initRandMT(seed);
    std::mt19937 dice(seed);

    const auto order = [](EnemyKind kind, int32_t count, int32_t variety, float value = 0) {
        enemyKindEntry(kind).spawn({.kind = kind,
                                    .count = count,
                                    .offset = {0, 0, -60},
                                    .variety = variety,
                                    .value = value});
    };
    order(kEnemyDragonfly, 3, 0);
    order(kEnemyFishMicro, 8, 0, 3);
    order(kEnemyLeech, 3, 4);
    order(kEnemyDango, 2, 0);
    spawnEnemy({.kind = kEnemySphere, .offset = {0, 0, -60}}, 0);

    Outcome outcome;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const std::vector<HVZEnemyBase*>& enemies = gEnemyManager_getEnemyBasePtr();
        // The emptiness check comes first, so no roll is spent and no remainder by zero is taken
        // once the enemies are gone. About one frame in 20 acts, some 36 of the 720; a quarter of
        // those remove the target outright and the rest deal 0 to 11 damage.
        if (!enemies.empty() && dice() % 20 == 0) {
            HVZEnemyBase* target = enemies[dice() % enemies.size()];
            if (dice() % 4 == 0)
                target->setTerminate(true);
            else
                gEnemyManager_damageEnemy(float(dice() % 12), target->getCenterPos(), 4);
        }
        stage.runFrames(1);
        for (const HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr()) {
            const _sVector3d at = enemy->getPosition();
            outcome.finite &= at.isFinite();
            if (frame % 30 == 0)
                outcome.positions.insert(outcome.positions.end(), {at.x, at.y, at.z});
        }
        // Compared after each frame and gathered with &=, so a count that drifts for a single
        // frame and then recovers still fails the run.
        outcome.slotsAgree &= TEnemyDragonfly::s_iAttackNum == holders<TEnemyDragonfly>() &&
                              TEnemyFishMicro::s_iAttackNum == holders<TEnemyFishMicro>() &&
                              TEnemyLeech::s_iAttackNum == holders<TEnemyLeech>() &&
                              TEnemyDango::s_iAttackNum == holders<TEnemyDango>();
    }
    for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr())
        enemy->setTerminate(true);
    stage.runFrames(3);

    // Nothing of them is left behind.
    EXPECT_TRUE(gEnemyManager_isNoEnemy());
    EXPECT_EQ(TEnemyDragonfly::last(), nullptr);
    EXPECT_EQ(TEnemyFishMicro::last(), nullptr);
    EXPECT_EQ(TEnemyLeech::last(), nullptr);
    EXPECT_EQ(TEnemyDango::last(), nullptr);
    EXPECT_EQ(TEnemyDragonfly::s_iAttackNum + TEnemyFishMicro::s_iAttackNum +
                  TEnemyLeech::s_iAttackNum + TEnemyDango::s_iAttackNum,
              0);
    EXPECT_EQ(HVZEnemyAttackModule::getInAttackNum(), 0);
    EXPECT_EQ(THvzObjModulePhysicsCoreTerminal::getCount(), 0);
    return outcome;
}

TEST(AiModeEnemies, AllClassesUnderFireKeepTheirSlotsStraightAndASeedRepeatsExactly) {
    const Outcome first = play(7);
    EXPECT_TRUE(first.finite);
    EXPECT_TRUE(first.slotsAgree);
    // Positions are taken on 24 of the 720 frames, three floats an enemy. More than 100 floats
    // needs at least 34 such readings, so a nearly empty run cannot pass as a repeat.
    EXPECT_GT(first.positions.size(), 100u);
    // The second run starts from the statics that the first one left, so state that leaks from run
    // to run shows up here as well.
    EXPECT_EQ(play(7), first);
}

/// Makes members of `kind` with leftover slots standing, full and waiting, before the last one:
/// the last clears them only when it is the one member alive.
template <class T>
void expectLeftoverSlotsClearedByALoneNewcomer(EnemyKind kind, int32_t variety) {
    const struct {
        int32_t before; ///< Members alive before the newcomer.
        bool cleared;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    test::SmallStage stage;
    stage.start(2);
    stage.runFrames(70);
    for (const auto& c : cases) {
        const auto make = [&] {
            enemyKindEntry(kind).spawn({.kind = kind, .offset = {0, 0, -60}, .variety = variety});
        };
        for (int32_t i = 0; i < c.before; ++i)
            make();
        ASSERT_EQ(gEnemyManager_getEnemyNumAlive(kind, kAnyEnemyGroup), c.before);
        // Written after the older members are made and before the newcomer, with no frame in
        // between, so only the making of the newcomer can change the values.
        T::s_iAttackNum = T::s_iAttackNumMax;
        T::s_fAttackWaitTimer = 5;
        make();
        EXPECT_EQ(T::s_iAttackNum, c.cleared ? 0 : T::s_iAttackNumMax) << kind << " " << c.before;
        EXPECT_EQ(T::s_fAttackWaitTimer, c.cleared ? 0 : 5) << kind << " " << c.before;
        // With older members alive the count still stands at its maximum although nobody took a
        // slot. It is reset before the frames that end the members.
        T::resetAttackSlots();
        for (HVZEnemyBase* enemy : gEnemyManager_getEnemyBasePtr())
            enemy->setTerminate(true);
        stage.runFrames(3);
        ASSERT_TRUE(gEnemyManager_isNoEnemy());
    }
}

TEST(AiModeEnemies, ANewRollingBugOrLeechAloneOfItsKindClearsTheSlotsOfAnEarlierWave) {
    expectLeftoverSlotsClearedByALoneNewcomer<TEnemyDango>(kEnemyDango, 0);
    // Both kinds are made as TEnemyDango and so share one set of slots.
    expectLeftoverSlotsClearedByALoneNewcomer<TEnemyDango>(kEnemyDangoWhite, 2);
    expectLeftoverSlotsClearedByALoneNewcomer<TEnemyLeech>(kEnemyLeech, 0);
}

} // namespace
