/*
 * Changes the form and the shading of meshes. Where triangles at a shared vertex may come to need
 * different normals, or some triangles are left out, the mesh is rebuilt through a `Welder`, which
 * splits or joins vertices as required. `deformed` moves the vertices first and then calls
 * `smoothed`, since the old normals no longer fit the surface.
 */
#include "content/kit/mesh_triangles.h"
#include "content/kit/noise.h"

namespace kit {
namespace {

/// Boxes keep their edges, and limbs of five sides stay round.
constexpr float kDeformedCreaseDegrees = 80;

// The weight of a face in `smoothed`. A square's corner counts 90 degrees whether one triangle
// fills it or two of 45 do, so the cut into triangles does not tilt the normal.
float angleAt(const Triangle& triangle, size_t corner) {
    const Vec3& tip = triangle.corners[corner].position;
    return angleBetween(triangle.corners[(corner + 1) % 3].position - tip,
                        triangle.corners[(corner + 2) % 3].position - tip);
}

} // namespace

Mesh Mesh::deformed(const std::function<Vec3(const Vec3&)>& where) const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = where(vertex.position);
    }
    // The sides of a box meet at 90 degrees and stay sharp; those of a five-sided limb bend by 72
    // and blend.
    return mesh.smoothed(kDeformedCreaseDegrees);
}

Mesh Mesh::roughened(float amount, uint32_t seed) const {
    return deformed([=](const Vec3& position) {
        // Seeding by position gives all vertices at one place the same offset. One generator
        // running through the mesh would pull them apart.
        return position + Random(seedAt(position, seed)).spread(Vec3::one * amount);
    });
}

Mesh Mesh::smoothed(float creaseDegrees) const {
    struct Face {
        Vec3 normal;
        float angle;
    };
    std::unordered_map<uint32_t, std::vector<Face>> facesAt;
    for (size_t number = 0; number < triangleCount(); ++number) {
        const Triangle triangle = triangleOf(*this, number);
        for (size_t corner = 0; corner < 3; ++corner) {
            // Keyed by position and not by index, so faces are neighbours even where the mesh
            // stores their common corner several times.
            facesAt[seedAt(triangle.corners[corner].position, 0)].push_back(
                {triangle.normal(), angleAt(triangle, corner)});
        }
    }
    // The slack admits faces that miss the limit by rounding. At 180 degrees the limit is -1.001,
    // which lets in faces of any direction.
    const float leastCosine = std::cos(radians(creaseDegrees)) - 0.001f;
    return withEachTriangle(*this, [&](Triangle& triangle, size_t) {
        const Vec3 own = triangle.normal();
        for (Vertex& corner : triangle.corners) {
            Vec3 sum;
            for (const Face& face : facesAt[seedAt(corner.position, 0)]) {
                sum += dot(face.normal, own) >= leastCosine ? face.normal * face.angle : Vec3();
            }
            // Opposite faces can cancel out to zero; the triangle's own normal then stands in.
            corner.normal = sum.normalized(own.normalized());
        }
    });
}

Mesh Mesh::faceted() const {
    return withEachTriangle(*this, [](Triangle& triangle, size_t) {
        const Vec3 normal = triangle.normal().normalized();
        for (Vertex& corner : triangle.corners) {
            corner.normal = normal;
        }
    });
}

Mesh Mesh::insideOut() const {
    Mesh mesh = *this;
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = -vertex.normal;
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // (a, b, c) becomes (a, c, b), which turns the front to the other side. Winding and
        // normals must change together, or the visible side would be lit from behind.
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

Mesh Mesh::doubleSided() const {
    // Doubles the vertices, so the mesh may have at most 32767 of them.
    return *this + insideOut();
}

Mesh Mesh::where(const std::function<bool(const Vec3&)>& keep) const {
    Welder welder;
    for (size_t number = 0; number < triangleCount(); ++number) {
        if (const Triangle triangle = triangleOf(*this, number); keep(triangle.centre())) {
            welder.add(triangle);
        }
    }
    return welder.take();
}

Mesh Mesh::welded() const {
    // The callback changes nothing: the passage through the welder joins equal vertices, and
    // unused ones are never fetched.
    return withEachTriangle(*this, [](Triangle&, size_t) {});
}

} // namespace kit
