/*
 * Stages animation blends and turns them into node poses. A staging call fills the group's next
 * free entry and commits it; the per-bone form spreads this over a start, any number of rate
 * settings and an end, with `openGroup_` remembering the group in between. `updateBlending` then
 * poses the nodes of each group's first animation and mixes the later entries into that pose.
 */
#include "anim/animators/transform_animator.h"
#include "anim/scene_object.h"
#include "engine/render/scene/scene_node.h"
#include "engine/render/scene/tree.h"

#include <algorithm>

namespace oxa {
namespace {

/// Poses every node of a group's base animation. Entries in the other form drive none of them.
template <class FormAnimator>
void blendGroup(const std::vector<std::unique_ptr<FormAnimator>>& baseAnimators,
                FormAnimator* (Animation::*animatorOf)(const _sNode*) const,
                std::span<const BlendEntry> entries, bool perBone, const SkeletonFilter* filter) {
    const BlendEntry& base = entries.front();
    for (const auto& baseAnimator : baseAnimators) {
        const _sSceneNode* node = baseAnimator->getNode();
        NodePose pose = baseAnimator->poseAt(base.frame, base.animation->_bSwapLR, filter);
        // `pose` carries the result so far from one entry to the next, so the order of staging
        // matters.
        for (const BlendEntry& entry : entries.subspan(1)) {
            const FormAnimator* animator = (entry.animation->*animatorOf)(node);
            if (!animator)
                continue;
            // Rates lie tree after tree: with 20 nodes in tree 0, node 3 of tree 1 has slot 20 + 3
            // = 23. Without per-bone rates there is a single rate, at 0.
            const size_t slot = perBone ? entry.boneOffset + node->ulNumber : 0;
            const float rate = slot < entry.rates.size() ? entry.rates[slot] : 0.0f;
            const bool swapLR = entry.animation->_bSwapLR;
            animator->calcTranslation(pose.translation, entry.frame, rate, swapLR, filter);
            animator->calcQuaternion(pose.rotation, entry.frame, rate, swapLR);
            animator->calcScale(pose.scale, entry.frame, rate);
        }
        baseAnimator->update(pose.translation, pose.rotation, pose.scale);
    }
}

} // namespace

void SceneObject::addAnimBlend(Animation* animation, float rate) {
    // The null test has to come first, since the animation's current frame is read here.
    if (animation)
        addAnimBlend(animation, rate, animation->_currentFrame, 0);
}

void SceneObject::addAnimBlend(Animation* animation, float rate, float frame, uint16_t group) {
    BlendEntry* entry = blends_.nextFree(group);
    if (!owns(animation) || !entry)
        return;
    entry->animation = animation;
    entry->frame = frame;
    // On a per-bone object this gives every bone the same rate.
    std::fill(entry->rates.begin(), entry->rates.end(), rate);
    animation->_state = Animation::kBlended;
    blends_.commit(group);
}

void SceneObject::startAnimBlendSettingPerBone(Animation* animation, float frame, uint16_t group) {
    // A refused start must not leave the settings that follow it to an earlier, unended entry.
    openGroup_.reset();
    BlendEntry* entry = blends_.nextFree(group);
    if (!perBone_ || !owns(animation) || !entry)
        return;
    entry->animation = animation;
    entry->frame = frame;
    // The entry is filled in but not committed, so `updateBlending` doesn't see it until the
    // setting is ended.
    openGroup_ = group;
}

void SceneObject::setBlendRateAllBone(float rate, uint32_t treeIndex) {
    if (const _sTree* tree = getTree(treeIndex))
        setOpenRates(treeIndex, 0, tree->ulNodeNumber, rate);
}

void SceneObject::setBlendRatePerBone(uint32_t nodeIndex, float rate, uint32_t treeIndex) {
    const _sTree* tree = getTree(treeIndex);
    if (tree && nodeIndex < tree->ulNodeNumber)
        setOpenRates(treeIndex, nodeIndex, 1, rate);
}

void SceneObject::endAnimBlendSettingPerBone() {
    if (BlendEntry* entry = openEntry()) {
        entry->animation->_state = Animation::kBlended;
        blends_.commit(*openGroup_);
    }
    // The group is closed even when nothing was committed, so later rate calls are ignored until a
    // new start.
    openGroup_.reset();
}

BlendEntry* SceneObject::openEntry() {
    // This relies on `nextFree` returning the same entry until it is committed.
    BlendEntry* entry = openGroup_ ? blends_.nextFree(*openGroup_) : nullptr;
    return entry && entry->animation ? entry : nullptr;
}

void SceneObject::setOpenRates(uint32_t treeIndex, uint32_t firstNode, uint32_t nodeCount,
                               float rate) {
    BlendEntry* entry = openEntry();
    // `countNodes` indexes the trees unchecked; both callers have already looked the tree up.
    const uint32_t boneOffset = countNodes(treeIndex);
    if (!entry || boneOffset + firstNode + nodeCount > entry->rates.size())
        return;
    // An entry has one offset, so its rates apply to one tree, the last one set.
    entry->boneOffset = boneOffset;
    std::fill_n(entry->rates.data() + boneOffset + firstNode, nodeCount, rate);
}

uint32_t SceneObject::countNodes(uint32_t treeCount) const {
    uint32_t count = 0;
    for (uint32_t i = 0; i < treeCount; ++i)
        count += trees_[i]->ulNodeNumber;
    return count;
}

void SceneObject::updateBlending() {
    for (uint16_t group = 0; group < blends_.groupCount(); ++group) {
        const std::span<const BlendEntry> entries = blends_.staged(group);
        if (entries.empty())
            continue;
        const Animation& base = *entries.front().animation;
        // The base's form of animator decides which lookup is used for the whole group.
        if (!base.getAnimators().empty()) {
            blendGroup(base.getAnimators(), &Animation::getAnimator, entries, perBone_, filter_);
        } else {
            blendGroup(base.getPrimitiveAnimators(), &Animation::getPrimitiveAnimator, entries,
                       perBone_, filter_);
        }
    }
}

void SceneObject::clearBlendInfo() {
    blends_.clear();
}

} // namespace oxa
