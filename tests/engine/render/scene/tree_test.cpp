/*
 * Builds small skeletons in memory, initializes a scene tree from them and compares what the tree
 * computes with results worked out separately. Poses go in through the local matrices and mtxRoot,
 * update() turns them into world matrices, a blend palette and bounding spheres, and addScene()
 * queues packets in a view. A changed pose or status flag therefore shows in the results after the
 * next update(). The scene, the two models and the tree live in the fixture and are made anew for
 * each test.
 */
#include "content/kit/scene_builder.h"
#include "engine/render/scene/packet.h"
#include "engine/render/scene/tree.h"
#include "engine/render/scene/vertex_blend_model.h"
#include "tests/support/near.h"
#include "tests/support/view.h"

#include <random>

#include <gmock/gmock.h>

using _sSerial::_sSkeleton;
using testing::ElementsAre;

namespace {

class Tree : public testing::Test {
protected:
    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    _sVector3d within(float reach) {
        // A braced list is evaluated from left to right, so x, y and z draw from the generator in
        // a fixed order.
        return {between(-reach, reach), between(-reach, reach), between(-reach, reach)};
    }
    // A pose has a rotation and a translation but no scale, so the sphere checks can use the
    // radius of the model as it is.
    _sMatrix34 anyPose() { return _sMatrix34::rotationYXZ(within(3)).withTranslation(within(2)); }

    /// root(a(c), b): a is rigid and b is skinned.
    _sSkeleton* smallSkeleton() {
        // The bones get the numbers 0 to 3 in this order, and c names bone 1 as its parent. The
        // tests use these numbers directly, so a bone inserted in the middle would change what
        // they look at.
        return scene.addSkeleton("small", {{.name = "root"},
                                           {.name = "a", .local = anyPose(), .model = rigid},
                                           {.name = "b", .local = anyPose(), .model = skinned},
                                           {.name = "c", .parent = 1, .local = anyPose()}});
    }

    // Collects the names depth first, by following getNext() from the root: root, a, c, b for the
    // small skeleton. An empty tree gives an empty list.
    std::vector<std::string> walk() const {
        std::vector<std::string> names;
        for (const _sNode* node = tree.pRootNode; node; node = node->getNext()) {
            names.push_back(node->name.str());
        }
        return names;
    }

    static _sModelNode& modelNode(const _sTree& tree, uint32_t number) {
        // at() throws if the node with this number has no model, so a wrong number ends the test
        // instead of adding an entry to the map.
        return *tree.modelNodeMap.at(number);
    }

