/*
 * Exercises the light server as a stack of states: a pop undoes what was written since its push,
 * and a push beyond the stack count makes the server refuse later pushes and publish -1 as its id.
 */
#include "effect/kernel/fdk_light_server.h"
#include "effect/kernel/tk_light.h"

#include <gtest/gtest.h>

namespace {

TEST(LightServer, PopReturnsToTheStateBeforeThePush) {
    FdkLightServer lights;
    EXPECT_FALSE(lights.Pop());
    lights.SetPermission(1, 0);
    EXPECT_EQ(lights.PublishID(), 0);
    ASSERT_TRUE(lights.Push());
    EXPECT_EQ(lights.PublishID(), 2);
    lights.GetLight(2)->vDiffuse = _sVector4d::one;
    ASSERT_TRUE(lights.Pop());
    EXPECT_EQ(lights.GetLight(2)->vDiffuse, _sVector4d::zero);
    EXPECT_EQ(lights.PublishID(), 2);
    EXPECT_FALSE(lights.Pop());
    lights.Release(0, lights.GetCurrentStackNum());
    EXPECT_EQ(lights.PublishID(), 0);
    EXPECT_EQ(lights.GetLight(-1), nullptr);
}

TEST(LightServer, OneOverflowFailsItForGood) {
    FdkLightServer lights;
    lights.Push();
    lights.SetStackCount(3);
    EXPECT_TRUE(lights.Push() && lights.Push());
    lights.ServerExec();
    EXPECT_TRUE(lights.Push() && lights.Pop());
    EXPECT_FALSE(lights.Push());
    // Another ServerExec does not clear the failure, so this push is refused as well.
    lights.ServerExec();
    EXPECT_FALSE(lights.Push());
    EXPECT_EQ(lights.PublishID(), -1);
    EXPECT_FALSE(lights.CheckAmbientID());
}

} // namespace
