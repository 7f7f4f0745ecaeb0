/*
 * Keeps one swinging task for each slot of the cast table, in step with the figures that the
 * scene's trunk holds now. Each frame the figure found for a slot is compared with the remembered
 * one, and only a change takes the old task off and puts a new one on. The head that carries the
 * hair can then be led through skipped frames while the tasks run. The tasks point into the
 * figures' trees, so they must be cleared before the models go.
 */
#include "game/score/cut_scene/decorations.h"

#include "anim/scene_object.h"
#include "effect/kernel/fdk_trunk.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/math/angle.h"
#include "engine/render/scene/tree.h"
#include "game/core/application.h"
#include "game/object/decoration/chain_object.h"
#include "game/object/decoration/ornament.h"
#include "game/object/decoration/strand_object.h"

namespace {

// Searches the figure's trees in order and takes the first match; null when no tree has the bone.
_sSceneNode* findBone(const oxa::SceneObject& figure, const char* name) {
    for (uint32_t i = 0; i < figure.getTreeCount(); ++i) {
        if (_sSceneNode* node = figure.getTree(i)->getNodeByName(name, 0)) {
            return node;
        }
    }
    return nullptr;
}

TaskHandle handleOf(const _sTask* task) {
    return task ? task->getTaskId() : kNoTask;
}

TaskHandle hangButterflyAntenna(const _sMatrix34* head, float spreadDegrees) {
    constexpr float kReach = 3.5f;
    constexpr float kLiftDegrees = 30;
    // Both antennae hang from the same bone, so only the sign of the spread tells left from right.
    TObjChain* antenna = new_ObjChain_stage5_Boss_Hige(head, kNoTask);
    if (antenna != nullptr) {
        // The factors do not commute: the reach of 3.5 lies between the lift of 30 degrees and the
        // sideways turn, and another order would move the root elsewhere.
        antenna->body.mAttachOffset =
            _sMatrix34::rotationY(_sMath::degreesToRadians(spreadDegrees)) *
            _sMatrix34::fromTranslation({kReach, 0, 0}) *
            _sMatrix34::rotationZ(_sMath::degreesToRadians(kLiftDegrees));
    }
    return handleOf(antenna);
}

TaskHandle hang(Decoration decoration, const _sMatrix34* joint) {
    constexpr float kSpreadDegrees = 20;
    switch (decoration) {
    case Decoration::Hair:
        return new_ObjChain_VeliaHair(joint, kNoTask);
    case Decoration::Earrings:
        return new_ObjOrnament_DunmoEarrings(joint, kNoTask);
    case Decoration::Fur:
        return new_ObjChain_stage1_Boss_Arm(joint, kNoTask);
    case Decoration::MantisAntenna:
        return new_ObjChain_stage3_Boss_Hige(joint, kNoTask);
    case Decoration::LeftButterflyAntenna:
        return hangButterflyAntenna(joint, kSpreadDegrees);
    case Decoration::RightButterflyAntenna:
        return hangButterflyAntenna(joint, -kSpreadDegrees);
    case Decoration::Strands:
        // `putOn` deals with strands before it comes here, since they need a whole tree and not a
        // joint.
        break;
    }
    return kNoTask;
}

} // namespace

SceneDecorations::Worn SceneDecorations::putOn(const PartSlot& slot, const TkObject3D& figure) {
    const oxa::SceneObject& object = figure.sceneObject();
    if (slot.decoration == Decoration::Strands) {
        // The figure is remembered even when no task could be made, so `update` does not try again
        // every frame.
        _sTree* tree = object.getTree();
        return {&figure, handleOf(tree ? new_ObjTensionalMassSerch(tree, kNoTask) : nullptr)};
    }
    _sSceneNode* node = findBone(object, slot.bone);
    // The joint is passed by address, so the node must outlive the task. It is also kept for
    // `followedHead`.
    return {&figure, node ? hang(slot.decoration, &node->mtxW) : kNoTask, node};
}

void SceneDecorations::takeOff(Worn& worn) {
    // The task may have ended by itself, so it is looked up by its handle. Resetting the record
    // makes a second call harmless.
    if (_sTask* task = _sIdManager::get(worn.task)) {
        task->terminate();
    }
    worn = {};
}

void SceneDecorations::update(int32_t scene, const FdkTrunk& trunk) {
    for (size_t i = 0; i < worn_.size(); ++i) {
        const std::optional<Appearance> place = kPartSlots[i].appearanceIn(scene);
        const TkObject3D* figure =
            place ? trunk.searchTkObject3D(place->branch, place->leaf) : nullptr;
        // Equal pointers cover both a figure that stays and a slot that stays empty. What is left
        // is a figure that came, went or was replaced by another.
        if (figure == worn_[i].figure) {
            continue;
        }
        takeOff(worn_[i]);
        if (figure != nullptr) {
            worn_[i] = putOn(kPartSlots[i], *figure);
        }
    }
}

void SceneDecorations::clear() {
    for (Worn& worn : worn_) {
        takeOff(worn);
    }
    // Otherwise the next scene's head would be led in from where the last scene left it.
    previousHead_.reset();
}

_sSceneNode* SceneDecorations::followedHead() const {
    for (size_t i = 0; i < worn_.size(); ++i) {
        if (kPartSlots[i].decoration == Decoration::Hair) {
            return worn_[i].node;
        }
    }
    return nullptr;
}

void SceneDecorations::followHead(int32_t catchUpFrames) {
    _sSceneNode* head = followedHead();
    if (head == nullptr) {
        return;
    }
    const Pose now{head->mtxW.translation(), _sQuaternion::fromMatrix(head->mtxW).normalized()};
    // In the first frame there is no earlier pose, so the head does not travel.
    const Pose before = previousHead_.value_or(now);
    previousHead_ = now;
    // The way is cut into one step more than the skipped frames. With 3 of them `steps` is 4, and
    // the head's position passes 1/4, 2/4 and 3/4 of the way before it is set to the present one.
    const auto steps = static_cast<float>(catchUpFrames + 1);
    // One of the tasks may end the scene, and with it the head.
    for (int32_t i = 0; i < catchUpFrames && followedHead(); ++i) {
        const auto done = static_cast<float>(i);
        head->mtxW = _sMatrix34::fromQuaternion(slerp(before.rotation, now.rotation, done / steps));
        head->mtxW.setTranslation(_sMath::lerp(before.position, now.position, (done + 1) / steps));
        acpMain::calcFandrellTask();
    }
    if (followedHead()) {
        head->mtxW.setTranslation(now.position);
    }
}
