/*
 * Turns cell numbers into texture coordinates and steps through a run of cells. CellRun's
 * constructor picks a mode from the direction and from which of start and end is greater, and both
 * next() and _getRandomPattern() go by that mode. Cell numbers are not checked here, so callers
 * must pass ones that lie in a valid grid.
 */
#include "effect/modules/texture/cell_run.h"

#include "engine/math/random.h"

namespace fdm {
namespace {

/// More cells than a texture has texels, and few enough for their square to be an integer.
constexpr int32_t kMaxCellsPerSide = 0x4000;

} // namespace

bool CellGrid::isValid() const {
    return columns > 0 && columns <= kMaxCellsPerSide && rows > 0 && rows <= kMaxCellsPerSide;
}

TkUvRect CellGrid::rectangle(int32_t cell) const {
    // In a grid of 4 columns and 2 rows, cell 5 is column 1 of row 1, which gives the rectangle
    // 0.25, 0.5, 0.5, 1.
    const auto column = static_cast<float>(cell % columns);
    const int32_t rowIndex = cell / columns;
    const auto row = static_cast<float>(rowIndex);
    const auto width = static_cast<float>(columns);
    const auto height = static_cast<float>(rows);
    return {column / width, row / height, (column + 1) / width, (row + 1) / height};
}

CellRun::CellRun(int32_t cellCount, int32_t start, int32_t end, CellDirection direction)
    : count_(cellCount), start_(start), end_(end) {
    if (direction == kCellsForward) {
        mode_ = start < end ? Mode::Forward : Mode::ForwardWrapping;
    } else if (direction == kCellsBackward) {
        mode_ = start < end ? Mode::BackwardWrapping : Mode::Backward;
    }
}

std::optional<int32_t> CellRun::next(int32_t cell) const {
    const auto unless = [](bool over, int32_t result) {
        return over ? std::nullopt : std::optional(result);
    };
    const int32_t after = cell + 1 < count_ ? cell + 1 : 0;
    const int32_t before = cell > 0 ? cell - 1 : count_ - 1;
    switch (mode_) {
    case Mode::Forward:
        return unless(cell >= end_, after);
    case Mode::ForwardWrapping:
        // A wrapped run has cells both above and below its end, so it stops at the step that would
        // land just past the end: from 6 to 1 in 8 cells it goes 6, 7, 0, 1.
        return unless(after == end_ + 1, after);
    case Mode::BackwardWrapping:
        return unless(before == end_ - 1, before);
    case Mode::Backward:
        return unless(cell <= end_, before);
    case Mode::Still:
        break;
    }
    return cell;
}

int32_t CellRun::_getRandomPattern() const {
    if (!moves()) {
        return 0;
    }
    const bool forward = mode_ == Mode::Forward || mode_ == Mode::ForwardWrapping;
    const bool wraps = mode_ == Mode::ForwardWrapping || mode_ == Mode::BackwardWrapping;
    const int32_t low = forward ? start_ : end_;
    // Adding the count unrolls a wrapped run into one range. From 6 to 1 in 8 cells, low is 6 and
    // high is 9, so one of four numbers is drawn, and the remainder turns 8 and 9 into cells 0 and
    // 1.
    const int32_t high = (forward ? end_ : start_) + (wraps ? count_ : 0);
    const uint32_t drawn = _sRandom::getRandMT_U32() % static_cast<uint32_t>(high - low + 1);
    return (low + static_cast<int32_t>(drawn)) % count_;
}

} // namespace fdm
