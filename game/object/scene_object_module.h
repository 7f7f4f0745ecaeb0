#pragma once

#include "engine/render/scene/tree.h"
#include "game/object/sequencer.h"

/// The animated model of a game object. Each frame the owner places it, calls `processAll` and
/// moves its body by `getRootMotion`.
class HvzObjModuleSceneObject : public AnimationSequencer {
public:
    enum Category : int32_t { kCategoryOrdinary = 0, kCategoryDamage = 2, kCategoryDeath = 3 };

    static inline bool s_bEnableShadow = true;

    /// Without that model there is no scene object. The table is not kept.
    void initSceneObject(const char* sceneFile, std::span<const SAnimationTable> animations);
    /// Keeps the table and starts sequence 0.
    void initSequence(std::span<const SSequence> sequences);
    void initCharacter() {}

    /// For the damage and the death category only.
    void setDefaultSequence(int32_t category, int32_t sequence);
    int32_t getDefaultSequence(int32_t category) const;

    void setWorldMatrix(const _sMatrix34* matrix);
    void setTranslation(const _sVector3d& position);
    /// Null without a model.
    _sMatrix34* getWorldMatrix() const;
    /// Null for a name that the model lacks.
    _sMatrix34* getNodeWorldMatrix(const char* name) const;
    void updateTree();

    /// Whether the last frame advance passed `frame`, both ends included.
    bool isCurrentFrame(float frame) const {
        return getLastFrame() <= frame && frame <= getCurrentFrame();
    }
    /// Stops the current animation on its last frame, which becomes the current frame.
    void freeze();
    /// The inverse of this frame's movement of the node "offset"; unit on a change and on a wrap.
    const _sMatrix34& getRootMotion() const { return rootMotion_; }

    /// One frame: `processAction`, the next two, the trees' update and `processPost`.
    void processAll();
    void processSequence();
    void processMotion();
    void processPost();
    void processAnimOptionData() {}
    void calc() {}
    void dispInfo() {}

    void draw() { drawBody(); }
    void drawBody();
    void drawShadow();
    _sTree* getShadowTree() { return &shadowTree_; }

    bool rootMotionOff = false;
    bool treeUpdate = true; ///< Whether `processAll` computes the world matrices.
    // `drawShadow` needs both.
    bool hasShadowTree = false;
    bool shadowEnabled = false;

private:
    void extractRootMotion();

    _sTree shadowTree_;
    _sMatrix34 offset_;
    _sMatrix34 rootMotion_;
};
