/*
 * Checks strand objects, first those found by searching a skeleton's joints, then a player
 * decoration tied to a single joint matrix. The first test follows an object from the tree,
 * through its links chained by pNext, to its end with its owner; the second compares settings by
 * player number. Objects step and end inside tasks.execute(), so counts and matrices are read
 * after a pass.
 */
#include "content/kit/scene_builder.h"
#include "engine/render/scene/tree.h"
#include "game/object/decoration/strand_object.h"
#include "tests/game/object/physics/fixtures.h"

namespace {

using test::Owner;

TEST(Strands, TakeTheLooseJointsOfASkeletonInTheOrderOfTheirTable) {
    _acpTaskManager tasks;
    const _sMatrix34 down = _sMatrix34::fromTranslation({0, -3, 0});
    kit::SceneBuilder scene("doll");
    // The skeleton lists the hair before the beads, yet the beads end up at the head of the chain:
    // the search follows its own table, not the joint order.
    scene.addSkeleton("doll", {{"root"}, {"j_tm_hair02", 0, down}, {"j_tm_beads01", 0, down}});
    _sTree tree;
    tree.initialize(nullptr, &scene.database());
    tree.update();
    auto* owner = new Owner;

    TObjTensionalMass* object = new_ObjTensionalMassSerch(&tree, owner->getTaskId());
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->strand.pNext, nullptr);
    EXPECT_EQ(object->strand.vGravity.y, -16) << "the beads come first";
    EXPECT_EQ(object->strand.pNext->vGravity.y, 0);
    EXPECT_EQ(object->strand.pNext->pNext, nullptr);

    // It steps while the tree moves, and ends with its target.
    for (int frame = 0; frame < 120; ++frame) {
        tree.mtxRoot = _sMatrix34::fromTranslation({4 * std::sin(float(frame) * 0.3f), 0, 0});
        tree.update();
        tasks.execute();
    }
    owner->terminate();
    tasks.execute();
    tasks.execute();
    EXPECT_EQ(TObjTensionalMass::s_iCount, 0);

    // A skeleton with no loose joint gives no object, and neither does a null tree, so a caller
    // must expect null.
    kit::SceneBuilder plain("plain");
    plain.addSkeleton("plain", {{"root"}, {"j_arm", 0, down}});
    _sTree bare;
    bare.initialize(nullptr, &plain.database());
    EXPECT_EQ(new_ObjTensionalMassSerch(&bare, kNoTask), nullptr);
    EXPECT_EQ(new_ObjTensionalMassSerch(nullptr, kNoTask), nullptr);
}

TEST(Strands, OfAPlayersArmsWaitWhileThatPlayersGunIsNotShown) {
    _acpTaskManager tasks;
    // Of these numbers 1 alone sets bAttachGun1P; 0 sets bAttachGun2P just as 2 does.
    for (const int32_t player : {1, 2, 0}) {
        _sMatrix34 joint = _sMatrix34::fromTranslation({0, 2, 0});
        TObjTensionalMass* object = new_ObjTMPlayerDecoration01(&joint, nullptr, player);
        const HvzObjModuleTensionalMass& link = object->strand;
        EXPECT_EQ(link.bAttachGun1P, player == 1);
        EXPECT_EQ(link.bAttachGun2P, player != 1);
        EXPECT_EQ(link.iHoldFrame, 2);
        EXPECT_EQ(link.fWeight, 0.5f);
        EXPECT_EQ(link.fLengthMax, 0.35f);
        EXPECT_EQ(object->lifeTimer, TObjBase::kUnlimited);

        // There are no players here, so no gun is shown: the link neither steps nor ends.
        const _sMatrix34 before = link.mPosW;
        joint.setTranslation({5, 0, 0});
        // Thirty passes outlast the hold of 2 frames, so the hold is not what keeps the link
        // still.
        for (int frame = 0; frame < 30; ++frame)
            tasks.execute();
        EXPECT_EQ(link.mPosW, before);
        EXPECT_EQ(joint.translation(), _sVector3d(5, 0, 0));
        EXPECT_EQ(TObjTensionalMass::s_iCount, 1);
        object->terminate();
        tasks.execute();
        EXPECT_EQ(TObjTensionalMass::s_iCount, 0);
    }
}

} // namespace
