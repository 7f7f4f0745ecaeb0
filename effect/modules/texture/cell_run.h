#pragma once

#include "effect/modules/records/textures.h"

#include <optional>

namespace fdm {

/// A texture as a grid of cells, counted row by row.
struct CellGrid {
    /// With 0 rows it has as many as columns.
    CellGrid(int32_t columns, int32_t rows) : columns(columns), rows(rows != 0 ? rows : columns) {}

    /// The other members need a valid grid.
    bool isValid() const;
    int32_t count() const { return columns * rows; }
    bool holds(int32_t cell) const { return cell >= 0 && cell < count(); }
    TkUvRect rectangle(int32_t cell) const;

    int32_t columns, rows;
};

/// The cells from a start to an end, which may wrap round the grid's last cell.
class CellRun {
public:
    /// A run that never leaves its cell.
    CellRun() = default;
    /// So is one with an unknown direction.
    CellRun(int32_t cellCount, int32_t start, int32_t end, CellDirection direction);

    bool moves() const { return mode_ != Mode::Still; }
    /// Nothing after the run's last cell.
    std::optional<int32_t> next(int32_t cell) const;
    /// Takes one random draw; 0 without one for a run that does not move.
    int32_t _getRandomPattern() const;

private:
    enum class Mode { Forward, ForwardWrapping, BackwardWrapping, Backward, Still };

    Mode mode_ = Mode::Still;
    int32_t count_ = 1, start_ = 0, end_ = 0;
};

} // namespace fdm
