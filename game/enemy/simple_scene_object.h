#pragma once

#include "game/object/scene_object_module.h"

struct SSimpleAnimationTable {
    int32_t animation = 0;
    float speed = 1;
    bool loop = false;
    int32_t next = -1; ///< The entry that follows its end, if any.
};

/// An animated model that plays entries of a small table, with no rules of its own.
class HVZSOModule {
public:
    void initAnimation(const char* model, std::span<const SAnimationTable> animations);
    /// Keeps the table and starts its first entry.
    void initAnimationTable(std::span<const SSimpleAnimationTable> table);
    /// Starts an entry from its beginning; with `loop` it loops whatever the table says.
    void setAnimationTableIndex(int32_t index, bool loop);

    /// Poses the model at `matrix` and moves on by a frame.
    void calc(const _sMatrix34* matrix);
    void draw() { model_.draw(); }

    // Null without the model, or the animation.
    _sTree* getTree() const { return model_.getTree(); }
    oxa::Animation* getCurrentAnimation() const;
    int32_t getAnimationTableIndex() const { return index_; }
    bool isPlaying() const;

private:
    HvzObjModuleSceneObject model_;
    std::span<const SSimpleAnimationTable> table_;
    int32_t index_ = -1;
};
