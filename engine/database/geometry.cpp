/*
 * Turns vertices in memory into an OpenGL buffer and answers whether a vertex lies inside it. The
 * bytes come either from the stored vertex array, uploaded once, or from the caller, whose data
 * replace what was there. `glBufferId` is the shared state: 0 means no buffer, and `terminate`
 * brings it back to that.
 */
#include "engine/database/geometry.h"

#include "engine/database/gl_buffer.h"
#include "engine/records/library.h"
#include "engine/runtime/opengl.h"
#include "engine/vertex/vertex_array.h"
#include "engine/vertex/vertex_layout.h"
#include "foundation/object/reflect.h"

namespace _sSerial {
namespace {

/// OpenGL may refuse a longer stride, and would then draw from whatever was set before.
constexpr uint32_t kMaxStride = 2048;

} // namespace

PELTRANO_DEFINE_CLASS(_sSerial::_sGeometry, Lib_sSerial) {
    PELTRANO_OPTIONAL_FIELD(vertexDesc);
    PELTRANO_OPTIONAL_FIELD(vertexNumber);
    PELTRANO_OPTIONAL_FIELD(vertexSize);
    PELTRANO_OPTIONAL_FIELD(strideSize);
    PELTRANO_OPTIONAL_FIELD(vertexArray);
    PELTRANO_OPTIONAL_FIELD(flag);
}

bool _sGeometry::initialize() {
    if ((flag & kFlagNoBuffer) || glBufferId != 0) {
        return true;
    }
    if (!vertexArray || vertexSize > vertexArray->getBufferSize()) {
        return false;
    }
    glBufferId =
        createGlBuffer(GL_ARRAY_BUFFER, vertexArray->getBuffer(), vertexSize, GL_STATIC_DRAW);
    return true;
}

bool _sGeometry::initialize(const void* data, uint32_t count, uint32_t stride, uint32_t desc) {
    // Multiplied in 64 bits, as 65536 vertices of 65536 bytes would wrap to 0 in 32. Refused
    // before `terminate`, so the old buffer and fields survive.
    if (uint64_t(count) * stride > UINT32_MAX) {
        return false;
    }
    terminate();
    vertexNumber = count;
    strideSize = stride;
    vertexDesc = desc;
    vertexSize = count * stride;
    glBufferId = createGlBuffer(GL_ARRAY_BUFFER, data, vertexSize, GL_DYNAMIC_DRAW);
    return true;
}

void _sGeometry::terminate() {
    deleteGlBuffer(glBufferId);
}

void _sGeometry::deleteVertexArray() {
    if (vertexArray) {
        vertexArray->setVertexNumber(0);
    }
}

bool _sGeometry::holdsVertex(uint32_t index) const {
    // `end` is where the current element ends within vertex 0. Elements of 12 and 4 bytes at
    // stride 16 give 12 + 32 and 16 + 32 for vertex 2, so 48 bytes suffice.
    uint64_t end = 0;
    for (const VertexLayout::Element& element : VertexLayout::kElements) {
        if (VertexLayout::has(vertexDesc, element.bits)) {
            // To OpenGL a stride of 0 means that each element is packed tightly by itself.
            const uint64_t step = strideSize != 0 ? strideSize : element.size;
            end += element.size;
            if (end + index * step > vertexSize) {
                return false;
            }
        }
    }
    return strideSize <= kMaxStride;
}

} // namespace _sSerial
