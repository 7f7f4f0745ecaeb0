/*
 * Plays numbered motions on one model through a single pending request. setMotion only records
 * what is wanted, and exec, called once a frame, compares it with the running motion and starts,
 * stops or keeps waiting. A later request overwrites an earlier one that has not been acted on.
 */
#include "game/player/motion_player.h"

#include "anim/scene_object.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"

#include <utility>

namespace {

constexpr uint32_t kMaxMotions = 32;
constexpr uint32_t kBlendGroups = 1;
constexpr uint32_t kBlendsPerGroup = 32;

} // namespace

MotionPlayer::MotionPlayer(const char* sceneFile)
    : model_(std::make_unique<oxa::SceneObject>(
          mainView(), sceneFile ? bankScene(sceneFile) : nullptr, true,
          oxa::SceneObject::kAllSkeletons, kMaxMotions, kBlendGroups, kBlendsPerGroup)) {}

// Defined here because the header only declares oxa::SceneObject, and unique_ptr needs the whole
// type to delete it.
MotionPlayer::~MotionPlayer() = default;

void MotionPlayer::addMotion(const MotionFile& file) {
    loops_.push_back(file.loops);
    if (model_->addResource(bankAnimation(file.name), uint32_t(loops_.size()), true, false) == 0) {
        // The number stays taken, so later motions keep theirs. A motion without data must not
        // count as looping, or exec would never retire it.
        loops_.back() = false;
    }
}

void MotionPlayer::setMotion(int32_t motion, bool force) {
    request_ = motion;
    isForced_ = force;
    // The speed is reset here, so setMotionSpeed has to come after setMotion and before exec.
    speed_ = 1;
}

void MotionPlayer::stopMotion() {
    if (animation_) {
        animation_->stop(0);
    }
    isBusy_ = false;
    request_ = kNoMotion;
    isForced_ = true;
}

void MotionPlayer::exec() {
    const bool hasEnded = !getMotionStatus();
    if (request_ == kNoMotion) {
        if (isBusy_ && hasEnded && !loops(motion_)) {
            retire();
        }
    } else if (request_ == kStop) {
        // Unlike a new motion, an unforced stop does not cut into a loop: it waits until the
        // animation reports that it has stopped.
        if (!isBusy_ || isForced_ || hasEnded) {
            retire();
            animation_ = nullptr;
            request_ = kNoMotion;
        }
        isForced_ = false;
    } else if (!isBusy_) {
        // From idle, speed_ is not applied; only a motion that replaces a busy one gets it.
        startRequested(false);
    } else if (isForced_ || hasEnded || loops(motion_)) {
        retire();
        startRequested(true);
    }
}

bool MotionPlayer::getMotionStatus() const {
    return animation_ && animation_->_state != oxa::Animation::kStopped;
}

_sTree* MotionPlayer::tree() const {
    return model_->getTree();
}

_sSceneNode* MotionPlayer::node(const char* name) const {
    return tree() ? tree()->getNodeByName(name) : nullptr;
}

void MotionPlayer::setWorldMatrix(const _sMatrix34& matrix) {
    if (tree()) {
        tree()->mtxRoot = matrix;
    }
}

bool MotionPlayer::loops(int32_t motion) const {
    return motion >= 1 && size_t(motion) <= loops_.size() && loops_[motion - 1];
}

void MotionPlayer::startRequested(bool atOwnSpeed) {
    motion_ = std::exchange(request_, kNoMotion);
    isBusy_ = true;
    isForced_ = false;
    animation_ = model_->getAnimation(uint32_t(motion_));
    if (!animation_) {
        // The player stays busy without an animation, which getMotionStatus reports as ended, so
        // the next exec can retire it or start another.
        return;
    }
    if (atOwnSpeed) {
        animation_->_speed = speed_;
    }
    animation_->start(loops(motion_) ? oxa::Animation::kLOOP : oxa::Animation::kONCE,
                      animation_->_currentFrame);
}

void MotionPlayer::retire() {
    if (animation_) {
        animation_->stop(0);
    }
    isBusy_ = false;
    motion_ = kNoMotion;
}