    // The default seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random;
    // The order of the members matters: the models are made from the scene, and the tree comes
    // last so that it is destroyed before the scene it was built from.
    kit::SceneBuilder scene{"trees"};
    _sSerial::_sShapeHeader* rigid =
        scene.addModel("rigid", kit::Mesh::quad(2, 2), scene.addState("plain"));
    _sSerial::_sShapeHeader* skinned = scene.addModel(
        "skinned", kit::Mesh::quad(2, 2), scene.addState("skin", {.bonesPerVertex = 1}));
    _sTree tree;
};

TEST_F(Tree, WorldMatricesPaletteAndSpheresFollowRandomSkeletons) {
    for (int round = 0; round < 20; ++round) {
        std::vector<kit::Bone> bones{{.name = "root", .model = skinned}};
        for (int i = 1; i < 30; ++i) {
            // The parent is drawn from 0 to i - 1, so it comes before its child and the recursion
            // below ends at bone 0. Every third bone has the rigid model.
            bones.push_back({"bone", int(random() % i), anyPose(), i % 3 ? nullptr : rigid});
        }
        ASSERT_TRUE(tree.initialize(nullptr, nullptr, scene.addSkeleton("random", bones)));
        tree.mtxRoot = anyPose();
        // New poses replace those the skeleton was built with, in the tree and in the bones alike.
        // World matrices must then follow the new pose, while mtxDefault still belongs to the old
        // one.
        for (uint32_t i = 0; i < bones.size(); ++i) {
            *tree.getNodeLocalMatrix(i) = bones[i].local = anyPose();
        }
        tree.update();

        // Multiplies the local matrices up to the root, with mtxRoot as the parent of bone 0. A
        // lambda cannot name itself, so it gets itself as an argument, and the recursion needs the
        // written return type.
        const auto world = [&](auto& self, int i) -> _sMatrix34 {
            return (i == 0 ? tree.mtxRoot : self(self, bones[i].parent)) * bones[i].local;
        };
        for (uint32_t i = 0; i < bones.size(); ++i) {
            const _sSceneNode& node = *tree.getNode(i);
            // Palette entries are relative to the world matrix of the root node, which carries the
            // skinned model. Multiplying by that matrix must give the same as the node's own world
            // matrix times mtxDefault.
            EXPECT_TRUE(test::near(node.mtxW, world(world, i)));
            EXPECT_TRUE(test::near(world(world, 0) * tree.pVertexBlendMtxList[i],
                                   node.mtxW * node.mtxDefault, 1e-3f));
            const _sVector4d all = tree.pRootNode->vBSphere;
            if (bones[i].model) {
                // The sphere of the root must enclose the sphere of each model: the distance
                // between the centres plus the model's radius may not exceed the root's radius.
                // Both models are the same quad, so the radius of rigid serves for the skinned
                // root too.
                EXPECT_LE(distance(all.xyz(), node.mtxW.translation()) + rigid->BSphere.w,
                          all.w + 1e-3f);
            }
        }
    }
}

TEST_F(Tree, SpheresIgnoreScaleAndExcludedChildrenAndDoubleWhenSkinned) {
    tree.initialize(nullptr, nullptr, smallSkeleton());
    tree.mtxRoot = _sMatrix34::fromScale(5);
    // Node 2 still gets a sphere of its own, but the root leaves it out. With no model on the root
    // or on c, the root's sphere must equal that of node 1.
    tree.getNode(2)->ulStatus |= _sNode::kSTATUS_EXCLUDED;
    tree.update();
    EXPECT_EQ(tree.getNode(1)->vBSphere.w, rigid->BSphere.w);
    EXPECT_EQ(tree.getNode(2)->vBSphere.w, 2 * skinned->BSphere.w);
    EXPECT_EQ(tree.pRootNode->vBSphere, tree.getNode(1)->vBSphere);

    // The spheres reach from -1 to 1 and from 9 to 11 along x. The one around both spans -1 to 11,
    // which gives the centre 5 and the radius 6.
    _sVector4d sphere(0, 0, 0, 1);
    const _sVector4d apart(10, 0, 0, 1);
    _sSceneNode::mergeBSphere(&sphere, &apart);
    EXPECT_EQ(sphere, _sVector4d(5, 0, 0, 6));
}

TEST_F(Tree, AMirroredSkinnedNodeCountsAsUnrotated) {
    tree.initialize(nullptr, nullptr,
                    scene.addSkeleton("one", {{.name = "root", .model = skinned}}));
    tree.mtxRoot = _sMatrix34::fromScale({-1, 1, 1}).withTranslation({1, 2, 3});
    tree.update();
    // Taking out the full matrix of the node would leave the unit matrix here. With the rotation
    // counted as unit, only the translation (1, 2, 3) is taken out and the mirroring stays in the
    // palette.
    EXPECT_EQ(tree.pVertexBlendMtxList[0], _sMatrix34::fromScale({-1, 1, 1}));
}

TEST_F(Tree, ASharedNameNeedsAnIndex) {
    _sSkeleton* skeleton =
        scene.addSkeleton("legs", {{.name = "body"}, {.name = "leg"}, {.name = "leg"}});
    tree.initialize(nullptr, nullptr, skeleton);
    // Without an index a name must be unique. With one, the index counts the nodes of that name
    // from 0, so 1 means the second leg, which is node 2, and 2 is past the end.
    EXPECT_EQ(tree.getNodeByName("leg"), nullptr);
    EXPECT_EQ(tree.getNodeByName("leg", 1), tree.getNode(2));
    EXPECT_EQ(tree.getNodeByName("leg", 2), nullptr);
    EXPECT_EQ(tree.getNodeWorldMatrix(3), nullptr);

    // Names are looked up through the bone a node has now. Node 1 becomes a second body, so leg is
    // unique again and body needs an index.
    tree.setNodeBone(tree.getNode(1), skeleton->bone[0].get());
    EXPECT_EQ(tree.getNodeByName("leg"), tree.getNode(2));
    EXPECT_EQ(tree.getNodeByName("body", 1), tree.getNode(1));
}

TEST_F(Tree, DamagedSkeletonsDoNoHarm) {
    _sSkeleton* skeleton = smallSkeleton();
    // For bone 3 of four, 3 is the bone itself, 4 is past the end and -2 lies below the -1 that
    // means no parent. A refused skeleton leaves no root, and update() must cope with that.
    for (const int32_t parent : {3, 4, -2}) {
        skeleton->bone[3]->parentIndex = parent;
        EXPECT_FALSE(tree.initialize(nullptr, nullptr, skeleton));
        EXPECT_EQ(tree.pRootNode, nullptr);
        tree.update();
    }

    // Bone c is now cut off from the root, and the child link of bone 1 leads back to bone 0. The
    // walk must still end after three nodes, although c can be found by its name.
    skeleton->bone[3]->parentIndex = -1;
    skeleton->bone[1]->blendIndex = 1000;
    skeleton->bone[1]->child = skeleton->bone[0].get();
    skeleton->blendBoneNumber = 0xFFFFFFFF;
    skeleton->bone[2]->blendIndex = 0x7FFFFFFF;
    ASSERT_TRUE(tree.initialize(nullptr, nullptr, skeleton));
    EXPECT_THAT(walk(), ElementsAre("root", "a", "b"));
    EXPECT_EQ(tree.getNode(3), nullptr);
    EXPECT_NE(tree.getNodeByName("c"), nullptr);

    // The child link still leads back to the appended bone, yet the copy must end after root, a
    // and b.
    tree.appendBone(2u, skeleton->bone[0].get(), skeleton);
    EXPECT_THAT(walk(), ElementsAre("root", "a", "b", "root", "a", "b"));
}

TEST_F(Tree, BonesAreAppendedSwappedAndRemoved) {
    _sSkeleton* arm = scene.addSkeleton("arm", {{.name = "arm"},
                                                {.name = "x"},
                                                {.name = "y", .model = rigid},
                                                {.name = "unreached", .parent = 2}});
    tree.initialize(nullptr, nullptr, smallSkeleton());
    EXPECT_THAT(walk(), ElementsAre("root", "a", "c", "b"));
    EXPECT_EQ(tree.getNode(2)->ulTypeId, 15u);
    EXPECT_EQ(tree.getNodeNumber(_sNode::kTYPE_ID_MODEL_NODE), 2u);
    // The root node cannot be swapped: the call returns null and leaves the tree usable for the
    // next swap.
    EXPECT_EQ(tree.swapBone(0u, arm->bone[0].get(), arm), nullptr);

    // Node a goes together with its child c. The new bone brings its direct children x and y, but
    // not the child of y.
    const _sSceneNode* swapped = tree.swapBone(1u, arm->bone[0].get(), arm);
    EXPECT_THAT(walk(), ElementsAre("root", "arm", "x", "y", "b"));
    // The first tree used the numbers 0 to 3, so the new nodes go on from 4 and do not take over
    // the number of a.
    EXPECT_EQ(swapped->ulNumber, 4u);
    EXPECT_EQ(swapped->getParent(), tree.pRootNode);
    EXPECT_EQ(tree.getNodeByName("c"), nullptr);

    // y and b are the last nodes with models, since a went with the swap. The map must end up
    // empty, and update() must work without model nodes.
    tree.removeNode(tree.getNodeByName("y"));
    tree.removeNode(tree.getNodeByName("b"));
    EXPECT_THAT(walk(), ElementsAre("root", "arm", "x"));
    EXPECT_TRUE(tree.modelNodeMap.empty());
    tree.update();
}

TEST_F(Tree, ACloneHasThePoseButNotTheModelsOrTheirSettings) {
    // The source is on the heap so that it can be destroyed below while its clone lives on.
    auto source = std::make_unique<_sTree>();
    source->initialize(nullptr, nullptr, smallSkeleton());
    source->setTransparency(0.5f);
    source->mtxRoot = anyPose();
    modelNode(*source, 1).bDraw = false;
    source->update();
    source->clone(&tree);

    EXPECT_THAT(walk(), ElementsAre("root", "a", "c", "b"));
    // The clone has not been updated yet, so its world matrix can only have come from the source.
    EXPECT_EQ(tree.getNodeByName("c")->mtxW, source->getNode(3)->mtxW);
    // The draw flag sits on the node and is cloned. The filter sits on the model, which the clone
    // has for itself: 0.5 * 255 is cut to 127 in the source and stays 255 in the clone.
    EXPECT_FALSE(modelNode(tree, 1).bDraw);
    EXPECT_EQ(modelNode(*source, 1).getModel()->colFilter.a, 127);
    EXPECT_EQ(modelNode(tree, 1).getModel()->colFilter.a, 255);

    // Moving the source alone makes the two palettes differ, so that the equality after
    // copyModelWorldMatrix() proves something.
    source->getNode(3)->mtxL = source->mtxRoot = anyPose();
    source->update();
    EXPECT_NE(tree.pVertexBlendMtxList, source->pVertexBlendMtxList);
    tree.copyModelWorldMatrix(source.get());
    EXPECT_EQ(tree.pVertexBlendMtxList, source->pVertexBlendMtxList);
    EXPECT_EQ(tree.getNode(1)->mtxW, source->getNode(1)->mtxW);

    // With the source gone, the clone's model must point at the palette and the world matrix of
    // its own tree. Pointers into the source would now dangle.
    source.reset();
    tree.update();
    _sVertexBlendModel* model = _sVertexBlendModel::from(modelNode(tree, 2).getModel());
    EXPECT_EQ(model->getVertexBlendMtxList(), tree.pVertexBlendMtxList.data());
    EXPECT_EQ(model->getVertexBlendMtxNumber(), 4u);
    EXPECT_EQ(model->getWorldMatrix(), tree.getNodeWorldMatrix(2));
}

TEST_F(Tree, CullingMatchesTheClipVolumeOfTheTreesOwnCamera) {
    rigid->initialize();
    test::View own;
    test::View other;
    // Only this camera is moved. Packets go to the other view, so culling by the wrong camera
    // would give different counts.
    own.camera.vEye = {8, 3, -6};
    own.camera.setLookAt();
    tree.initialize(&own, nullptr, scene.addSkeleton("one", {{.name = "root", .model = rigid}}));
    tree.setEnableCulling(true);

    const _sMatrix44 clip = own.camera.mtxProj * own.camera.mtxView;
    int seen = 0;
    for (int round = 0; round < 500; ++round) {
        tree.mtxRoot = _sMatrix34::fromTranslation(within(100));
        bool inside = true;
        for (int plane = 0; plane < 6; ++plane) {
            // Each plane is the last row of the clip matrix minus or plus one of the first three:
            // plane 2 is row 3 - row 1, and plane 3 is row 3 + row 1. Divided by the length of its
            // normal, the product is a distance, and the sphere is out once it lies a full radius
            // behind any plane.
            const _sVector4d p = clip.row(3) + clip.row(plane / 2) * (plane % 2 ? 1.0f : -1.0f);
            inside &=
                dot(p, {tree.mtxRoot.translation(), 1}) / p.xyz().length() > -rigid->BSphere.w;
        }
        other.restart();
        tree.update();
        tree.addScene(&other);
        EXPECT_EQ(other.getPacketCount(), inside ? 1u : 0u);
        seen += inside;
    }
    // Guards against a run in which nearly every position is outside and the comparison says
    // little.
    EXPECT_GT(seen, 50);

    // The last random position may be outside, so culling is turned off first. A null view means
    // the tree's own view, which gets one packet from the first call and none once bDraw is false.
    tree.setEnableCulling(false);
    tree.addScene(nullptr);
    modelNode(tree, 0).bDraw = false;
    tree.addScene(nullptr);
    EXPECT_EQ(own.getPacketCount(), 1u);
}

} // namespace
