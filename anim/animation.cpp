/*
 * Plays one animation on its scene object. `start` and `restart` set the clock and enter the
 * animation in the object's playing list; `stop` and `suspend` take it out again. While it plays,
 * each `update()` hands the current frame to cameras, nodes and parameter sets, moves the frame on
 * by speed or by elapsed time, and then lets the state react to where it landed, so a frame is
 * applied before it is left. Default poses go straight to the animators, whatever the state.
 */
#include "anim/animation.h"

#include "anim/anim_database.h"
#include "anim/animators/camera_animator.h"
#include "anim/animators/transform_animator.h"
#include "anim/custom_parameter_set.h"
#include "anim/environment.h"
#include "anim/scene_object.h"
#include "engine/records/bone.h"
#include "engine/render/scene/tree.h"
#include "engine/runtime/system.h"

#include <algorithm>

namespace oxa {
namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

template <class Map>
typename Map::mapped_type findOrNull(const Map& map, const _sNode* node) {
    const auto found = map.find(node);
    return found != map.end() ? found->second : nullptr;
}

} // namespace

// For `clone`, which fills the members itself instead of binding by `initialize`.
Animation::Animation() = default;

Animation::Animation(SceneObject* object, AnimDatabase* database, uint16_t id, bool byName,
                     bool swapLR) {
    initialize(object, database, id, byName, swapLR, nullptr);
}

Animation::Animation(SceneObject* object, AnimDatabase* database, uint16_t id,
                     const MatchingTableElement* table, bool swapLR) {
    initialize(object, database, id, false, swapLR, table);
}

// Defined here because the header only declares the animator types, and deleting them through
// `unique_ptr` needs them complete.
Animation::~Animation() = default;

const char* Animation::getName() const {
    return _pAnimDatabase->getName();
}

TransformAnimator* Animation::getAnimator(const _sNode* node) const {
    return findOrNull(_pTransformAnimatorMap, node);
}

TransformAnimatorPrimitive* Animation::getPrimitiveAnimator(const _sNode* node) const {
    return findOrNull(_pTransformAnimatorPrimitiveMap, node);
}

const CustomParameterSet* Animation::getCustomParameterSet(const char* name) const {
    const auto found = _pCustomParameterSetMap.find(name);
    return found != _pCustomParameterSetMap.end() ? found->second.get() : nullptr;
}

void Animation::start(PLAY_MODE mode, float frame) {
    if (mode != kKeepMode)
        _playMode = mode;
    _state = kPlaying;
    // With `_startFrame` 10, a `frame` of 0 starts at 10, while 5 starts at 5: the range is not
    // checked here.
    _currentFrame = frame == 0.0f ? _startFrame : frame;
    _lastFrameTime = _sSystem::getFrameTime();
    setDefaultData();
    _pSceneObject->addPlayingAnimation(this);
}

void Animation::stop(float frame) {
    _currentFrame = frame;
    _state = kStopped;
    _pSceneObject->removePlayingAnimation(this, 0);
}

void Animation::suspend() {
    _state = kSuspended;
    _pSceneObject->removePlayingAnimation(this, 0);
}

void Animation::restart() {
    if (_state != kSuspended)
        return;
    _state = kPlaying;
    // Otherwise the time spent suspended would count as one long step.
    _lastFrameTime = _sSystem::getFrameTime();
    _pSceneObject->addPlayingAnimation(this);
}

void Animation::update() {
    update(_currentFrame);
    updateFrame();
    updateState();
}

void Animation::update(float frame) {
    if (_state != kPlaying)
        return;
    _currentFrame = frame;
    for (const auto& animator : _pCameraAnimatorArray)
        if (animator->hasAnim())
            animator->update(frame);
    updateNodeAnimators(frame);
    updateCustomParameterSet();
}

void Animation::updateNodeAnimators(float frame) {
    const SkeletonFilter* filter = _pSceneObject->getSkeletonFilter();
    for (const auto& animator : _pTransformAnimatorArray)
        animator->update(frame, _bSwapLR, filter);
    for (const auto& animator : _pTransformAnimatorPrimitiveArray)
        animator->update(frame, _bSwapLR, filter);
}

