#pragma once

#include "engine/math/vector4.h"
#include "engine/records/resource.h"
#include "engine/records/shape.h"

namespace _sSerial {

/// One drawable model of a scene database: its shapes, its bounds, and the names by which a model
/// instance addresses its materials and textures.
class _sShapeHeader : public _sResource {
    PELTRANO_CLASS(_sShapeHeader, _sResource);

public:
    // Bits of `flag`.
    static constexpr uint32_t kFlagVertexBlend = 0x1;
    static constexpr uint32_t kFlagNoFog = 0x100;
    static constexpr uint32_t kFlagScreenSpace = 0x200;

    /// The UV handler number of a texture slot that holds no texture.
    static constexpr int32_t kNoHandler = -1;

    uint32_t flag = 0;
    /// In drawing order, which must be opaque, then punch-through, then translucent.
    peltrano::ObjectVector<_sShape> shape;
    _sVector4d BSphere; ///< Centre in model space, and radius.
    _sVector3d BBoxCenter;
    _sVector3d BBoxSize;
    uint16_t sortGroup = 0;
    peltrano::Vector<peltrano::String> stateNameList;   ///< Numbers a model's colour handlers.
    peltrano::Vector<peltrano::String> textureNameList; ///< Numbers a model's UV handlers.

    // Made by `initialize`. The counts are three consecutive ranges of `shape`.
    uint16_t opaqueCount = 0;
    uint16_t punchThroughCount = 0;
    uint16_t translucentCount = 0;
    /// Per shape, the UV handler of each texture whose name is listed. An unlisted one gets no
    /// entry, so the numbers after it move up.
    peltrano::Extensible<peltrano::Extensible<int32_t>> uvHandlerList;

    /// Counts the shapes by fill type, fills the name lists if both are empty, and rebuilds
    /// `uvHandlerList`. Call it again after changing a state's `fillType`. Always true.
    bool initialize();
    /// Replaces the shapes by `count` empty ones, all counted as opaque.
    void createShape(uint32_t count);
    void createStateAndTextureName();
    void createUVHanderList();

private:
    /// Shapes beyond what 16 bits can number take no part.
    uint16_t shapeCount() const { return uint16_t(shape.size()); }
    /// Null for a missing shape or state.
    const _sState* stateOf(size_t index) const;
    void countShapes();
};

} // namespace _sSerial
