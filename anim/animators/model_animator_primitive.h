#pragma once

#include "anim/animators/transform_animator.h"

#include <cstdint>
#include <vector>

namespace oxa {

class AnimDatabase;
class MaterialColorPropertyPrimitive;
class TexturePropertyPrimitive;

/// Drives a model node from a compact record, and its model's material colours and texture offsets
/// from those tracks of the database that are named like one of its materials or textures.
class ModelAnimatorPrimitive : public TransformAnimatorPrimitive {
public:
    /// `node` must carry a model.
    ModelAnimatorPrimitive(const SceneNodePropertyPrimitive* record, _sSceneNode* node,
                           const AnimDatabase* database);

    using TransformAnimatorPrimitive::clone;
    using TransformAnimatorPrimitive::update;

    void update(float frame, bool swapLR, const SkeletonFilter* filter) override;
    /// The handlers are copied, not looked up again: `node` must carry a copy of this model.
    std::unique_ptr<TransformAnimatorPrimitive> clone(_sSceneNode* node) const override;

    template <class Track>
    struct Binding {
        const Track* track;
        int32_t handler;
    };

private:
    ModelAnimatorPrimitive(const ModelAnimatorPrimitive& source, _sSceneNode* node);

    _sModel* model_;
    std::vector<Binding<MaterialColorPropertyPrimitive>> colorTracks_;
    std::vector<Binding<TexturePropertyPrimitive>> uvTracks_;
};

} // namespace oxa
