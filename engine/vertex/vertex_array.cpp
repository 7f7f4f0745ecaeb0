/*
 * Holds the raw block behind a vertex array. The stride is worked out once from the layout, and
 * the block is sized by it.
 */
#include "engine/vertex/vertex_array.h"

#include "engine/records/library.h"
#include "engine/vertex/vertex_layout.h"
#include "foundation/object/reflect.h"
#include "foundation/platform.h"

namespace _sSerial {

PELTRANO_DEFINE_ABSTRACT_CLASS(_sSerial::_sVertexArray, Lib_sSerial) {}

_sVertexArray::_sVertexArray(uint32_t layout)
    : layout_(layout), stride_(VertexLayout::strideOf(layout)) {}

void _sVertexArray::Release::operator()(void* block) const {
    kiv::Platform::raw_free(block);
}

bool _sVertexArray::setVertexNumber(uint32_t count) {
    buffer_.reset();
    count_ = static_cast<int32_t>(count);
    if (count_ < 1) {
        return true;
    }
    // Multiplied in 64 bits so that an oversized request is noticed: 0x10000000 vertices of 32
    // bytes would wrap to 0 in 32 bits.
    if (const uint64_t size = uint64_t{count} * stride_; size <= UINT32_MAX) {
        buffer_.reset(kiv::Platform::raw_malloc(static_cast<size_t>(size)));
    }
    if (!buffer_) {
        count_ = 0;
    }
    return buffer_ != nullptr;
}

} // namespace _sSerial
