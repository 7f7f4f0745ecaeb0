/*
 * Tests the static registry of props: how it counts live props by type, comes into being with the
 * first prop and ends when none is left. The tests make props through newObjOso(), advance whole
 * frames with the fixture and read the registry's statics in between. A prop is counted only once
 * it has been stepped, so a frame has to pass between making or ending a prop and reading its
 * count.
 */
#include "game/object/prop/coin.h"
#include "game/object/prop/prop_registry.h"
#include "game/object/prop/sphere_prop.h"
#include "tests/game/object/prop/fixtures.h"

namespace {

using namespace test;
using Registry = TObjOsoManager;

class PropRegistry : public testing::Test, protected PropWorld {};

// The static_cast checks nothing, so the type requested here must stay one that is built as a
// TObjSphere.
TObjSphere* fruit() {
    return static_cast<TObjSphere*>(
        newObjOso(OBJOSOTYPE_FRUIT, 0, _sMatrix34::unit, nullptr, kNoTask));
}

TEST_F(PropRegistry, CountsTheLivePropsOfEachTypeAndEndsWithTheLast) {
    TObjBase* a = fruit();
    fruit();
    fruit();
    newObjOso(OBJOSOTYPE_COINBOX, 12, _sMatrix34::unit, nullptr, kNoTask);
    ASSERT_NE(Registry::s_pOsoManager, nullptr);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_FRUIT), 0) << "not counted before its step";

    frames(1);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_FRUIT), 3);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_COINBOX), 1);
    a->terminate();
    frames(1);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_FRUIT), 2);
    // Four props were made and one fruit was ended: two fruits and the coin box remain.
    EXPECT_EQ(Registry::s_iCount, 3);

    // Types that have no count, and types beyond the table, count nothing.
    for (const int32_t type : {-1, 14, 1000})
        EXPECT_EQ(Registry::s_getObjOsoNum(eOBJOSOTYPE(type)), 0);

    tasks.terminateAll();
    EXPECT_EQ(Registry::s_pOsoManager, nullptr);
    EXPECT_EQ(Registry::s_iCount, 0);
}

/// Makes a fruit in its first step, after the registry's own in the same frame.
struct LateSpawner : _acpTask<LateSpawner> {
    LateSpawner() : _acpTask(kLINK_END) { attachCalcAndDraw(); }
    void calc() {
        // The guard keeps it to one fruit, however many frames run.
        if (!spawned)
            spawned = fruit();
    }
    void draw() {}
    TObjBase* spawned = nullptr;
};

TEST_F(PropRegistry, APropRegisteredWhileTheRegistryEndsGoesToANewOne) {
    TObjBase* only = fruit();
    // Read after the first fruit has registered, so the one that the spawner makes accounts for
    // exactly one more.
    const int32_t serial = Registry::s_iCountTotal;
    only->terminate();
    auto* spawner = new LateSpawner;
    frames(1); // The registry finds nothing alive and ends; then the fruit comes.
    ASSERT_NE(spawner->spawned, nullptr);
    ASSERT_NE(Registry::s_pOsoManager, nullptr);
    EXPECT_EQ(Registry::s_iCountTotal, serial + 1) << "serials run on across registries";
    frames(2);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_FRUIT), 1);
    EXPECT_TRUE(Registry::s_isLastAlive());
}

TEST_F(PropRegistry, SteersTheNewestPropAndSaysSoWithoutARegistry) {
    TObjSphere* prop = fruit();
    // No frame runs between these three calls and the checks, so the setters must write straight
    // into the prop.
    Registry::s_setLastAliveTime(2);
    Registry::s_setLastVelocity({1, 2, 3});
    Registry::s_setLastWorldMat(_sMatrix34::fromTranslation({4, 5, 6}));
    EXPECT_EQ(prop->lifeTimer, 2);
    EXPECT_EQ(prop->body.vV, _sVector3d(1, 2, 3));
    EXPECT_EQ(prop->body.position(), _sVector3d(4, 5, 6));

    tasks.terminateAll();
    // Cleared here so that the comparison below sees only the messages of the two calls that
    // follow.
    g_dbgConsole.clear();
    EXPECT_FALSE(Registry::s_isLastAlive());
    Registry::s_setLastVelocity({});
    EXPECT_EQ(
        g_dbgConsole.getErrors(),
        (std::vector<std::string>{
            "ERROR:EM:NO MANAGER IN bool TObjOsoManager::s_isLastAlive()",
            "ERROR:EM:NO MANAGER IN void TObjOsoManager::s_setLastVelocity(_sVector3d &vec)"}));
}

TEST_F(PropRegistry, AfterThirtyOneSecondsEveryFreePropAndTheRegistryAreGone) {
    // The totals are compared with what stood before, so objects alive ahead of this test do not
    // upset it.
    const int32_t spheres = TObjSphere::s_iCount;
    const int32_t coins = TObjOsoCoin::s_iCount;
    const int32_t objects = TObjBase::s_iCountAllObj;
    for (int32_t type = OBJOSOTYPE_FRUIT; type <= OBJOSOTYPE_PEDESTAL; ++type) {
        for (int i = 0; i < 3; ++i)
            newObjOso(eOBJOSOTYPE(type), -1, _sMatrix34::fromTranslation({0, 100, 0}), nullptr,
                      kNoTask);
    }
    frames(1);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_COIN), 3);
    EXPECT_EQ(Registry::s_getObjOsoNum(OBJOSOTYPE_NOCREATE), 0);
    // 31 * 60 = 1860 frames, which at sixty a second are the thirty-one seconds of the name.
    frames(31 * 60);
    EXPECT_EQ(Registry::s_pOsoManager, nullptr);
    EXPECT_EQ(Registry::s_iCount, 0);
    EXPECT_EQ(TObjSphere::s_iCount, spheres);
    EXPECT_EQ(TObjOsoCoin::s_iCount, coins);
    EXPECT_EQ(TObjBase::s_iCountAllObj, objects);
}

} // namespace
