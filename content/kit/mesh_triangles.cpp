/*
 * Takes meshes apart into triangles that own copies of their corners, and puts such triangles
 * together again. `Welder` looks up each corner by a hash of its position and adds a vertex only
 * when `isSame` finds no match.
 */
#include "content/kit/mesh_triangles.h"

#include "content/kit/noise.h"

#include <algorithm>

namespace kit {
namespace {

// The cosine of about 0.8 degrees. It presumes unit normals: two zero normals have a product of 0,
// so their vertices stay apart.
constexpr float kSameNormal = 0.9999f;

bool isSame(const Vertex& a, const Vertex& b) {
    const auto sameInfluence = [](Influence x, Influence y) {
        return x.bone == y.bone && x.weight == y.weight;
    };
    return a.position == b.position && dot(a.normal, b.normal) > kSameNormal &&
           a.color == b.color && a.uv == b.uv && a.uv2 == b.uv2 &&
           std::equal(a.influences.begin(), a.influences.end(), b.influences.begin(),
                      sameInfluence);
}

} // namespace

Vec3 Triangle::normal() const {
    const Vec3 area =
        cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = area.length();
    return length > 0 ? area / length : Vec3::zero;
}

Triangle triangleOf(const Mesh& mesh, size_t number) {
    const uint16_t* index = &mesh.indices[number * 3];
    return {{mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]]}};
}

void Welder::add(const Triangle& triangle) {
    // Asks for room for three new vertices even if the corners are already known, so it refuses
    // from 65533 vertices on.
    require(!isFull(), "a mesh", "has too many vertices: shade or paint it in pieces");
    for (const Vertex& corner : triangle.corners) {
        mesh_.indices.push_back(indexOf(corner));
    }
}

uint16_t Welder::indexOf(const Vertex& vertex) {
    const uint32_t place = seedAt(vertex.position, 0);
    // The vertex count stands for "not found", and is also the index that a new vertex receives.
    size_t found = mesh_.vertices.size();
    for (auto [entry, end] = byPlace_.equal_range(place); entry != end; ++entry) {
        // Different positions can share a hash, hence the full comparison. Taking the lowest match
        // makes the result independent of the order within the map.
        if (entry->second < found && isSame(mesh_.vertices[entry->second], vertex)) {
            found = entry->second;
        }
    }
    if (found == mesh_.vertices.size()) {
        byPlace_.emplace(place, mesh_.add(vertex));
    }
    return uint16_t(found);
}

} // namespace kit
