#include "game/object/anim_object.h"
#include "game/object/butterfly.h"
#include "game/object/character.h"
#include "game/object/event_manager.h"
#include "game/object/spore.h"
#include "game/object/weapon_object.h"
#include "game/stage/event_module.h"
#include "tests/game/object/fixtures.h"

#include <bit>
#include <vector>

namespace {

int32_t bits(float value) {
    return std::bit_cast<int32_t>(value);
}

/// Every row of the bridge's table, and a few that it does not have.
std::vector<EventParameters> everyRow() {
    std::vector<EventParameters> rows = {{-1, 1, -1},
                                         {-1, 1, 1},
                                         {0, 0, 1, 3},
                                         {0, 0, 100, 0, bits(1), bits(2), bits(3)},
                                         {0, 0, 101},
                                         {0, 0, 110},
                                         {0, 0, 120},
                                         {0, 0, -1},
                                         {0, 0, 0},
                                         {2, 1, 0, 0, bits(4)},
                                         {2, 3, 38, -10, bits(1), bits(2), bits(3), bits(0.5f)},
                                         {2, 0, 0, 2, bits(3), 0, bits(200)},
                                         {3, 1},
                                         {3, -1},
                                         {4},
                                         {1, 2, 1},
                                         {1, 7, 1}};
    for (int32_t scene : {1, 2, 3})
        rows.push_back({1, 1, scene, 0, bits(5)});
    for (int32_t scene : {5, 10, 20, 30, 40, 50})
        rows.push_back({1, 3, scene});
    for (int32_t scene : {33, 41, 52, 57, 58, 90, 91, 100})
        rows.push_back({1, 5, scene});
    for (int32_t scene : {100, 101, 110, 121})
        rows.push_back({1, 6, scene});
    return rows;
}

class EventBridge : public testing::Test, protected test::ObjectTasks {
protected:
    void send(const EventParameters& parameters, int32_t kind = kEventNormal) {
        HVZEventModule& module = *bridge.module();
        ASSERT_TRUE(module.isIdle());
        module.parameters = parameters;
        module.kind = kind;
    }

    /// The stage's frame: the objects, then the bridge as the last step.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            step();
            bridge.calc();
        }
    }

    HvzObjEventManager bridge;
};

TEST_F(EventBridge, EveryRowWithoutDataOrStageLeavesNothingBehind) {
    const int32_t living = TObjBase::s_iCountAllObj;
    for (const EventParameters& row : everyRow()) {
        send(row);
        frame(2);
    }
    EXPECT_EQ(g_iHvzObjSoundMode, 1);
    frame(120);
    TObjBase::s_bTerminateAll = true;
    frame(2);
    EXPECT_EQ(TObjBase::s_iCountAllObj, living);
    EXPECT_EQ(TObjAiAM::s_iCount, 0);
    EXPECT_FALSE(HvzObjEventManager::s_hasCell());
    EXPECT_EQ(HvzObjEventManager::s_getCellPos(), _sVector3d::zero);
    // Without a spore to clear it, the end of the spores stays in force.
    EXPECT_TRUE(TObjSpore::s_bAllDeath);
    TObjSpore::s_bAllDeath = false;
}

TEST_F(EventBridge, AGunnerWithoutAModelHoldsItsGunAtItsBody) {
    send({1, 1, 3, 0, bits(5)});
    frame();
    auto* gunner = _sIdManager::getAs<TObjAiAM>(bridge.cellId());
    ASSERT_NE(gunner, nullptr);
    auto* gun = _sIdManager::getAs<TObjArms>(gunner->weaponId);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->body.pAttachMatrix, &gunner->body.mPosW);
    EXPECT_EQ(gunner->cameraMatrix, nullptr); // no chest to look at
    frame(100);
    EXPECT_TRUE(gun->firing); // past its drop, without a model to play
    TObjBase::s_bTerminateAll = true;
    frame(2);
    EXPECT_EQ(TObjArms::s_iCount, 0);
}

TEST_F(EventBridge, AJeepEventArmsTheWatchForTheParametersThatFollow) {
    send({2, 0, 0, 2, bits(3), 0, bits(200)});
    frame();
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 0); // on its own, nothing
    send({0, 0, 0});
    frame();
    EXPECT_EQ(bridge.module()->ownerWord, HvzObjEventManager::kWatchJeep);
    // An event of kind 8 only leaves its parameters; the armed watch makes a butterfly a frame,
    // up to the count that they ask for.
    send({2, 0, 0, 2, bits(3), 0, bits(200)}, kEventIdle);
    frame(5);
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 2);
    // Without a jeep to advance, the watch stays armed.
    send({0, 0, 0}, kEventIdle);
    frame();
    EXPECT_EQ(bridge.module()->ownerWord, HvzObjEventManager::kWatchJeep);
    EXPECT_EQ(bridge.module()->reply, kEventIdle);
    TObjBase::s_bTerminateAll = true;
    frame(2);
    EXPECT_EQ(TObjInsectButterfly::s_iCount, 0);
}

TEST_F(EventBridge, TheSoundModeIsTheEventsToSet) {
    send({-1, 1, -1});
    frame();
    EXPECT_EQ(g_iHvzObjSoundMode, -1);
    send({-1, 0, 5});
    frame();
    EXPECT_EQ(g_iHvzObjSoundMode, -1);
    send({-1, 1, 1});
    frame();
    EXPECT_EQ(g_iHvzObjSoundMode, 1);
}

} // namespace
