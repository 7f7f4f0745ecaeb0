#pragma once

#include "engine/records/resource.h"

class _sVertexDeclaration;

namespace _sSerial {

class _sVertexArray;

/// The vertices that display lists draw, and the OpenGL buffer that is made from them.
class _sGeometry : public _sResource {
    PELTRANO_CLASS(_sGeometry, _sResource);

public:
    /// A bit of `flag`: the geometry gets no vertex buffer.
    static constexpr uint8_t kFlagNoBuffer = 0x04;

    uint32_t vertexDesc = 0; ///< The VertexLayout bits.
    uint32_t vertexNumber = 0;
    uint32_t vertexSize = 0; ///< The bytes of all vertices, which is what is uploaded.
    uint32_t strideSize = 0;
    peltrano::Ref<_sVertexArray> vertexArray;
    uint8_t flag = 0;

    uint32_t glBufferId = 0; ///< 0 while there is no vertex buffer.
    /// When set, the renderer takes the layout from it and not from `vertexDesc`.
    const _sVertexDeclaration* pVertexDeclaration = nullptr;

    /// Makes the vertex buffer, once. False when the vertex array is missing or holds fewer than
    /// `vertexSize` bytes.
    bool initialize();
    /// Replaces the buffer by a dynamic one of the caller's vertices. False when their size does
    /// not fit in 32 bits.
    bool initialize(const void* data, uint32_t count, uint32_t stride, uint32_t desc);
    /// Deletes the vertex buffer.
    void terminate();
    /// Frees the vertices in memory. The buffer stays, but cannot be made again.
    void deleteVertexArray();

    /// Whether all elements of vertex `index` lie within the `vertexSize` bytes.
    bool holdsVertex(uint32_t index) const;
};

} // namespace _sSerial
