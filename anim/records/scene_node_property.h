#pragma once

#include "anim/records/scene_element_property.h"
#include "engine/math/vector4.h"

namespace oxa {

struct SkeletonFilter;

/// The motion of one node in object form. `swapLR` mirrors a result across the XY plane.
class SceneNodeProperty : public SceneElementProperty {
    PELTRANO_CLASS(SceneNodeProperty, SceneElementProperty);

public:
    /// The first curve slot of each channel.
    enum Slot : size_t { kTranslationSlot = 0, kRotationSlot = 3, kScaleSlot = 7, kSlotCount = 10 };

    void calcTranslation(_sVector3d& out, float frame, bool swapLR) const;
    /// The same plus the filter's offset for the node.
    void calcTranslation(_sVector3d& out, float frame, const SkeletonFilter* filter,
                         uint32_t nodeIndex, bool swapLR) const;
    /// Between whole frames, the blend of the two around `frame`. Not normalised.
    void calcQuaternion(_sQuaternion& out, float frame, bool swapLR) const;
    void calcScale(_sVector3d& out, float frame) const;

    _sVector3d _translation;
    _sVector3d _scale; ///< Zero by default: a record without one shrinks its node to nothing.
    _sQuaternion _quaternion{0, 0, 0, 0};

    /// Earlier records of the same name in the database, modulo 256. Set when that is registered.
    uint8_t sameNameIndex = 0;
};

/// The record of a node with a model, which has four more curves for each material's colour.
class ModelNodeProperty : public SceneNodeProperty {
    PELTRANO_CLASS(ModelNodeProperty, SceneNodeProperty);

public:
    /// Red, green, blue and alpha from the curves, whatever `_bHasAnim` says. A component without
    /// one is the material's default, or 0 when there is no such material.
    void calcDiffuseColor(_sVector4d& out, float frame, uint32_t material) const;

    peltrano::Vector<peltrano::String> _shaderNameVec;
    peltrano::Vector<_sVector4d> _defaultRGBAVec;
};

} // namespace oxa
