// The sequencer's model and animations.

#include "anim/scene_object.h"
#include "engine/render/scene/tree.h"
#include "game/core/views.h"
#include "game/object/sequencer.h"
#include "game/stage/bank_manager.h"

using oxa::Animation;

namespace {

constexpr uint32_t kBlendGroups = 1;
constexpr uint32_t kBlendEntries = 32;
constexpr size_t kUsualStackDepth = 8;

} // namespace

AnimationSequencer::AnimationSequencer() = default;
AnimationSequencer::~AnimationSequencer() = default;

// Forgets the old bookmarks first, because they hold bare pointers to animations obtained from the
// scene object that is replaced here. The node lookups further down go through the new object, so
// they must follow its creation.
void AnimationSequencer::createObject(_sSerial::_sSceneDatabase* model, size_t animationCount) {
    current_ = previous_ = {};
    object_ =
        std::make_unique<oxa::SceneObject>(mainView(), model, true, oxa::SceneObject::kAllSkeletons,
                                           animationCount, kBlendGroups, kBlendEntries);
    animations_.clear();
    animations_.reserve(animationCount);
    // Only a reservation: a deeper stack still works, it merely allocates.
    stack_.reserve(kUsualStackDepth);
    offsetNode_ = getSceneNode("offset");
    if (_sTree* tree = getTree())
        tree->enableFilterColor(true);
    setCenterBone("j_pelvis");
}

bool AnimationSequencer::bindAnimation(const SAnimationTable& entry) {
    // The number passed is one more than the list index, so the first entry passes 1 and is later
    // found at index 0.
    const uint32_t id =
        object_->addResource(bankAnimation(entry.file), animations_.size() + 1, true, entry.turned);
    // A null result is appended too. Otherwise every later animation would move down by one, and
    // the steps would name the wrong ones.
    animations_.push_back(object_->getAnimation(id));
    return animations_.back() != nullptr;
}

Animation* AnimationSequencer::getAnimation(int32_t index) const {
    // The cast turns kNone into 4294967295, so one comparison refuses negative and too large
    // indices alike.
    return uint32_t(index) < animations_.size() ? animations_[index] : nullptr;
}

Animation::State AnimationSequencer::getAnimState() const {
    return current_.animation ? current_.animation->_state : Animation::kStopped;
}

Animation::PLAY_MODE AnimationSequencer::getAnimPlayMode() const {
    return current_.animation ? current_.animation->_playMode : Animation::kKeepMode;
}

void AnimationSequencer::setFrameSpeed(float speed) {
    if (current_.animation)
        current_.animation->_speed = speed;
}

// Starts from the frame on which the animation already stands. endBlend relies on this to start
// the current animation again without sending it back to its beginning.
void AnimationSequencer::startAnimation(int32_t index, PLAY_MODE mode) {
    if (Animation* animation = getAnimation(index))
        animation->start(mode, animation->_currentFrame);
}

void AnimationSequencer::startAnimation(int32_t index, PLAY_MODE mode, float frame) {
    if (Animation* animation = getAnimation(index))
        animation->start(mode, frame);
}

void AnimationSequencer::stopAnimation(int32_t index) {
    if (Animation* animation = getAnimation(index))
        animation->stop(0);
}

// Shifts the current animation into previous_ and starts the step's own. previous_.animation stays
// set only when a blend really follows; poseNodes takes it as the sign that one is running.
void AnimationSequencer::startCurrentAnimation(const SSequenceStep& step) {
    Animation*& source = previous_.animation;
    // Only two animations are ever blended. If a third arrives during a blend, the one that was
    // fading out is stopped before its pointer is overwritten.
    if (source)
        source->stop(0);
    previous_.animationIndex = std::exchange(current_.animationIndex, step.animation);
    // With blending off the pointer is dropped, but previous_.animationIndex still names the old
    // animation, so that the cut below can stop it.
    source = blendEnabled ? current_.animation : nullptr;
    current_.animation = getAnimation(step.animation);
    framesSinceChange_ = 0;
    // An animation cannot fade into itself. With both pointer and index cleared, the code below
    // simply starts it again from frame 0.
    if (source == current_.animation && source) {
        source = nullptr;
        previous_.animationIndex = kNone;
    }

    const int32_t usual = step.blendFrames == kDefaultBlend ? defaultBlendFrames : step.blendFrames;
    // The override is used up here even when no blend follows, so it never reaches a later change.
    // A value of 0 forces a cut.
    blendLength_ = std::exchange(nextBlendFrames_, std::nullopt).value_or(usual);
    const PLAY_MODE mode = step.loop ? Animation::kLOOP : Animation::kONCE;
    if (source && current_.animation && blendLength_ > 0) {
        // The old animation stands still while it fades out.
        source->setCurrentFrame(previous_.frame);
        source->_speed = 0;
        startAnimation(step.animation, mode);
    } else {
        stopAnimation(previous_.animationIndex);
        source = nullptr;
        startAnimation(step.animation, mode, 0);
    }
    // Must follow the fade-out setup and the start. It also replaces the speed of 0 that an
    // earlier fade-out may have left on this animation.
    setFrameSpeed(step.speed);
}

