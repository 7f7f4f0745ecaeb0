#include "game/object/decoration/chain_object.h"
#include "tests/game/object/physics/fixtures.h"
#include "tests/support/near.h"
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

// Each factory's values, from its table: the mounting on the parent joint, the joint mode, the
// collision and the eight values of every link, the gravity and the hold.
TEST_F(Chains, EachFactoryHangsItsChainWithTheValuesOfItsKind) {
    start();
    auto* owner = new Owner;
    const _sMatrix34 joint = _sMatrix34::fromTranslation({0, 20, -30});
    const _sMatrix34 turnedAboutY({0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}); // Ry(90)
    struct Values {
        float weight, damping, angularDamping, follow, lengthPow, dirPow, dirDamp, rebound;
    };
    const struct {
        const char* kind;
        TObjChain* chain;
        int32_t jointMode;
        int32_t bodyCollision;
        Values values;
        int32_t linkCollision;
        float radius;
        float gravity;
        int32_t hold;
        _sMatrix34 mounting; ///< For the fur, the mounting times the rest of "j_fur7_L".
        bool onFurRoot;
        int32_t links; ///< The joints of the model's line.
    } kinds[] = {
        {"hair",
         _sIdManager::getAs<TObjChain>(new_ObjChain_VeliaHair(&joint, owner->getTaskId())),
         kBonePlusX,
         kCollideNothing,
         {0.1f, 0, 0.1f, 0.4f, 10, 4, 12, 0.5f},
         kCollideNothing,
         0.3f,
         -40,
         1,
         // Rz(-120) Ry(-90) T(0, 1.168, -0.648) Rx(17.5)
         _sMatrix34({0, 0.976296f, 0.216440f, 0.687518f}, {0, -0.216440f, 0.976296f, -1.145184f},
                    {1, 0, 0, 0}),
         false,
         5},
        {"spider's fur",
         _sIdManager::getAs<TObjChain>(new_ObjChain_stage1_Boss_Arm(&joint, owner->getTaskId())),
         kBonePlusX,
         kCollidePlane, // as the body is made
         {0.1f, 0, 1, 0, 1, 2, 4, 0.5f},
         kCollideLand,
         0, // as a link is made
         -98,
         3, // no cut scene plays
         // Rz(60)
         _sMatrix34({0.5f, -0.866025f, 0, 0}, {0.866025f, 0.5f, 0, 0}, {0, 0, 1, 0}),
         true,
         4},
        {"mantis's antenna",
         _sIdManager::getAs<TObjChain>(new_ObjChain_stage3_Boss_Hige(&joint, owner->getTaskId())),
         kBoneMinusZ,
         kCollideNothing,
         {0.1f, 0.3f, 20, 0, 16, 4, 12, 0.5f},
         kCollideLand,
         0.3f,
         -98,
         1,
         turnedAboutY,
         false,
         7},
        {"butterfly's antenna",
         new_ObjChain_stage5_Boss_Hige(&joint, owner->getTaskId()),
         kBonePlusX,
         kCollideNothing,
         {0.1f, 0.1f, 20, 0.1f, 16, 4, 12, 0.5f},
         kCollideLand,
         0.3f,
         -98,
         1,
         turnedAboutY,
         false,
         6},
    };
    for (const auto& kind : kinds) {
        ASSERT_NE(kind.chain, nullptr) << kind.kind;
        const TObjChain& chain = *kind.chain;
        EXPECT_EQ(chain.body.pAttachMatrix, &joint) << kind.kind;
        EXPECT_EQ(chain.body.iAttachTargetID, owner->getTaskId()) << kind.kind;
        EXPECT_EQ(chain.attachMode, TObjBase::ATTACHMODE_END) << kind.kind;
        EXPECT_EQ(chain.lifeTimer, TObjBase::kUnlimited) << kind.kind;
        EXPECT_EQ(chain.body.iCollisionMode, kind.bodyCollision) << kind.kind;
        EXPECT_EQ(chain.body.iHoldFrame, kind.hold) << kind.kind;
        _sMatrix34 mounting = chain.body.mAttachOffset;
        if (kind.onFurRoot) {
            const _sSceneNode* mount = chain.tree.getNodeByName("j_fur7_L");
            ASSERT_NE(mount, nullptr);
            mounting = mounting * mount->mtxW;
        }
        EXPECT_TRUE(test::near(mounting, kind.mounting, 1e-5f)) << kind.kind;
        int32_t links = 0;
        kind.chain->chain.forEachLink([&](HvzObjModuleChain& link) {
            ++links;
            const Values& v = kind.values;
            EXPECT_EQ(link.iJointMode, kind.jointMode) << kind.kind;
            EXPECT_EQ(link.fWeight, v.weight) << kind.kind;
            EXPECT_EQ(link.fDampV, v.damping) << kind.kind;
            EXPECT_EQ(link.fDampW, v.angularDamping) << kind.kind;
            EXPECT_EQ(link.fFollow, v.follow) << kind.kind;
            EXPECT_EQ(link.fLengthPow, v.lengthPow) << kind.kind;
            EXPECT_EQ(link.fDirPow, v.dirPow) << kind.kind;
            EXPECT_EQ(link.fDirDamp, v.dirDamp) << kind.kind;
            EXPECT_EQ(link.fRebound, v.rebound) << kind.kind;
            EXPECT_EQ(link.iCollisionMode, kind.linkCollision) << kind.kind;
            EXPECT_EQ(link.fCollisionR, kind.radius) << kind.kind;
            EXPECT_EQ(link.vGravity, _sVector3d(0, kind.gravity, 0)) << kind.kind;
        });
        EXPECT_EQ(links, kind.links) << kind.kind;
    }
    owner->terminate();
    runFrames(3);
}

} // namespace
