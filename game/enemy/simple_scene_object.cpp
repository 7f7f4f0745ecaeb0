/*
 * Plays a model's animations from a table in which each entry can name its successor. `calc` poses
 * the model first and then, if the current entry has stopped, starts the next; `index_` links the
 * two and stays -1 until an entry has been started.
 */
#include "game/enemy/simple_scene_object.h"

#include "game/render/shadow_flags.h"

using oxa::Animation;

void HVZSOModule::initAnimation(const char* model, std::span<const SAnimationTable> animations) {
    model_.initSceneObject(model, animations);
    setStateShadowCaster(getTree(), false);
}

void HVZSOModule::initAnimationTable(std::span<const SSimpleAnimationTable> table) {
    table_ = table;
    setAnimationTableIndex(0, false);
}

void HVZSOModule::setAnimationTableIndex(int32_t index, bool loop) {
    // A `next` of -1 also ends here: as unsigned it exceeds any table, so the finished entry stays
    // current.
    if (uint32_t(index) >= table_.size())
        return;
    // Has to come before `index_` changes, because the current animation is found through it.
    if (Animation* before = getCurrentAnimation())
        before->stop(0);
    index_ = index;
    if (Animation* animation = getCurrentAnimation()) {
        animation->start(loop || table_[index].loop ? Animation::kLOOP : Animation::kONCE, 0);
        animation->_speed = table_[index].speed;
    }
}

void HVZSOModule::calc(const _sMatrix34* matrix) {
    model_.setWorldMatrix(matrix);
    model_.processAll();
    // An entry whose animation is missing counts as not playing, so it is passed over here instead
    // of holding up the chain.
    if (index_ >= 0 && !isPlaying())
        setAnimationTableIndex(table_[index_].next, false);
}

Animation* HVZSOModule::getCurrentAnimation() const {
    return index_ >= 0 ? model_.getAnimation(table_[index_].animation) : nullptr;
}

bool HVZSOModule::isPlaying() const {
    const Animation* animation = getCurrentAnimation();
    return animation && animation->_state != Animation::kStopped;
}
