#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <array>
#include <vector>

namespace kit {

/// How much one bone moves a vertex.
struct Influence {
    uint8_t bone = 0; ///< Its number in the skeleton.
    float weight = 0;
};

/// Everything that a vertex can have. The material decides what of it is stored.
struct Vertex {
    _sVector3d position;
    _sVector3d normal = _sVector3d::unitPY;
    _sVector2d uv;
    _sColor8 color = _sColor8::white;
    _sVector2d uv2;
    _sVector4d tangent{1, 0, 0, 1};
    /// In any order and at any scale: the heaviest are kept, and scaled to a sum of one.
    std::array<Influence, 4> influences{{{0, 1.0f}}};
};

/// Indexed triangles, whose fronts wind anticlockwise. The scene builder turns them round.
struct Mesh {
    /// Indices have 16 bits, and the highest is the restart index.
    static constexpr size_t kMaxVertices = 0xFFFF;

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    /// Answers the new vertex's index.
    uint16_t add(const Vertex& vertex) {
        vertices.push_back(vertex);
        return uint16_t(vertices.size() - 1);
    }
    void addTriangle(uint16_t a, uint16_t b, uint16_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    void addQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }

    /// A rectangle around the origin that faces +z, with texture row 0 along its top.
    static Mesh quad(float width, float height, _sColor8 color = _sColor8::white);
};

/// The vertices in the bytes of a `VertexLayout`.
std::vector<uint8_t> packVertices(const std::vector<Vertex>& vertices, uint32_t layout);

} // namespace kit