void Animation::updateCustomParameterSet() {
    for (const auto& [name, set] : _pCustomParameterSetMap)
        set->currentFrame = _currentFrame;
}

void Animation::updateFrame() {
    if (_state != kPlaying && _state != kBlended)
        return;
    const uint32_t now = _sSystem::getFrameTime();
    float step = _speed;
    // By time, 50 ms at 60 frames per second and speed 0.5 give 60 * 0.05 * 0.5 = 1.5 frames; a
    // blended animation moves by `_speed` in either mode.
    if (Environment::_updateMode != Environment::kPerUpdate && _state != kBlended) {
        const float seconds = static_cast<float>(now - _lastFrameTime) / kMillisecondsPerSecond;
        step = Environment::_framePerSecond * seconds * _speed;
    }
    // Kept current in per-update mode too, so a later change of mode causes no jump.
    _lastFrameTime = now;
    setCurrentFrame(_currentFrame + step);
}

void Animation::setCurrentFrame(float frame) {
    const float last = getLastFrame();
    _bOverRange = !(_startFrame <= frame && frame <= last);
    if (!_bOverRange) {
        _currentFrame = frame;
    } else if (_playMode != kLOOP) {
        // A frame before the start is kept, which lets `updateState` notice that a `kONCE` played
        // backwards has run out.
        _currentFrame = frame > last ? last : frame;
    } else if (frame > last) {
        // The period is a frame shorter for what lies between the last frame and the end.
        const float wrapped = frame - _endFrame + _startFrame;
        // With start 0 and end 30: 31 wraps to 1; 29.5 would wrap to -0.5 and so becomes 0.5; 100
        // gives 70 and is held at 29.
        _currentFrame =
            std::min(wrapped < _startFrame ? _startFrame + (frame - last) : wrapped, last);
    } else {
        // Backwards over the same range, -1 becomes 28.
        _currentFrame = last + (frame - _startFrame);
    }
}

void Animation::updateState() {
    if (_playMode == kONCE && (_currentFrame >= getLastFrame() || _currentFrame < _startFrame))
        stop(_currentFrame);
    // A blended `kONCE` that was just stopped fails this test, so it stays stopped and `restart`
    // will not resume it.
    if (_state == kBlended)
        suspend();
}

void Animation::setDefaultData() {
    for (const auto& animator : _pCameraAnimatorArray)
        animator->update(0.0f);
    for (uint32_t i = 0; i < _pSceneObject->getTreeCount(); ++i)
        if (_sSceneNode* root = _pSceneObject->getTree(i)->pRootNode)
            resetRoot(*root);
    // After the roots, so a root with a track ends in its frame 0 and not in the bone's default.
    updateNodeAnimators(0.0f);
}

void Animation::setDefaultData(_sNode* node) {
    // The type test is what permits the cast below.
    if (!node || !node->isA(_sNode::kTYPE_ID_SCENE_NODE))
        return;
    if (!node->getParent())
        resetRoot(static_cast<_sSceneNode&>(*node));
    const SkeletonFilter* filter = _pSceneObject->getSkeletonFilter();
    if (TransformAnimator* animator = getAnimator(node))
        animator->update(0.0f, _bSwapLR, filter);
    else if (TransformAnimatorPrimitive* compact = getPrimitiveAnimator(node))
        compact->update(0.0f, _bSwapLR, filter);
}

void Animation::setDefaultData(const char* nodeName, uint32_t treeIndex) {
    if (const _sTree* tree = _pSceneObject->getTree(treeIndex))
        setDefaultData(tree->getNodeByName(nodeName, 0));
}

void Animation::setDefaultData(uint32_t boneNumber, uint32_t treeIndex) {
    if (const _sTree* tree = _pSceneObject->getTree(treeIndex))
        setDefaultData(tree->getNode(boneNumber));
}

void Animation::resetRoot(_sSceneNode& root) const {
    static const _sMatrix34 kHalfTurn = _sMatrix34::rotationY(_sMath::PI);
    const _sMatrix34& rest = root.pBone->mtxDefault;
    const _sMatrix34 local = _bSwapLR ? rest * kHalfTurn : rest;
    root.setLocalMatrix(&local);
}

} // namespace oxa
