/*
 * Builds a textured rectangle and turns vertices into the bytes of a vertex buffer. `packVertices`
 * allots one stride to each vertex, and `packVertex` fills it with the elements that the layout
 * names, converting to the compact forms on the way. The layout alone decides what is written, so
 * one `Vertex` serves full and compact formats alike.
 */
#include "content/kit/mesh.h"

#include "engine/vertex/vertex_layout.h"

#include <algorithm>
#include <cstring>

namespace kit {
namespace {

namespace Layout = _sSerial::VertexLayout;

using Word = std::array<uint8_t, 4>;

constexpr int kFullWeight = 255;

// Components must lie within -1 to 1, which become -32767 to 32767; much larger ones would not fit
// 16 bits.
std::array<int16_t, 4> toShorts(const _sVector4d& v) {
    const auto scaled = [](float x) { return int16_t(_sMath::toInt(std::round(x * INT16_MAX))); };
    return {scaled(v.x), scaled(v.y), scaled(v.z), scaled(v.w)};
}

/// A skin word is two palette indices and then their two weights.
std::array<Word, 2> toSkinWords(std::array<Influence, 4> influences, size_t kept) {
    // Puts the heaviest first, so that cutting to `kept` drops the lightest. Equal weights stay in
    // their given order.
    std::stable_sort(influences.begin(), influences.end(),
                     [](Influence a, Influence b) { return a.weight > b.weight; });
    float total = 0;
    for (size_t i = 0; i < kept; ++i) {
        total += influences[i].weight;
    }
    // The heaviest takes what rounding leaves over, or the vertex would shrink toward the origin.
    Word weights{kFullWeight};
    // Four equal weights come to 63.75 each: the last three are rounded to 64 and the first is
    // left with 63, so the sum is exactly 255. With two kept, the other two weights stay zero.
    for (size_t i = 1; i < kept; ++i) {
        weights[i] = uint8_t(_sMath::toInt(std::round(influences[i].weight / total * kFullWeight)));
        weights[0] -= weights[i];
    }
    return {Word{influences[0].bone, influences[1].bone, weights[0], weights[1]},
            Word{influences[2].bone, influences[3].bone, weights[2], weights[3]}};
}

void packVertex(const Vertex& vertex, uint32_t layout, uint8_t* out) {
    // Copies as many bytes as the value's type has, so that type must match the element's size in
    // the layout.
    const auto put = [&](uint32_t element, const auto& value) {
        if (Layout::has(layout, element)) {
            std::memcpy(out + Layout::offsetOf(layout, element), &value, sizeof value);
        }
    };
    put(Layout::kPosition, vertex.position);
    put(Layout::kNormal, vertex.normal);
    put(Layout::kShortNormal, toShorts({vertex.normal, 0}));
    put(Layout::kTangent, vertex.tangent);
    put(Layout::kShortTangent, toShorts(vertex.tangent));
    put(Layout::kColor, Word{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
    put(Layout::kTexCoord0, vertex.uv);
    put(Layout::kTexCoord1, vertex.uv2);
    if (Layout::has(layout, Layout::kWeight0)) {
        const auto words =
            toSkinWords(vertex.influences, Layout::has(layout, Layout::kWeight1) ? 4 : 2);
        put(Layout::kWeight0, words[0]);
        put(Layout::kWeight1, words[1]);
    }
}

} // namespace

Mesh Mesh::quad(float width, float height, _sColor8 color) {
    Mesh mesh;
    // Anticlockwise from the lower left as seen from +z: uv (0, 1) lands at (-width / 2, -height /
    // 2).
    for (const _sVector2d uv : {_sVector2d(0, 1), {1, 1}, {1, 0}, {0, 0}}) {
        const _sVector3d position((uv.x - 0.5f) * width, (0.5f - uv.y) * height, 0);
        mesh.add({position, _sVector3d::unitPZ, uv, color, uv});
    }
    mesh.addQuad(0, 1, 2, 3);
    return mesh;
}

std::vector<uint8_t> packVertices(const std::vector<Vertex>& vertices, uint32_t layout) {
    const size_t stride = Layout::strideOf(layout);
    std::vector<uint8_t> bytes(vertices.size() * stride);
    for (size_t i = 0; i < vertices.size(); ++i) {
        packVertex(vertices[i], layout, &bytes[i * stride]);
    }
    return bytes;
}

} // namespace kit
