/*
 * Builds props through `newObjOso` and checks the settings they get, the random numbers they use
 * up and what they do when shot. `PropWorld` seeds the game's generator before each test, and an
 * `Oracle` with the same seed repeats its numbers. The two must stay in step: one draw more or
 * less in the factory shifts every value expected after it.
 */
#include "game/object/prop/coin.h"
#include "game/object/prop/prop_motion.h"
#include "game/object/prop/prop_registry.h"
#include "game/object/prop/sphere_prop.h"
#include "game/object/prop/upright_prop.h"
#include "tests/game/object/prop/fixtures.h"

namespace {

using namespace test;

class PropFactory : public testing::Test, protected PropWorld {
protected:
    TObjSphere* sphere(eOBJOSOTYPE type, int32_t subType, TaskHandle attachID = kNoTask,
                       const _sMatrix34* parent = nullptr,
                       const _sMatrix34& place = _sMatrix34::unit) {
        // The cast gives null when nothing was built and also when the prop is of another class,
        // so callers check the result first.
        return dynamic_cast<TObjSphere*>(newObjOso(type, subType, place, parent, attachID));
    }
};

TEST_F(PropFactory, ARandomFruitTakesItsDrawsInOrderAndFliesOffForThirtySeconds) {
    Oracle oracle;
    for (int round = 0; round < 20; ++round) {
        // A subtype of -1 asks for a random one, which costs the first draw and lies between 0 and
        // 6.
        const int32_t subType = oracle.low16(7);
        TObjSphere* prop = sphere(OBJOSOTYPE_FRUIT, -1);
        ASSERT_NE(prop, nullptr);
        const float radius = subType == 4 ? 2 : subType == 5 ? 1.5f : 1;
        EXPECT_EQ(prop->body.fCollisionR, radius) << "subtype " << subType;
        // Each draw has a statement of its own, because C++ leaves the order in which arguments
        // are evaluated open. A draw of 0.25 gives a speed of 0.25 * 20 - 10 = -5.
        const float u1 = oracle.f32();
        const float u2 = oracle.f32();
        EXPECT_EQ(prop->body.vV, _sVector3d(u1 * 20 - 10, 30, u2 * 20 - 10));
        const float u3 = oracle.f32();
        const float u4 = oracle.f32();
        const float u5 = oracle.f32();
        EXPECT_EQ(prop->body.vW, _sVector3d(u3 * 2 - 1, u4 * 2 - 1, u5 * 2 - 1));
        // One draw spreads the rebound from 0.7 to 0.9; 0.5 gives 0.8.
        EXPECT_EQ(prop->body.fRebound, oracle.f32() * 0.2f + 0.7f);
        EXPECT_EQ(prop->lifeTimer, 30);
        // Subtype 4 breaks into three pieces; for the others the slot keeps its unset value of -1.
        EXPECT_EQ(prop->life.spawns[0].iDeathOsoNum, subType == 4 ? 3 : -1);
        EXPECT_EQ(prop->body.iCollisionMode, kCollideWaterAndSphere);
        EXPECT_TRUE(prop->body.collisionCheck.m_bCheckObject);
    }
}

TEST_F(PropFactory, BuildsNothingForTypesItDoesNotKnow) {
    Oracle oracle;
    struct Case {
        int32_t type;
        int32_t subType;
        bool typeMissing; ///< Also says that the prop is missing.
    };
    for (const Case& c : {Case{OBJOSOTYPE_NOCREATE, -1, false}, Case{OBJOSOTYPE_NONE, 2, true},
                          Case{13, -1, true}, Case{-3, 0, true}, Case{OBJOSOTYPE_FIRE, 3, true}}) {
        // Cleared for each case, so that the list holds the errors of this call alone.
        g_dbgConsole.clear();
        EXPECT_EQ(newObjOso(eOBJOSOTYPE(c.type), c.subType, _sMatrix34::unit, nullptr, kNoTask),
                  nullptr);
        std::vector<std::string> expected;
        if (c.typeMissing)
            expected.push_back("ERROR:EM:NO OSO Number " + std::to_string(c.type) + ", " +
                               std::to_string(c.subType));
        // The message shows the subtype as it was asked for, so -1 stays -1 although a random one
        // has been drawn.
        expected.push_back("ERROR:EM:NO CREATE OSO Number " + std::to_string(c.type) + ", " +
                           std::to_string(c.subType));
        EXPECT_EQ(g_dbgConsole.getErrors(), expected) << "type " << c.type;
        if (c.subType < 0)
            oracle.u32(); // One draw for the subtype, and no more.
    }
    // The next number matches only if the refused calls drew exactly as often as the oracle did.
    EXPECT_EQ(_sRandom::getRandMT_U32(), oracle.u32());
    EXPECT_EQ(TObjOsoManager::s_pOsoManager, nullptr);
}

TEST_F(PropFactory, AHeldPropsModelSitsOnThePlacementAndItWaitsForItsHolder) {
    auto* holder = new Owner;
    const _sMatrix34 parent = _sMatrix34::rotationZ(0.5f).withTranslation({10, 0, 0});
    const _sMatrix34 place = _sMatrix34::rotationX(0.3f).withTranslation({0, 5, 0});
    TObjSphere* tank = sphere(OBJOSOTYPE_SCENERY, 3, holder->getTaskId(), &parent, place);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->lifeTimer, TObjBase::kUnlimited);
    frames(1);
    const _sMatrix34 expected = parent * place;
    // The body's centre lies 2 above the placement, along the placement's own y axis. The model
    // matrix takes that offset back, so the model itself sits on the placement.
    EXPECT_TRUE(near(tank->body.position(), expected.transformPoint({0, 2, 0}), 1e-4f));
    EXPECT_TRUE(
        near(prop_motion::modelMatrix(tank->body).translation(), expected.translation(), 1e-4f));
}

