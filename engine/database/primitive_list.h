#pragma once

#include "engine/records/resource.h"

namespace _sSerial {

/// One draw call of a display list: a kind of primitive and a range of the index buffer.
class _sPrimitiveList : public _sResource {
    PELTRANO_CLASS(_sPrimitiveList, _sResource);

public:
    /// The values of `primitiveType`, which are not OpenGL's numbers.
    enum Type : uint32_t {
        kPoints,
        kLines,
        kLineStrip,
        kTriangles,
        kTriangleStrip,
        kTriangleFan,
        kQuads,
        kLineLoop,
        kQuadStrip,
    };

    uint32_t primitiveType = kPoints;
    uint32_t primitiveNumber = 0; ///< Not read by the engine.
    uint32_t indexStart = 0;      ///< Counted in indices.
    uint32_t indexNumber = 0;
    uint32_t startNumber = 0; ///< The lowest vertex that the range uses.
    /// The highest vertex that the range uses; 0 has the display list work it out.
    uint32_t endNumber = 0;
    uint32_t vertexNumber = 0; ///< Not read by the engine.
};

} // namespace _sSerial
