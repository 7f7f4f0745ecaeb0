/*
 * Collects triangles and lays them out as words of collision data, either as one object or as a
 * grid of objects. Each triangle passes through `add`, which checks its type and its area; the
 * later steps divide by the area and look up the material without checking again. `object` and
 * `land` both end in `objectOf`, which sorts triangles into groups and writes each group's header
 * before its records.
 */
#include "content/kit/collision_builder.h"

#include "content/kit/require.h"
#include "foundation/serial/serializer.h"
#include "game/collision/cell_range.h"
#include "game/collision/polygon_data.h"

#include <map>

namespace kit {
namespace {

using Triangle = CollisionBuilder::Triangle;
using Triangles = std::vector<Triangle>;

// Not of unit length: its length is twice the area, so it gives the direction and also tells a
// triangle without area.
_sVector3d areaNormal(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return cross(b - a, c - a);
}

nl::Box boxOf(std::span<const Triangle> triangles) {
    if (triangles.empty())
        return {};
    // Starts from a real corner, since a default box could stretch the bounds to a point that no
    // triangle touches.
    nl::Box box{triangles[0].corners[0], triangles[0].corners[0]};
    for (const Triangle& triangle : triangles) {
        for (const _sVector3d& corner : triangle.corners)
            box = {componentMin(box.min, corner), componentMax(box.max, corner)};
    }
    return box;
}

template <class T>
void append(std::vector<int32_t>& words, const T& value) {
    words.resize(words.size() + nl::kWordsOf<T>);
    std::memcpy(&words[words.size() - nl::kWordsOf<T>], &value, sizeof value);
}

// Divides by the normal's length, so the area must not be zero; `add` sees to that. The normal
// comes from the original order of the corners, though the record stores them reversed.
void appendRecord(std::vector<int32_t>& words, const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    const _sVector3d normal = areaNormal(triangle) / areaNormal(triangle).length();
    int32_t axis = 0;
    // Picks the axis along which the normal is longest; a tie keeps the lower index. A normal of
    // (0.6, -0.8, 0) gives 1.
    for (int32_t i = 1; i < 3; ++i)
        axis = std::abs(normal[i]) > std::abs(normal[axis]) ? i : axis;

    // Records run clockwise.
    append(words, tagNL_COLLI_PLANE{{normal, -dot(normal, a)}, axis, {a, c, b}});
    // Colours swap their second and third like the corners. They lengthen the record, so a group
    // must not mix triangles with and without them.
    if (const auto& colors = triangle.colors)
        append(words, std::array{(*colors)[0], (*colors)[2], (*colors)[1]});
}

peltrano::Ref<HVZPlt::CollisionObject> objectOf(const Triangles& triangles) {
    std::map<std::pair<int32_t, bool>, Triangles> groups;
    for (const Triangle& triangle : triangles)
        groups[{triangle.type, triangle.colors.has_value()}].push_back(triangle);

    auto object = peltrano::create<HVZPlt::CollisionObject>();
    const nl::Box box = boxOf(triangles);
    object->m_vecAllmin = box.min;
    object->m_vecAllmax = box.max;
    object->m_uMatNum = int32_t(groups.size());
    append(object->m_Data, nl::Header{box, uint32_t(groups.size())});
    for (const auto& [key, members] : groups) {
        // The flag shares one word with the number of triangles.
        const uint32_t flags = key.second ? nl::GroupHeader::kHasColors : 0;
        append(object->m_Data, nl::GroupHeader{uint32_t(members.size()) | flags, boxOf(members),
                                               int32_t(*colli::materialCodeOf(key.first))});
        for (const Triangle& triangle : members)
            appendRecord(object->m_Data, triangle);
    }
    return object;
}

std::vector<uint8_t> bytesOf(const peltrano::Ref<peltrano::Object>& root) {
    return peltrano::Serializer().serializeToMemory(root.get(), "collision.pbo", "collision");
}

} // namespace

CollisionBuilder& CollisionBuilder::add(const Triangle& triangle) {
    require(colli::materialCodeOf(triangle.type).has_value(), hvzGetColliKindStr(triangle.type),
            "with this surface is no collision material");
    if (areaNormal(triangle).length() > _sMath::EPSILON)
        triangles_.push_back(triangle);
    return *this;
}

CollisionBuilder& CollisionBuilder::add(const Mesh& mesh, int32_t type, const _sMatrix34& place) {
    const auto corner = [&](size_t i) {
        return place.transformPoint(mesh.vertices[mesh.indices[i]].position);
    };
    // Stops before an incomplete triangle: of 7 indices, the last is ignored. A `place` that
    // mirrors would reverse the winding and so turn the front round.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        add({{corner(i), corner(i + 1), corner(i + 2)}, type});
    return *this;
}

peltrano::Ref<HVZPlt::CollisionObject> CollisionBuilder::object() const {
    return objectOf(triangles_);
}

peltrano::Ref<HVZPlt::CollisionDivObject> CollisionBuilder::land(float cellSize) const {
    const nl::Box box = boxOf(triangles_);
    auto land = peltrano::create<HVZPlt::CollisionDivObject>();
    land->m_fGridSizeX = land->m_fGridSizeZ = cellSize;
    land->m_fGridStartX = box.min.x;
    land->m_fGridStartZ = box.min.z;
    // The extra cell takes in the far edge: a land 80 wide with cells of 40 gets 3 columns, as a
    // corner at exactly 80 lies in the third.
    land->m_iGridNumX = _sMath::toInt((box.max.x - box.min.x) / cellSize) + 1;
    land->m_iGridNumZ = _sMath::toInt((box.max.z - box.min.z) / cellSize) + 1;

    const CellLayout layout = land->layout();
    std::vector<Triangles> cells(size_t(layout.countX) * layout.countZ);
    for (const Triangle& triangle : triangles_) {
        const nl::Box bounds = boxOf({&triangle, 1});
        // A triangle is copied into every cell that its bounding box covers, so one that spans a
        // border is found from both sides.
        for (CellWalk cell(layout.cellsOf(HVZSRange::between(bounds.min, bounds.max)));
             cell.advance();)
            cells[cell.x + cell.z * layout.countX].push_back(triangle);
    }
    // Cells without triangles still take an entry, because an entry's position, x + z * countX, is
    // what ties it to its cell.
    for (const Triangles& cell : cells)
        land->m_DataTbl.push_back(cell.empty() ? nullptr : objectOf(cell));
    return land;
}

std::vector<uint8_t> CollisionBuilder::objectBytes() const {
    return bytesOf(object());
}

std::vector<uint8_t> CollisionBuilder::landBytes(float cellSize) const {
    return bytesOf(land(cellSize));
}

} // namespace kit
