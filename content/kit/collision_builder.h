#pragma once

#include "content/kit/mesh.h"
#include "engine/math/matrix34.h"
#include "game/collision/collision_object.h"
#include "game/collision/collision_type.h"

#include <optional>

namespace kit {

/// Turns triangles into collision data:
///
///     kit::CollisionBuilder land;
///     land.add(ground, colli::kLand | colli::kSoil).add(cliff, colli::kWall | colli::kSoil);
///     out.add(Bank::Stage1, "coldiv_glade_col.pbo", land.landBytes(40));
///
/// Polygons are hit from the side on which a `Mesh` shows them. Only the type words that have a
/// material code can be stored ("game/collision/collision_type.cpp"); another ends the program.
class CollisionBuilder {
public:
    struct Triangle {
        std::array<_sVector3d, 3> corners; ///< Anticlockwise from the front.
        int32_t type;
        std::optional<std::array<uint32_t, 3>> colors;
    };

    /// A triangle without area is dropped.
    CollisionBuilder& add(const Triangle& triangle);
    CollisionBuilder& add(const Mesh& mesh, int32_t type,
                          const _sMatrix34& place = _sMatrix34::unit);

    /// All in one piece, for a prop or a bone: a "col_colli_*.pbo".
    peltrano::Ref<HVZPlt::CollisionObject> object() const;
    std::vector<uint8_t> objectBytes() const;

    /// Cut into square cells, for an area's land: a "coldiv_*.pbo". A query tests every triangle of
    /// the cells that it covers, so a cell should be a few triangles wide.
    peltrano::Ref<HVZPlt::CollisionDivObject> land(float cellSize) const;
    std::vector<uint8_t> landBytes(float cellSize) const;

private:
    std::vector<Triangle> triangles_;
};

} // namespace kit
