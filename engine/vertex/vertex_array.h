#pragma once

#include "foundation/object/object.h"

#include <memory>

namespace _sSerial {

/// The vertices of one geometry: a block, aligned to 16 bytes, that goes to OpenGL as it is.
/// The class of each format is in "engine/vertex/vertex_formats.h".
class _sVertexArray : public peltrano::Object {
    PELTRANO_CLASS(_sVertexArray, peltrano::Object);

public:
    /// An empty array for a set of `VertexLayout` bits; null when no format has exactly those.
    static peltrano::Ref<_sVertexArray> create(uint32_t layout);

    /// Null while the array holds no vertices.
    void* getBuffer() { return buffer_.get(); }
    const void* getBuffer() const { return buffer_.get(); }
    /// The bytes in the buffer.
    uint32_t getBufferSize() const { return buffer_ ? static_cast<uint32_t>(count_) * stride_ : 0; }

    /// The format's `VertexLayout` bits.
    uint32_t getLayout() const { return layout_; }
    /// The bytes of one vertex.
    uint32_t getStride() const { return stride_; }

    int32_t getVertexNumber() const { return count_; }
    /// Drops the vertices and makes room for `count` new ones, which are not initialised. A count
    /// that is negative as a signed number is kept, without a buffer.
    /// @return False, leaving the array empty, when there is no room or it would take 4 GiB.
    bool setVertexNumber(uint32_t count);

protected:
    explicit _sVertexArray(uint32_t layout);

private:
    struct Release {
        void operator()(void* block) const;
    };

    const uint32_t layout_;
    const uint32_t stride_;
    int32_t count_ = 0;
    std::unique_ptr<void, Release> buffer_;
};

} // namespace _sSerial
