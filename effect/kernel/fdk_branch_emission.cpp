/*
 * Decides when a control emits, how many leaves it makes and on which model a leaf's model hangs.
 * A flat branch treats its controls separately, while a hierarchical one descends from each leaf
 * to the next control. `_isMakeLeaf` checks the clock, then `_getLeafMakeNum` draws a number that
 * depends on the camera's distance. Each stage can come to nothing, so an emission that is due may
 * still make no leaf.
 */
#include "effect/kernel/fdk_branch.h"
#include "effect/kernel/fdk_culling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/tk_object3d.h"
#include "engine/math/random.h"

namespace {

bool passes(const _fddEmissionCount& count) {
    // The probability is a percentage: 100 passes with any draw up to 1, while 0 passes only when
    // the draw is exactly 0.
    return !(100 * _sRandom::getRandMT_F32() > count.probability);
}

float drawCount(const _fddEmissionCount& count, bool isFixed) {
    if (!passes(count)) {
        return 0;
    }
    // A fixed count is the minimum alone, without a second draw.
    return isFixed ? count.min : _fdkDrawWholeNumber(count.min, count.max);
}

/// Unlike `drawCount`, this rounds the minimum together with the draw.
float drawFarCount(const _fddEmissionCount& count) {
    if (!passes(count)) {
        return 0;
    }
    if (count.max < 0) {
        return count.min;
    }
    const float range = count.max - count.min + 1;
    // One draw settles the sign and a separate one the size. With a minimum of 2 and a maximum of
    // 4 the range is 3, so a size draw of 0.5 gives 3.5 and thus 3 leaves. A negative result makes
    // none.
    const bool positive = _sRandom::getRandMT_F32() * range + count.min > 0;
    const float size = std::floor(std::fabs(_sRandom::getRandMT_F32() * range + count.min));
    return positive ? size : -size;
}

_fddEmissionCount between(const _fddEmissionCount& near, const _fddEmissionCount& far, float t) {
    return {_sMath::lerp(near.probability, far.probability, t), _sMath::lerp(near.min, far.min, t),
            _sMath::lerp(near.max, far.max, t)};
}

} // namespace

void _fdkBranch::emitLeaves() {
    if (isHierarchical() && !controls_.empty()) {
        emitTree(controls_.front().leaves, 0, nullptr);
        return;
    }
    for (uint32_t level = 0; level < controls_.size(); ++level) {
        _makeLeaf(controls_[level].leaves, level, nullptr);
    }
}

void _fdkBranch::emitTree(_fdkLeafList& list, uint32_t level, _fdkLeaf* parent) {
    _makeLeaf(list, level, parent);
    if (level + 1 < controls_.size()) {
        // Runs after `_makeLeaf`, so leaves born just now can have children in the same exec.
        for (_fdkLeaf& leaf : list) {
            emitTree(leaf.children, level + 1, &leaf);
        }
    }
}

void _fdkBranch::_makeLeaf(_fdkLeafList& list, uint32_t level, _fdkLeaf* parent) {
    const _fddLeafControl& control = record_->controls[level];
    select(level);
    if (!_isMakeLeaf(control, level, parent)) {
        return;
    }
    // The notice goes out before the count is drawn, so it is sent even if no leaf follows.
    if (control.flags & _fddLeafControl::kEmissionNotice) {
        trunk_->notify(kFdkMessageEmission, status_.age, control.noticeValue1,
                       control.noticeValue2);
    }
    const int32_t count = _getLeafMakeNum(control);
    if (count <= 0 || !trunk_->data->CheckVirtualResourceAttached(&control)) {
        return;
    }
    _fdkLeafSetup setup = {static_cast<uint32_t>(count), 0, level, controls_[level].modelIndex,
                           controls_[level].textureIndex};
    _fdkLeaf* newest = nullptr;
    // The limit is that of the whole trunk and is tested before each leaf, so a burst may stop
    // early while `madeCount` still holds the number drawn.
    for (; setup.serial < setup.madeCount && trunk_->leafCount < _fdkTrunkStatus::kMaxLeaves;
         ++setup.serial) {
        newest = &list.emplace_back(trunk_, &status_, &setup);
        // Set only after construction, so the leaf's constructor cannot rely on its parent.
        newest->parent = parent;
        applyListSwitch(*newest);
    }
    if (TkObject3D* target = newest ? attachTarget(*newest) : nullptr) {
        target->Attach(newest->status().model);
    }
}

