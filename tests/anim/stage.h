#pragma once

#include "anim/scene_object.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/tree.h"
#include "tests/anim/fixtures.h"
#include "tests/support/near.h"

namespace test {

/// An object of two `figures` in a view with a camera, and the clips that are bound to it.
class Stage : public testing::Test {
protected:
    enum Node : uint32_t { kRoot, kArmL, kHairL, kArmR, kHairR };

    static constexpr uint32_t kSlots = 4;
    static constexpr uint32_t kEntries = 3;

    Stage() {
        camera.setPerspective(1, 2, 3, 4);
        view.attachCamera(&camera);
    }

    /// Builds the clip and keeps it for the rest of the test.
    oxa::AnimDatabase* keep(const kit::ClipBuilder& clip) {
        return databases.emplace_back(clip.build()).get();
    }

    oxa::Animation& bind(const kit::ClipBuilder& clip, bool byName = true, bool swapLR = false) {
        return *object.getAnimation(object.addResource(keep(clip), 0, byName, swapLR));
    }

    _sSceneNode& node(uint32_t number, uint32_t tree = 0) const {
        return *object.getTree(tree)->getNode(number);
    }

    /// The x of each node's local translation, tree after tree.
    static std::vector<float> xs(const oxa::SceneObject& object) {
        std::vector<float> result;
        for (uint32_t tree = 0; tree < object.getTreeCount(); ++tree)
            for (uint32_t number = kRoot; number <= kHairR; ++number)
                result.push_back(object.getTree(tree)->getNode(number)->mtxL.translation().x);
        return result;
    }

    /// A clip of 30 frames that moves the named bones along x, from `start` by one each frame.
    static kit::ClipBuilder slide(float start,
                                  std::initializer_list<const char*> bones = {"root"}) {
        kit::ClipBuilder clip("slide", 30);
        for (const char* bone : bones)
            clip.bone(bone).translation.sample(
                [=](float f) { return _sVector3d(start + f, 0, 0); });
        return clip;
    }

    _sCamera camera;
    _sSceneManager view;
    kit::SceneBuilder scene = figures(2);
    std::vector<peltrano::Ref<oxa::AnimDatabase>> databases;
    oxa::SceneObject object{&view, &scene.database(), true, oxa::SceneObject::kAllSkeletons, kSlots,
                            2,     kEntries};
};

} // namespace test