// With a blend length of 10, the counts 0 to 9 are blended at rates 0 to 0.9, and at 10 the blend
// ends. Nodes are updated in either case.
void AnimationSequencer::poseNodes() {
    if (previous_.animation) {
        if (framesSinceChange_ < blendLength_)
            stageBlend();
        else
            endBlend();
    }
    object_->updateLocalMatrixOnly();
}

// Needs a current animation and a blend length above 0. startCurrentAnimation keeps a previous
// animation only when both hold, so neither the dereference nor the division needs a check.
void AnimationSequencer::stageBlend() {
    object_->addAnimBlend(previous_.animation, 1);
    object_->startAnimBlendSettingPerBone(current_.animation, current_.animation->_currentFrame, 0);
    object_->setBlendRateAllBone(float(framesSinceChange_) / float(blendLength_), 0);
    // The root motion comes wholly from the new animation from the first frame on. This has to
    // follow the rate for all bones, which would otherwise replace it.
    if (offsetNode_)
        object_->setBlendRatePerBone(offsetNode_->ulNumber, 1, 0);
    object_->endAnimBlendSettingPerBone();
}

void AnimationSequencer::endBlend() {
    std::exchange(previous_.animation, nullptr)->stop(0);
    previous_.animationIndex = kNone;
    startAnimation(current_.animationIndex, current_.animation->_playMode);
}

// The frame is read on both sides of the update, so previous_.frame and current_.frame enclose
// exactly one advance.
void AnimationSequencer::advanceFrame() {
    const Animation* animation = current_.animation;
    previous_.frame = animation ? animation->_currentFrame : 0;
    object_->updateAnimationState();
    current_.frame = animation ? animation->_currentFrame : 0;
    // With holdFinished set, or no animation index, the flag keeps its former value. A looping
    // animation clears it.
    if (current_.animationIndex >= 0 && !holdFinished)
        animationFinished_ = getAnimPlayMode() == Animation::kONCE && isCurrentAnimStop();
    ++framesSinceChange_;
    if (ranPastEnd())
        ++animationEnds_;
    calcCenterPos();
    ++framesInSequence_;
    ++framesInCategory_;
}

_sTree* AnimationSequencer::getTree(uint32_t index) const {
    return object_ ? object_->getTree(index) : nullptr;
}

_sSceneNode* AnimationSequencer::getSceneNode(const char* name) const {
    return getTree() ? getTree()->getNodeByName(name) : nullptr;
}

_sSceneNode* AnimationSequencer::getSceneNode(uint32_t bone) const {
    return getTree() ? getTree()->getNode(bone) : nullptr;
}

int32_t AnimationSequencer::getNodeID(const char* name) const {
    const _sSceneNode* node = getSceneNode(name);
    return node ? int32_t(node->ulNumber) : kNone;
}

_sMatrix34* AnimationSequencer::getNodeLocalMatrix(const char* name) const {
    _sSceneNode* node = getSceneNode(name);
    return node ? &node->mtxL : nullptr;
}

void AnimationSequencer::setCenterBone(const char* name) {
    if (const _sSceneNode* node = getSceneNode(name)) {
        centerBone_ = int32_t(node->ulNumber);
        calcCenterPos();
    }
}

// Takes the world matrix as it stands. poseNodes updates local matrices only, so a new pose shows
// here once the world matrices have been worked out from it.
void AnimationSequencer::calcCenterPos() {
    if (const _sSceneNode* node = getSceneNode(uint32_t(centerBone_)))
        center_ = node->mtxW.translation();
}