bool _fdkBranch::_isMakeLeaf(const _fddLeafControl& control, uint32_t level, _fdkLeaf* parent) {
    // Children follow the age of their parent and use its emitter, so every parent emits on a
    // schedule of its own.
    const float clock = parent ? parent->age() : status_.age;
    _fdkEmitter& emitter = parent ? parent->childEmitter : controls_[level].emitter;
    if (control.emissionStart > clock) {
        return false;
    }
    // The first emission needs no interval. With a start of 3, an interval of 2 and a rate of 1,
    // the clock passes these tests at 3, 5 and 7.
    if (!emitter.hasEmitted) {
        emitter.hasEmitted = true;
        return true;
    }
    const float interval = control.emissionInterval;
    // In a flat branch an interval of 0 means a single emission; in a hierarchical one a negative
    // interval does, and 0 comes due at every exec.
    const bool onlyOnce = isHierarchical() ? interval < 0 : interval == 0;
    if (onlyOnce || interval > emitter.accumulator) {
        return false;
    }
    // Paid before the checks below, so intervals that pass while creation is off do not pile up
    // into a burst. What exceeds the interval is kept: 2.5 against 2 leaves 0.5.
    emitter.accumulator -= interval;
    const float stop = control.emissionStop;
    // The stop counts from the start: a start of 3 and a stop of 4 end emission at 7. A negative
    // stop sets no end.
    if (!creationOn_ || (stop >= 0 && clock - control.emissionStart >= stop)) {
        return false;
    }
    // A percentage against a draw of at most 1: authored effects are tuned to pass here nearly
    // always, and to meet their real odds in the count.
    return control.nearCount.probability > _sRandom::getRandMT_F32();
}

int32_t _fdkBranch::_getLeafMakeNum(const _fddLeafControl& control) const {
    const float nearSq = control.nearDistanceSq;
    const float farSq = control.farDistanceSq;
    const std::optional<float> distance =
        nearSq < 0 || farSq < 0 ? std::nullopt : _fdkCameraDistanceSq(status_.worldMatrix);
    // An unknown distance counts as near, which also makes the dereferences below valid.
    const bool isNear = !distance || *distance < nearSq;
    if (!isNear && *distance > farSq) {
        return _sMath::toInt(drawFarCount(control.farCount));
    }
    // Equal limits get here only when the distance equals both, and the division below would then
    // be 0 by 0.
    if (isNear || nearSq == farSq) {
        return _sMath::toInt(drawCount(control.nearCount, control.nearCount.max < 0));
    }
    // Squared distances are blended: limits of 100 and 400 with a distance of 250 give 0.5,
    // halfway between the two counts.
    const float t = (*distance - nearSq) / (farSq - nearSq);
    const _fddEmissionCount count = between(control.nearCount, control.farCount, t);
    return _sMath::toInt(drawCount(count, control.farCount.max < 0));
}

/// The model on which the model of `leaf` hangs, or null.
TkObject3D* _fdkBranch::attachTarget(const _fdkLeaf& leaf) const {
    const _fddLeafControl& control = leaf.record();
    if (!(control.options & _fddLeafControl::kAttached) ||
        control.kind != _fddLeafControl::kModel) {
        return nullptr;
    }
    // A hierarchical leaf climbs its parents to the wanted level. In a flat branch the head leaf
    // is already on that level, so the loop ends at once.
    const _fdkLeaf* target = isHierarchical() ? leaf.parent : headLeaf(control.attachLevel);
    while (target && target->level() != control.attachLevel) {
        target = target->parent;
    }
    return target ? target->status().model : nullptr;
}
