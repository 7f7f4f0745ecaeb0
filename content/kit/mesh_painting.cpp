/*
 * Recolours meshes and derives texture coordinates from their shape. Operations that colour each
 * vertex by its own data go through `painted`, which keeps the vertex and index order. Those that
 * decide for a whole triangle go through `withEachTriangle`, which splits a shared vertex where
 * its triangles disagree, so the vertex count can grow.
 */
#include "content/kit/mesh_triangles.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"

#include <algorithm>

namespace kit {
namespace {

/// Answers how far along `axis` a vertex of the mesh lies, from 0 to 1.
auto progressAlong(const Mesh& mesh, const Vec3& axis) {
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = std::min(low, dot(vertex.position, axis));
        high = std::max(high, dot(vertex.position, axis));
    }
    return [=](const Vertex& vertex) {
        // A mesh without extent along the axis counts as its far end, so `shaded` darkens it by 0.
        // The quotient cancels the length of `axis`, which need not be 1.
        return high > low ? (dot(vertex.position, axis) - low) / (high - low) : 1.0f;
    };
}

} // namespace

Mesh Mesh::painted(Color color) const {
    return painted([color](const Vertex&) { return color; });
}

Mesh Mesh::painted(const std::function<Color(const Vertex&)>& colorOf) const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = colorOf(vertex);
    }
    return mesh;
}

Mesh Mesh::paintedFaces(const std::function<Color(const Vertex&)>& colorOf) const {
    return withEachTriangle(*this, [&](Triangle& triangle, size_t) {
        auto& [a, b, c] = triangle.corners;
        // The first two corners get a half each, then keep two thirds of that: every corner counts
        // one third.
        const Color mean = mix(mix(a.color, b.color, 0.5f), c.color, 1.0f / 3);
        // `colorOf` sees a vertex made up for the centre, whose `uv2`, tangent and influences are
        // defaults and not the triangle's.
        a.color = b.color = c.color =
            colorOf({triangle.centre(), triangle.normal(), (a.uv + b.uv + c.uv) / 3, mean});
    });
}

Mesh Mesh::gradient(Color first, Color last, const Vec3& axis) const {
    const auto progress = progressAlong(*this, axis);
    return painted([&](const Vertex& vertex) { return mix(first, last, progress(vertex)); });
}

Mesh Mesh::shaded(float amount) const {
    const auto height = progressAlong(*this, Vec3::unitPY);
    return painted(
        [&](const Vertex& vertex) { return darker(vertex.color, amount * (1 - height(vertex))); });
}

Mesh Mesh::mottled(float amount, uint32_t seed) const {
    Random random(seed);
    return withEachTriangle(*this, [&](Triangle& triangle, size_t) {
        const float change = random.spread(amount);
        for (Vertex& corner : triangle.corners) {
            // A change of 0.05 lightens by 0.03, while one of -0.05 darkens by the full 0.05.
            corner.color =
                change > 0 ? lighter(corner.color, change * 0.6f) : darker(corner.color, -change);
        }
    });
}

Mesh Mesh::boxMapped(float tileSize) const {
    return withEachTriangle(*this, [&](Triangle& triangle, size_t) {
        const Vec3 n = triangle.normal();
        // A slope of exactly 45 degrees counts as level, and so does a triangle without area,
        // whose normal is zero.
        const bool level = std::abs(n.y) >= std::max(std::abs(n.x), std::abs(n.z));
        const bool facesX = std::abs(n.x) > std::abs(n.z);
        for (Vertex& corner : triangle.corners) {
            const Vec3 p = corner.position / tileSize;
            // Depends on position alone, so neighbours that face the same side join without a
            // seam. With tiles of 4 units, x = 6 gives 1.5, so the texture has to repeat.
            corner.uv = level ? Vec2(p.x, p.z) : Vec2(facesX ? p.z : p.x, -p.y);
        }
    });
}

} // namespace kit
