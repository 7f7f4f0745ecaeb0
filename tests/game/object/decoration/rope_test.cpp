#include "content/kit/scene_builder.h"
#include "game/object/decoration/rope.h"
#include "game/player/player.h"
#include "tests/support/near.h"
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

// The straps of the two guns, from their factories: held by both ends in a frame that turns with
// the gun but stays at the origin, so moving a gun without turning it leaves its strap's masses
// where they are; a strap rests with its hold at 3 while its player's gun is not shown.
TEST_F(Ropes, EachGunsStrapHangsFromBothEndsOfItsGunAndRestsWhileThatGunIsHidden) {
    start(1);
    ASSERT_TRUE(runFrames(70)); // until the first player's gun is up
    ASSERT_TRUE(playerOf(0)->getGunPut());
    ASSERT_FALSE(isPlayerInPlay(1));
    const _sMatrix34 turned = _sMatrix34::rotationY(0.5f);
    _sMatrix34 moving = turned.withTranslation({0, 30, -40});
    const _sMatrix34 still = turned.withTranslation({100, 30, -40});
    const _sMatrix34 hidden = still;
    const struct {
        const char* strap;
        TaskHandle (*make)(const _sMatrix34*);
        const _sMatrix34* gun;
        bool firstPlayer;
    } rows[] = {{"first player's, moving", new_ObjRopePlayer_ArmsGunDecoration01, &moving, true},
                {"first player's, still", new_ObjRopePlayer_ArmsGunDecoration01, &still, true},
                {"second player's", new_ObjRopePlayer_ArmsGunDecoration02, &hidden, false}};
    std::vector<TObjMsdRopePlayer*> straps;
    for (const auto& row : rows) {
        auto* strap = _sIdManager::getAs<TObjMsdRopePlayer>(row.make(row.gun));
        ASSERT_NE(strap, nullptr);
        ASSERT_NE(strap->tree.pDatabase, nullptr);
        straps.push_back(strap);
        ASSERT_EQ(strap->msd.getMassNum(), 7) << "the joints of the strap's line";
        EXPECT_EQ(strap->msd.getSpringNum(), 6);
        EXPECT_EQ(strap->lifeTimer, TObjBase::kUnlimited);
        EXPECT_EQ(strap->lineTree.iJointMode, kBonePlusX);
        EXPECT_EQ(strap->lineTree.iTwistMode, HvzObjModuleLineTree::kTwistAll);
        const HvzObjModuleMass& front = strap->firstMass();
        const HvzObjModuleMass& rear = *strap->msd.pMass.back();
        EXPECT_EQ(front.iHoldFrame, 3);
        EXPECT_EQ(front.bAttachGun1P, row.firstPlayer) << row.strap;
        EXPECT_EQ(front.bAttachGun2P, !row.firstPlayer) << row.strap;
        ASSERT_NE(front.pAttachMatrix, nullptr);
        EXPECT_NE(front.pAttachMatrix, row.gun) << "its own frame, not the gun's";
        EXPECT_EQ(rear.pAttachMatrix, front.pAttachMatrix);
        EXPECT_TRUE(
            test::near(front.mAttachOffset, _sMatrix34::fromTranslation({0, -0.199f, 3.648f})));
        EXPECT_TRUE(test::near(rear.mAttachOffset, _sMatrix34::fromTranslation({0, -3, 0})));
        for (const auto& mass : strap->msd.pMass) {
            EXPECT_EQ(mass->fWeight, 0.1f);
            EXPECT_EQ(mass->fDampV, 2);
            EXPECT_EQ(mass->fRebound, 0.8f);
            EXPECT_EQ(mass->fFriction, 0.3f);
            EXPECT_EQ(mass->iCollisionMode, kCollideNothing);
        }
        for (const auto& spring : strap->msd.pSpring) {
            EXPECT_EQ(spring->fK, 3);
            EXPECT_EQ(spring->fD, 32);
        }
    }
    std::vector<_sVector3d> hiddenMasses;
    for (const auto& mass : straps[2]->msd.pMass)
        hiddenMasses.push_back(mass->vPos);

    for (int frame = 0; frame < 60; ++frame) {
        moving.setTranslation(moving.translation() + _sVector3d(2, 0, -1));
        ASSERT_TRUE(runFrames(1));
        for (int32_t i = 0; i < 7; ++i) {
            ASSERT_EQ(straps[0]->msd.getMass(i)->vPos, straps[1]->msd.getMass(i)->vPos)
                << "mass " << i << ", frame " << frame;
        }
    }
    EXPECT_LT(straps[0]->firstMass().iHoldFrame, 0) << "stepped three frames, then shown";
    // The front of the strap on the gun: turned by Ry(0.5), (3.648 sin 0.5, -0.199, 3.648 cos 0.5),
    // from the origin for the mass and from the gun for the model.
    EXPECT_TRUE(test::near(straps[0]->firstMass().vPos, {1.748944f, -0.199f, 3.201421f}));
    EXPECT_TRUE(test::near(straps[0]->tree.mtxRoot.translation(),
                           moving.translation() + _sVector3d(1.748944f, -0.199f, 3.201421f)));
    EXPECT_EQ(straps[2]->firstMass().iHoldFrame, 3);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(straps[2]->msd.getMass(i)->vPos, hiddenMasses[size_t(i)]) << i;
    for (TObjMsdRopePlayer* strap : straps)
        strap->terminate();
}

} // namespace
