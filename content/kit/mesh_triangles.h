#pragma once

#include "content/kit/mesh.h"

#include <unordered_map>

// For operations that treat a mesh triangle by triangle.

namespace kit {

struct Triangle {
    std::array<Vertex, 3> corners;

    Vec3 centre() const {
        return (corners[0].position + corners[1].position + corners[2].position) / 3;
    }
    /// Of length 1, or zero for a triangle without area.
    Vec3 normal() const;
};

Triangle triangleOf(const Mesh& mesh, size_t number);

/// Collects triangles into a mesh in which equal vertices are stored once.
class Welder {
public:
    void add(const Triangle& triangle);
    /// Whether another triangle might not fit.
    bool isFull() const { return mesh_.vertices.size() + 3 > Mesh::kMaxVertices; }
    Mesh take() { return std::move(mesh_); }

private:
    uint16_t indexOf(const Vertex& vertex);

    Mesh mesh_;
    std::unordered_multimap<uint32_t, uint16_t> byPlace_;
};

/// The mesh after `change(triangle, number)` has seen each triangle.
template <class Change>
Mesh withEachTriangle(const Mesh& mesh, Change change) {
    Welder welder;
    for (size_t number = 0; number < mesh.triangleCount(); ++number) {
        Triangle triangle = triangleOf(mesh, number);
        change(triangle, number);
        welder.add(triangle);
    }
    return welder.take();
}

} // namespace kit
