#pragma once

#include "engine/math/matrix34.h"
#include "engine/math/quaternion.h"
#include "engine/records/parameter.h"
#include "engine/records/resource.h"

namespace _sSerial {

class _sShapeHeader;

/// A named transform in a skeleton, which may carry geometry and own a matrix of the skinning
/// palette. Indices and links are as the file gave them: whoever follows one checks it first.
class _sBone : public _sResource {
    PELTRANO_CLASS(_sBone, _sResource);

public:
    /// For `parentIndex` and `blendIndex`. A new bone has 0 in both, not this.
    static constexpr int32_t kNone = -1;

    _sShapeHeader* shapeHeader = nullptr; ///< What is drawn here; null for a bare transform.
    _sMatrix34 mtxLocal;                  ///< Relative to the parent.
    _sMatrix34 mtxDefault;                ///< The last factor of the bone's palette matrix.
    int32_t parentIndex = 0;              ///< An earlier bone of the same skeleton.
    int32_t blendIndex = 0;               ///< The bone's entry in the palette.
    _sBone* child = nullptr;              ///< The first child.
    _sBone* sibling = nullptr;            ///< The parent's next child.

    // `mtxLocal` taken apart. `_sMatrix34::compose` puts it together again.
    _sVector3d scale = _sVector3d::one;
    _sQuaternion quaternion;
    _sVector3d translation;

    // Kept for tools; the engine reads none of these.
    peltrano::String parentName;
    bool vertexBlendTarget = false;
    int32_t shapeHeaderIndex = 0;
    bool isInstance = false;
    _sBone* parent = nullptr;
    peltrano::Vector<_sParameter> userParameter;
    _sVector3d rotation;
};

} // namespace _sSerial
