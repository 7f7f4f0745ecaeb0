/*
 * Checks how a life takes hits, dies and drops its coins, with no stage around it. The tests arm a
 * life on the fixture's collision module, mark that module with `shoot`, and let `calc` turn the
 * mark into damage. Coins are counted by a static counter, so they are compared with a reading
 * taken earlier.
 */
#include "game/collision/no_model_module.h"
#include "game/object/physics/life.h"
#include "game/object/prop/coin.h"
#include "game/object/prop/prop_factory.h"
#include "tests/game/object/prop/fixtures.h"

#include <string>

namespace {

using namespace test;

class Life : public testing::Test, protected PropWorld {
protected:
    Life() { collision.init({.m_fRadius = 1}); }

    /// A life of `hp` that drops two coins when it dies.
    void arm(HvzObjModuleLife& life, float hp) {
        life.set(&collision, hp, "", HvzObjModuleLife::kNoCue, &place);
        life.setDeathOso(0, OBJOSOTYPE_COIN, 0, 2);
    }

    HVZCollisionNoModelModule collision;
    _sMatrix34 place = _sMatrix34::fromTranslation({0, 10, 0});
};

TEST_F(Life, TakesHitsAfterItsFirstMomentsAndDiesWhenItsPointsRunOut) {
    struct Case {
        float hp;
        float power;
        bool dies;
    };
    // 5 points less 4.9 leave about 0.1, so that life goes on; with -1 points even 1000 damage
    // does not end it.
    for (const Case c : {Case{5, 5, true}, Case{5, 4.9f, false}, Case{-1, 1000, false}}) {
        HvzObjModuleLife life;
        arm(life, c.hp);
        int calls = 0;
        // The shot is marked anew before each call; the limit of 100 ends the loop should no hit
        // be taken.
        for (; !life.bHit && calls < 100; ++calls) {
            shoot(collision, {}, c.power);
            life.calc();
        }
        // 0.2 less twelve frames is still above 0 in float, so a thirteenth call is ignored too.
        EXPECT_EQ(calls, 14) << c.hp;
        EXPECT_TRUE(life.isDamage());
        EXPECT_EQ(life.isDeath(), c.dies) << c.hp << " " << c.power;
        EXPECT_EQ(life.bEnable, !c.dies);
    }
}

TEST_F(Life, BreaksOnceWhenItsObjectEndsAliveOrDead) {
    const int32_t before = TObjOsoCoin::s_iCount;
    {
        HvzObjModuleLife life;
        arm(life, 1);
        life.bCrashOnFinish = true;
        life.finish();
    }
    // Read after the block has closed, so a second drop from the destructor would be counted too.
    EXPECT_EQ(TObjOsoCoin::s_iCount - before, 2);
    {
        HvzObjModuleLife life;
        arm(life, 1);
        life.bCrashOnFinish = true;
        // With this time at 0 the very first `calc` takes the hit.
        life.fInvincibleTime = 0;
        shoot(collision, {});
        life.calc();
        ASSERT_TRUE(life.isDeath());
    }
    EXPECT_EQ(TObjOsoCoin::s_iCount - before, 4);

    HvzObjModuleLife life;
    life.setDeathOso(3, OBJOSOTYPE_COIN, 0, 1);
    EXPECT_EQ(life.spawns[0].iDeathOsoType, -1);
    life.szCrashEffect = std::string(100, 'e').c_str();
    EXPECT_EQ(std::string(life.szCrashEffect.c_str()), std::string(63, 'e'));
}

} // namespace
