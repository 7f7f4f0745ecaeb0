/*
 * Works out tangents in two passes over a copy of the mesh. The first adds each triangle's u and v
 * directions to its corners; the second squares each sum with the vertex normal and stores the
 * side on which v lies. Normals are read as they stand, so they must be final beforehand.
 */
#include "content/kit/model/tangents.h"

namespace kit {

Mesh withTangents(const Mesh& mesh) {
    Mesh result = mesh;
    std::vector<Vec3> alongU(mesh.vertices.size(), Vec3::zero);
    std::vector<Vec3> alongV(mesh.vertices.size(), Vec3::zero);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint16_t corners[] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vertex& a = mesh.vertices[corners[0]];
        const Vec3 edge1 = mesh.vertices[corners[1]].position - a.position;
        const Vec3 edge2 = mesh.vertices[corners[2]].position - a.position;
        const _sVector2d step1 = mesh.vertices[corners[1]].uv - a.uv;
        const _sVector2d step2 = mesh.vertices[corners[2]].uv - a.uv;
        // Twice the triangle's signed area in the texture: negative where the texture is mirrored,
        // and near 0 where it has no usable direction.
        const float area = step1.x * step2.y - step2.x * step1.y;
        if (std::fabs(area) < 1e-12f) {
            continue;
        }
        // Summed unscaled, so that larger triangles count for more.
        const float sign = area > 0 ? 1.0f : -1.0f;
        // Solves the two edges for the direction in which u grows. With texture steps (1, 0) and
        // (0, 1) it is simply edge1.
        const Vec3 u = (edge1 * step2.y - edge2 * step1.y) * sign;
        const Vec3 v = (edge2 * step1.x - edge1 * step2.x) * sign;
        for (const uint16_t corner : corners) {
            alongU[corner] += u;
            alongV[corner] += v;
        }
    }
    for (size_t i = 0; i < result.vertices.size(); ++i) {
        Vertex& vertex = result.vertices[i];
        const Vec3 normal = vertex.normal;
        Vec3 tangent = alongU[i] - normal * dot(normal, alongU[i]);
        // Also catches vertices that no usable triangle touched, whose sums are still zero.
        if (dot(tangent, tangent) < 1e-12f) {
            // No texture across it: any direction square to the normal will do.
            tangent = cross(std::fabs(normal.y) < 0.9f ? Vec3::unitPY : Vec3::unitPX, normal);
        }
        tangent = tangent.normalized();
        const float handedness = dot(cross(normal, tangent), alongV[i]) < 0 ? -1.0f : 1.0f;
        vertex.tangent = {tangent.x, tangent.y, tangent.z, handedness};
    }
    return result;
}

} // namespace kit
