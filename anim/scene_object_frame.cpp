// A scene object's play control and its per-frame operations.

#include "anim/scene_object.h"
#include "engine/render/scene/tree.h"

namespace oxa {

template <class Visit>
void SceneObject::forEachBound(Visit visit) {
    // Visits the slots that hold an animation, whether or not it is playing.
    for (const Slot& slot : slots_)
        if (slot.animation)
            visit(*slot.animation);
}

template <class Visit>
void SceneObject::forEachPlaying(Visit visit) {
    // Dereferences with no null test, so `playing` may be set only on a slot that holds an
    // animation; addPlayingAnimation asks owns() before it sets the flag.
    for (const Slot& slot : slots_)
        if (slot.playing)
            visit(*slot.animation);
}

void SceneObject::addPlayingAnimation(Animation* animation) {
    // Ids count from 1 and slots from 0: the animation with id 3 lives in slots_[2].
    if (owns(animation))
        slots_[animation->_id - 1].playing = true;
}

void SceneObject::removePlayingAnimation(Animation* animation, uint32_t id) {
    // An id of 0 means "take it from the animation". With any other id the pointer is not touched.
    if (id == 0)
        id = animation->_id;
    if (hasSlot(id))
        slots_[id - 1].playing = false;
}

void SceneObject::startAnimation(Animation::PLAY_MODE mode, float frame) {
    forEachBound([=](Animation& animation) { animation.start(mode, frame); });
}

void SceneObject::stopAnimation() {
    forEachBound([](Animation& animation) { animation.stop(0.0f); });
}

void SceneObject::suspendAnimation() {
    forEachBound([](Animation& animation) { animation.suspend(); });
}

void SceneObject::restartAnimation() {
    forEachBound([](Animation& animation) { animation.restart(); });
}

void SceneObject::setAnimationSpeed(float speed) {
    forEachBound([=](Animation& animation) { animation._speed = speed; });
}

void SceneObject::updateAnimationState() {
    forEachBound([](Animation& animation) {
        animation.updateFrame();
        animation.updateState();
    });
}

// Poses the playing animations at the frame they already stand on, and leaves the staged blend
// entries unstepped.
void SceneObject::updateLocalMatrixOnly() {
    forEachPlaying([](Animation& animation) { animation.update(animation._currentFrame); });
    updateBlending();
    clearBlendInfo();
}

void SceneObject::updateLocalMatrixOnly(float frame) {
    forEachPlaying([=](Animation& animation) { animation.update(frame); });
    updateBlending();
    clearBlendInfo();
}

// With an explicit frame there is no stepping of staged animations, unlike in the overload without
// one.
void SceneObject::updateLocalMatrix(float frame) {
    updateLocalMatrixOnly(frame);
}

void SceneObject::updateLocalMatrix() {
    forEachPlaying([](Animation& animation) { animation.update(); });
    updateBlending();
    // A staged animation that was still in the playing set has been stepped and suspended above,
    // so this does not step it again.
    for (uint16_t group = 0; group < blends_.groupCount(); ++group)
        for (const BlendEntry& entry : blends_.staged(group))
            entry.animation->updateFrame();
    // Has to come last: both updateBlending and the loop over the staged entries work from the
    // blend data of this frame.
    clearBlendInfo();
}

// Local matrices come first, because the trees are updated from them.
void SceneObject::update() {
    updateLocalMatrix();
    toWorldMatrix();
}

void SceneObject::update(float frame) {
    updateLocalMatrix(frame);
    toWorldMatrix();
}

void SceneObject::toWorldMatrix() {
    for (const auto& tree : trees_)
        tree->update();
}

void SceneObject::addScene() {
    for (const auto& tree : trees_)
        tree->addScene();
}

void SceneObject::setDefaultData() {
    for (const auto& tree : trees_)
        tree->setDefaultData();
}

} // namespace oxa
