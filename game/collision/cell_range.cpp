/*
 * Converts boxes and points in the horizontal plane into ranges of grid cells, clipped to the
 * grid.
 */
#include "game/collision/cell_range.h"

#include <algorithm>

HVZSIndexRange CellLayout::cellsOf(const HVZSRange& box) const {
    if (!(sizeX > 0 && sizeZ > 0 && countX > 0 && countZ > 0))
        return {};
    // Stated positively, so that a NaN fails a comparison and yields the empty range.
    if (!(extent.minX <= box.maxX && box.minX <= extent.maxX && extent.minZ <= box.maxZ &&
          box.minZ <= extent.maxZ && box.minX <= box.maxX && box.minZ <= box.maxZ))
        return {};
    const auto column = [&](float x) {
        return std::max(_sMath::toInt((x - extent.minX) / sizeX), 0);
    };
    const auto row = [&](float z) { return std::max(_sMath::toInt((z - extent.minZ) / sizeZ), 0); };
    return {column(std::max(box.minX, extent.minX)), row(std::max(box.minZ, extent.minZ)),
            std::min(column(std::min(box.maxX, extent.maxX)), countX - 1),
            std::min(row(std::min(box.maxZ, extent.maxZ)), countZ - 1)};
}

HVZSIndexRange CellLayout::cellOf(const _sVector3d& point) const {
    // For 4 columns of 10 from 0, x 40 gives a lower column of 4 but an upper one limited to 3.
    // Only the upper corner is therefore usable.
    const HVZSIndexRange range = cellsOf(HVZSRange::around(point, 0));
    if (range.maxX < 0)
        return {};
    return {range.maxX, range.maxZ, range.maxX, range.maxZ};
}