TEST_F(PropFactory, AJarBreaksOnTheThirdShotIntoFourBronzeCoins) {
    TObjSphere* jar = sphere(OBJOSOTYPE_COINBOX, 3);
    ASSERT_NE(jar, nullptr);
    // Without collision and gravity, the jar's speed comes from the shots alone.
    jar->body.setCollisionMode(kCollideNothing);
    jar->body.vGravity = {};
    frames(13); // Past the first moments' protection.
    const int32_t coinsBefore = TObjOsoCoin::s_iCount;
    for (int shot = 1; shot <= 3; ++shot) {
        // The shot lands 5 in front of the centre on the z axis, so the push has to point towards
        // negative z.
        shoot(jar->collision, jar->body.position() + _sVector3d(0, 0, 5));
        frames(1);
        EXPECT_EQ(TObjOsoCoin::s_iCount - coinsBefore, shot == 3 ? 4 : 0) << "shot " << shot;
        // The third shot breaks the jar, so it is not read again after that.
        if (shot < 3) {
            EXPECT_NEAR(jar->body.vV.length(), 60, 1e-3f);
            EXPECT_LT(jar->body.vV.z, 0) << "knocked away from the shot";
        }
    }
}

TEST_F(PropFactory, ACrateDropsTwelveBottlesOfItsColour) {
    // Subtypes 0 to 2 pick the bottle of the same number, and 7 falls back to bottle 0.
    for (const auto& [subType, bottle] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 0}}) {
        auto* crate = dynamic_cast<TObjUpright*>(
            newObjOso(OBJOSOTYPE_BOTTLECASE, subType, _sMatrix34::unit, nullptr, kNoTask));
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->life.spawns[0].iDeathOsoType, OBJOSOTYPE_BOTTLE);
        EXPECT_EQ(crate->life.spawns[0].iDeathOsoSub, bottle);
        EXPECT_EQ(crate->life.spawns[0].iDeathOsoNum, 12);
        EXPECT_EQ(crate->life.fHP, 12);
        EXPECT_EQ(crate->fRadiusMax, 3);
    }
}

} // namespace
