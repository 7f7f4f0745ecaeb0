/*
 * Ties an animated model to the sequencer and works out how far the animation moves its owner.
 * initSceneObject must find the model before there is anything to play; initSequence then picks
 * the defaults and starts sequence 0. In processAll the action and sequence are settled first,
 * then the nodes are posed and the trees updated, and the frame advances last, so the next call
 * sees whether it ran past the end.
 */
#include "game/object/scene_object_module.h"

#include "anim/scene_object.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"

void HvzObjModuleSceneObject::initSceneObject(const char* sceneFile,
                                              std::span<const SAnimationTable> animations) {
    _sSerial::_sSceneDatabase* model = bankScene(sceneFile);
    if (!model)
        return;
    createObject(model, animations.size());
    for (const SAnimationTable& entry : animations)
        bindAnimation(entry);
}

void HvzObjModuleSceneObject::initSequence(std::span<const SSequence> sequences) {
    sequences_ = sequences;
    for (int32_t i = 0; i < getSequenceCount(); ++i) {
        // Zero counts as not set, so the first damage and the first death sequence become the
        // defaults: categories 0, 2, 2 give damage sequence 1. One at index 0 would give way to a
        // later one of its category.
        if (getDefaultSequence(sequences[i].category) == 0)
            setDefaultSequence(sequences[i].category, i);
    }
    setSequenceForce(0);
}

void HvzObjModuleSceneObject::setDefaultSequence(int32_t category, int32_t sequence) {
    if (category == kCategoryDamage)
        damageSequence_ = sequence;
    else if (category == kCategoryDeath)
        deathSequence_ = sequence;
}

int32_t HvzObjModuleSceneObject::getDefaultSequence(int32_t category) const {
    if (category == kCategoryDamage)
        return damageSequence_;
    return category == kCategoryDeath ? deathSequence_ : 0;
}

void HvzObjModuleSceneObject::setWorldMatrix(const _sMatrix34* matrix) {
    for (uint32_t i = 0; _sTree* tree = getTree(i); ++i)
        tree->mtxRoot = *matrix;
}

void HvzObjModuleSceneObject::setTranslation(const _sVector3d& position) {
    if (_sMatrix34* world = getWorldMatrix())
        world->setTranslation(position);
}

_sMatrix34* HvzObjModuleSceneObject::getWorldMatrix() const {
    return getTree() ? &getTree()->mtxRoot : nullptr;
}

_sMatrix34* HvzObjModuleSceneObject::getNodeWorldMatrix(const char* name) const {
    _sSceneNode* node = getSceneNode(name);
    return node ? &node->mtxW : nullptr;
}

void HvzObjModuleSceneObject::updateTree() {
    for (uint32_t i = 0; _sTree* tree = getTree(i); ++i)
        tree->update();
}

void HvzObjModuleSceneObject::processAll() {
    processAction();
    processSequence();
    processMotion();
    if (treeUpdate)
        updateTree();
    processPost();
}

void HvzObjModuleSceneObject::processSequence() {
    if (!object_)
        return;
    takeSequenceRequest();
    advanceStep(ranPastEnd());
    resumeStack();
    // Comes last because a speed request may name a sequence, which is compared with the one
    // current after the changes above.
    if (const std::optional<float> speed = takeFrameSpeedRequest())
        setFrameSpeed(*speed);
}

void HvzObjModuleSceneObject::processMotion() {
    if (!object_)
        return;
    poseNodes();
    if (offsetNode_)
        extractRootMotion();
}

void HvzObjModuleSceneObject::extractRootMotion() {
    // Refreshed even while rootMotionOff is set, so turning motion on again yields one frame's
    // movement and not the whole gap.
    const _sMatrix34 before = std::exchange(offset_, offsetNode_->mtxL);
    // A mirrored clip has its translation turned to match: x and z change sign, y stays.
    if (current_.animation && current_.animation->_bSwapLR)
        offset_.setTranslation(multiply(offset_.translation(), {-1, 1, -1}));

    const bool moved = !ranPastEnd() && framesSinceChange_ > 0 && !isCurrentAnimStop();
    // A node that went from z 2 to z 5 without turning moved by 3, and the result is the inverse,
    // -3. After a change or a wrap the two poses do not follow each other, and their difference
    // would be a jump.
    rootMotion_ = moved && !rootMotionOff
                      ? (before.inverseUnmirrored() * offset_).inverseUnmirrored()
                      : _sMatrix34::unit;
}

void HvzObjModuleSceneObject::processPost() {
    if (object_)
        advanceFrame();
}

void HvzObjModuleSceneObject::freeze() {
    if (!current_.animation)
        return;
    setFrameSpeed(0);
    current_.animation->setCurrentFrame(current_.animation->getLastFrame());
    // Read back from the animation, so both hold the same frame.
    current_.frame = current_.animation->_currentFrame;
}

void HvzObjModuleSceneObject::drawBody() {
    if (object_)
        object_->addScene();
}

void HvzObjModuleSceneObject::drawShadow() {
    if (s_bEnableShadow && hasShadowTree && shadowEnabled && shadowView())
        shadowTree_.addScene(shadowView());
}
