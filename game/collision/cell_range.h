#pragma once

#include "engine/math/vector3.h"

/// A box in the horizontal plane.
struct HVZSRange {
    float minX, minZ, maxX, maxZ;

    static HVZSRange between(const _sVector3d& a, const _sVector3d& b) {
        const _sVector3d low = componentMin(a, b);
        const _sVector3d high = componentMax(a, b);
        return {low.x, low.z, high.x, high.z};
    }
    static HVZSRange around(const _sVector3d& p, float radius) {
        return {p.x - radius, p.z - radius, p.x + radius, p.z + radius};
    }
};

/// Columns and rows of cells, both ends included. It starts empty.
struct HVZSIndexRange {
    int32_t minX = 0, minZ = 0, maxX = -1, maxZ = -1;

    int32_t count() const {
        return maxX < minX || maxZ < minZ ? 0 : (maxX - minX + 1) * (maxZ - minZ + 1);
    }
    bool operator==(const HVZSIndexRange&) const = default;
};

/// Steps through a range column by column, and within a column row by row.
///
///     for (CellWalk cell(range); cell.advance();)
class CellWalk {
public:
    explicit CellWalk(const HVZSIndexRange& range = {})
        : x(range.minX), z(range.minZ - 1), range_(range) {}

    /// False after the last cell.
    bool advance() {
        if (x <= range_.maxX && ++z > range_.maxZ) {
            z = range_.minZ;
            ++x;
        }
        return x <= range_.maxX && z <= range_.maxZ;
    }

    int32_t x;
    int32_t z;

private:
    HVZSIndexRange range_;
};

/// Where the cells of a grid lie.
struct CellLayout {
    HVZSRange extent;
    float sizeX, sizeZ;
    int32_t countX, countZ;

    /// The cells under a box; none when it lies outside or is not a number, or the grid has no
    /// cells.
    HVZSIndexRange cellsOf(const HVZSRange& box) const;
    /// The cell under a point, or none. The grid's far edges belong to its last cells.
    HVZSIndexRange cellOf(const _sVector3d& point) const;
};
