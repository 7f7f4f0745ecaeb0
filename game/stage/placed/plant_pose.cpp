/*
 * Binds a plant's clips to its chain of bones and turns the current frame into world matrices for
 * skinning. A pose has to come from bind(), since the other methods read the records stored there.
 * In each step updateMatrix() builds the palette and runs a blend down, and updateFrame() then
 * moves time on if no blend is left. setAnimID() blends from the joints that updateMatrix() last
 * saved.
 */
#include "game/stage/placed/plant_pose.h"

#include "anim/anim_database.h"
#include "engine/math/random.h"
#include "engine/records/skeleton.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"

#include <algorithm>

namespace {

constexpr float kSlowestSpeed = 0.8f;
constexpr float kSpeedSpread = 0.4f;
/// For each bone in each update, so a long chain ends its blend sooner.
constexpr float kBlendStep = 0.25f;
constexpr float kJoltFrames[] = {-7, -6, -5, 6};

} // namespace

std::optional<PlantPose::Binding> PlantPose::bindClip(const char* file) {
    const oxa::AnimDatabase* clip = bankAnimation(file);
    if (!clip) {
        return std::nullopt;
    }
    Binding binding;
    // A clip of 31 frames gives 30, where the time wraps to 0.
    binding.lastFrame = static_cast<float>(clip->getFrameCount()) - 1.0f;
    for (const oxa::SceneNodePropertyPrimitive& record : clip->_sceneNodePrimitiveVector) {
        if (!record.hasAnim()) {
            continue;
        }
        if (binding.count == kMaxAnimatedBones) {
            g_dbgConsole.errPrintf("AnimatorMaxOver(%d) %s\n", int{kMaxAnimatedBones}, file);
            break;
        }
        // Points into the clip's own records, so the clip has to stay loaded as long as the pose
        // is in use.
        binding.records[binding.count++] = &record;
    }
    return binding;
}

std::optional<PlantPose> PlantPose::bind(const SArrangeObject& plant,
                                         const _sSerial::_sSkeleton& skeleton) {
    PlantPose pose;
    for (int32_t id = 0; id < kPlantAnimationCount; ++id) {
        const std::optional<Binding> binding = bindClip(plant.animationFiles[id]);
        if (!binding) {
            return std::nullopt;
        }
        pose.bindings_[id] = *binding;
    }
    uint32_t blendBones = 0;
    for (const auto& bone : skeleton.bone) {
        // Matrices are packed in the order of the bone list: blendIndex only decides whether a
        // bone takes part, not which entry it gets.
        if (bone && bone->blendIndex >= 0 && blendBones < kMaxBones) {
            pose.bindMatrices_[blendBones++] = bone->mtxDefault;
        }
    }
    pose.paletteCount = std::min(skeleton.blendBoneNumber, kMaxBones);
    // Each plant draws its own speed, so that equal plants do not sway in step.
    pose.speed_ = kSlowestSpeed + kSpeedSpread * _sRandom::getRandMT_F32();
    return pose;
}

void PlantPose::setDefault(int32_t id, const _sMatrix34& placement) {
    const Binding& binding = bindings_[id < 0 ? animation_ : id];
    _sMatrix34 chain = placement;
    for (uint32_t i = 0; i < std::min(paletteCount, binding.count); ++i) {
        chain *= Joint{binding.records[i]->getRotation(), binding.records[i]->translation}.matrix();
        palette[i] = chain * bindMatrices_[i];
    }
    clearUnbound(binding);
}

void PlantPose::clearUnbound(const Binding& binding) {
    for (uint32_t i = binding.count; i < paletteCount; ++i) {
        palette[i] = _sMatrix34::unit;
    }
}

void PlantPose::updateMatrix(const _sMatrix34& placement) {
    const Binding& binding = bindings_[animation_];
    _sMatrix34 chain = placement;
    for (uint32_t i = 0; i < binding.count; ++i) {
        Joint joint;
        binding.records[i]->calcQuaternion(joint.rotation, frame_, false);
        binding.records[i]->calcTranslation(joint.translation, frame_, false);
        blendWithSaved(joint, saved_[i]);
        chain *= joint.matrix();
        palette[i] = chain * bindMatrices_[i];
    }
    clearUnbound(binding);
}

void PlantPose::blendWithSaved(Joint& joint, Joint& saved) {
    if (!blending_) {
        saved = joint;
        return;
    }
    // The weight falls with each joint, not each update. In a chain of two, the first update uses
    // 0.75 and 0.5, the second 0.25 and 0. At 0 the joint is left as the clip has it, and any
    // joints after it are saved again.
    blendWeight_ = std::max(blendWeight_ - kBlendStep, 0.0f);
    blending_ = blendWeight_ > 0.0f;
    if (blending_) {
        joint.rotation = slerp(joint.rotation, saved.rotation, blendWeight_);
        joint.translation =
            joint.translation * (1.0f - blendWeight_) + saved.translation * blendWeight_;
    }
}

void PlantPose::updateFrame() {
    if (blending_) {
        return;
    }
    const float lastFrame = bindings_[animation_].lastFrame;
    frame_ += speed_;
    wrapped_ = frame_ >= lastFrame;
    // The test for a positive length keeps a clip of one frame, whose lastFrame is 0, from looping
    // here forever. Such a clip counts as wrapped in each step of time.
    while (frame_ >= lastFrame && lastFrame > 0.0f) {
        frame_ -= lastFrame;
    }
    if (lastFrame <= 0.0f) {
        frame_ = 0.0f;
    }
}

void PlantPose::setAnimID(int32_t id, bool blend, const _sMatrix34& placement) {
    if (blend) {
        // A blend still under way is cut short: with blending off, updateMatrix() saves the old
        // clip's full pose, and the new blend starts there. This has to happen before animation_
        // and frame_ change.
        if (std::exchange(blending_, false)) {
            updateMatrix(placement);
        }
        blending_ = true;
        blendWeight_ = 1.0f;
    }
    if (id == animation_) {
        const float lastFrame = bindings_[id].lastFrame;
        // With a lastFrame of 30, frame 3 and a jolt of -7 give -4, which wraps to 26; frame 28
        // and a jolt of 6 give 34, which wraps to 4.
        frame_ += kJoltFrames[_sRandom::getRandMT_U32() % std::size(kJoltFrames)];
        if (frame_ >= lastFrame) {
            frame_ -= lastFrame;
        } else if (frame_ < 0.0f) {
            frame_ += lastFrame;
        }
        // A clip may be shorter than the jolt.
        frame_ = std::max(std::min(frame_, lastFrame), 0.0f);
    } else {
        animation_ = id;
        frame_ = 0.0f;
    }
    wrapped_ = false;
}
