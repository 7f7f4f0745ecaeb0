#include "game/object/decoration/chain_object.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/small_stage.h"

namespace {

using test::Owner;

class Chains : public testing::Test, public test::SmallStage {};

bool isFinite(const _sMatrix34& matrix) {
    for (const _sVector3d& column :
         {matrix.axisX(), matrix.axisY(), matrix.axisZ(), matrix.translation()}) {
        if (checkVec3dValueIsNan(&column))
            return false;
    }
    return true;
}

TEST_F(Chains, SwingFromAShakenJointAndEndWithItsOwnerEvenWithoutTheirModels) {
    start();
    auto* owner = new Owner;
    _sMatrix34 joint = _sMatrix34::fromTranslation({0, 20, -30});
    const int32_t before = TObjChain::s_iCount;
    TObjChain* const chains[] = {
        _sIdManager::getAs<TObjChain>(new_ObjChain_VeliaHair(&joint, owner->getTaskId())),
        _sIdManager::getAs<TObjChain>(new_ObjChain_stage1_Boss_Arm(&joint, owner->getTaskId())),
        _sIdManager::getAs<TObjChain>(new_ObjChain_stage3_Boss_Hige(&joint, owner->getTaskId())),
        new_ObjChain_stage5_Boss_Hige(&joint, owner->getTaskId()),
        new TObjChain("no_such_model.zfo", "j_root", true)};
    chains[4]->setAttach(&joint, owner->getTaskId(), TObjBase::ATTACHMODE_END);
    for (const TObjChain* chain : chains)
        ASSERT_NE(chain, nullptr);
    EXPECT_GT(chains[0]->chain.getLengthNode(), 0);
    EXPECT_EQ(chains[4]->tree.pDatabase, nullptr);

    for (int frame = 0; frame < 600; ++frame) {
        const float t = float(frame) * 0.2f;
        joint = _sMatrix34::rotationYXZ({0.4f * std::sin(t), t * 0.1f, 0})
                    .withTranslation({6 * std::sin(t), 20, -30 + 4 * std::cos(1.7f * t)});
        ASSERT_TRUE(runFrames(1));
    }
    for (TObjChain* chain : chains) {
        chain->chain.forEachLink([&](HvzObjModuleChain& link) {
            EXPECT_TRUE(isFinite(link.mPosW));
            if (link.pParent) {
                EXPECT_NEAR(distance(link.position(), link.pParent->position()), link.fLength,
                            1e-3f);
            }
        });
        EXPECT_TRUE(isFinite(chain->tree.mtxRoot));
    }

    owner->terminate();
    runFrames(3);
    EXPECT_EQ(TObjChain::s_iCount, before);
}

} // namespace
