// Rigs and clips as the game gets them: through their files, played by the animation library.

#include "anim/anim_database.h"
#include "anim/scene_object.h"
#include "content/kit/figure/creature.h"
#include "content/kit/figure/human.h"
#include "content/kit/modelling.h"
#include "content/kit/scene_builder.h"
#include "engine/render/scene/tree.h"
#include "tests/support/graphics.h"
#include "tests/support/view.h"

namespace {

using namespace kit;

class Figures : public test::GraphicsTest {
protected:
    ~Figures() override {
        object.reset();
        oxa::AnimDatabase::terminate();
    }

    void play(const Rig& rig, const ClipBuilder& clip, bool swapped = false) {
        SceneBuilder scene(rig.name());
        rig.addTo(scene);
        const std::vector<uint8_t> file = clip.bytes();
        object = std::make_unique<oxa::SceneObject>(&view, scene.load(), false, 0, 1, 1, 1);
        object->addResource(oxa::AnimDatabase::createFromMemory(file.data(), file.size(), 0), 0,
                            true, swapped);
        object->startAnimation(oxa::Animation::kLOOP, 0);
    }

    /// Where a point that lies at `rest` on a bone is in a frame.
    Vec3 follow(const Rig& rig, const std::string& bone, const Vec3& rest, int frame) {
        object->update(float(frame));
        const Matrix& world = object->getTree()->getNodeByName(bone.c_str())->mtxW;
        return (world * rig.joints()[size_t(rig.indexOf(bone))].rest.inverse())
            .transformPoint(rest);
    }

    /// The longest run of frames in which the point does not move.
    int framesPlanted(const Rig& rig, const std::string& bone, const Vec3& rest, int frames) {
        int longest = 0;
        for (int frame = 1, run = 0; frame < frames; ++frame) {
            const Vec3 before = follow(rig, bone, rest, frame - 1);
            run = distance(before, follow(rig, bone, rest, frame)) < 0.05f ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    test::View view;
    std::unique_ptr<oxa::SceneObject> object;
};

TEST_F(Figures, FeetStayPlantedWhileRootMotionCarriesTheBody) {
    Anatomy anatomy = Anatomy::spider();
    anatomy.scale = 2;
    anatomy.mirroring = Mirroring::LeftRight;
    const Creature spider("spider", anatomy);
    for (const float yaw : {0.0f, 10.0f}) {
        play(spider.rig, cycle(spider.rig, "walk", 60, spider.walk({0, 0, 12}, yaw, 2)));
        for (const Anatomy::Leg& leg : anatomy.legs) {
            EXPECT_GE(framesPlanted(spider.rig, leg.lower + "_L", leg.foot * 2, 60), 14) << yaw;
        }
        EXPECT_NEAR(follow(spider.rig, "offset", {}, 30).z, 12, 0.1f);
    }

    const Human human("human", {.height = 20});
    play(human.rig, cycle(human.rig, "walk", 60, human.walk(12)));
    EXPECT_GE(framesPlanted(human.rig, "j_ankle_L", human.rig.position("j_ankle_L"), 60), 28);
}

TEST_F(Figures, ASwappedClipIsTheMirrorImageAndLeavesTheRootAlone) {
    const Human human("human", {.mirroring = Mirroring::LeftRight});
    const ClipBuilder clip = cycle(human.rig, "wave", 20, human.wave());
    const Vec3 finger = human.rig.position("j_wrist_R") + Vec3(0.3f, -1, 0.5f);
    play(human.rig, clip);
    const Vec3 raised = follow(human.rig, "j_wrist_R", finger, 7);
    const Vec3 rootAxis = object->getTree()->getNode(0)->mtxL.axisX();
    EXPECT_GT(raised.y, 15);

    play(human.rig, clip, true);
    EXPECT_LT(distance(follow(human.rig, "j_wrist_L", mirrorX(finger), 7), mirrorX(raised)), 0.01f);
    // Or a blend between the two would spin the figure.
    EXPECT_GT(dot(object->getTree()->getNode(0)->mtxL.axisX(), rootAxis), 0.999f);
}

TEST(HitShapes, LieRoundTheirBonesMeshesInTheBonesSpace) {
    Rig rig("rig", Mirroring::LeftRight);
    const Vec3 joint(3, 8, 1), tip(9, 2, 5);
    rig.bone("leg", "", joint).attach("leg", limb(joint, tip, 1, 1));
    rig.bone("other", "", Vec3()).attach("other", sphere(30));
    const Bounds shape = rig.hitShape("leg").bounds();
    const Bounds leg = rig.inBoneSpace("leg", rig.mesh("leg")).bounds();
    EXPECT_LT(distance(shape.low, leg.low), 1);
    EXPECT_LT(distance(shape.high, leg.high), 1);
    EXPECT_NEAR(shape.centre().length(), distance(joint, tip) / 2, 0.2f);
}

} // namespace
