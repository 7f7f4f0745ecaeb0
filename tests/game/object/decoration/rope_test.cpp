#include "content/kit/scene_builder.h"
#include "game/object/decoration/rope.h"
#include "tests/support/small_stage.h"

namespace {

/// A rope of 40 joints, each 1 below the one before.
std::vector<uint8_t> longRope() {
    kit::SceneBuilder scene("long_rope");
    std::vector<kit::Bone> bones{{"root"}};
    for (int32_t i = 0; i < 40; ++i)
        bones.push_back({"j_rope" + std::to_string(i), i, _sMatrix34::fromTranslation({0, -1, 0})});
    scene.addSkeleton("long_rope", bones);
    return scene.bytes();
}

class Ropes : public testing::Test, public test::SmallStage {};

TEST_F(Ropes, ALongRopeStopsAtThirtyTwoJointsAndHangsFromItsFirst) {
    files.add(content::Bank::None, "object/long_rope.zfo", longRope());
    start();
    auto* rope = new TObjMsdRope("long_rope.zfo", "j_rope0");
    ASSERT_NE(rope->tree.pDatabase, nullptr);
    EXPECT_EQ(rope->msd.getMassNum(), HvzObjModuleMSD::kMaxMasses);
    EXPECT_EQ(rope->msd.getSpringNum(), HvzObjModuleMSD::kMaxMasses - 1);
    rope->msd.setPramCollisionMode(kCollideNothing);
    rope->firstMass().setAttach(&rope->tree.mtxRoot, kNoTask);
    rope->msd.idleSec(1);
    ASSERT_TRUE(runFrames(60));
    for (int32_t i = 1; i < rope->msd.getMassNum(); ++i)
        EXPECT_LT(rope->msd.getMass(i)->vPos.y, rope->msd.getMass(i - 1)->vPos.y) << i;
}

} // namespace
