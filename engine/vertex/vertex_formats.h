#pragma once

#include "engine/vertex/vertex.h"
#include "engine/vertex/vertex_array.h"

#include <span>

namespace _sSerial {

/// The vertex array of one format. Formats go by their aliases, such as `_sVertexArrayPNCT`.
template <class V>
class VertexArrayOf final : public _sVertexArray {
    PELTRANO_CLASS(VertexArrayOf, _sVertexArray);

public:
    VertexArrayOf() : _sVertexArray(V::kLayout) {}

    std::span<V> vertices() { return {static_cast<V*>(getBuffer()), getBufferSize() / sizeof(V)}; }
    std::span<const V> vertices() const {
        return {static_cast<const V*>(getBuffer()), getBufferSize() / sizeof(V)};
    }
};

#define HVZ_NAME_VERTEX_ARRAY(F) using _sVertexArray##F = VertexArrayOf<_sVertex##F>;
HVZ_VERTEX_FORMATS(HVZ_NAME_VERTEX_ARRAY)
#undef HVZ_NAME_VERTEX_ARRAY

} // namespace _sSerial
