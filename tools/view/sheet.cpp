/*
 * Pastes equally large cells into one white sheet, row by row, and has libpng write it as a PNG.
 */
#include "tools/view/sheet.h"

#include <algorithm>

#include <png.h>

namespace view {

bool writeSheet(const std::string& path, const std::vector<kit::Image>& cells, int columns) {
    constexpr int kGap = 2;
    const int count = int(cells.size());
    // The first cell sets the step for all, so there must be at least one and the sizes must
    // agree.
    const int stepX = cells[0].width + kGap, stepY = cells[0].height + kGap;
    columns = std::min(columns, count);
    // Rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    kit::Image sheet(columns * stepX, (count + columns - 1) / columns * stepY, _sColor8::white);
    for (int i = 0; i < count; ++i) {
        const kit::Image& cell = cells[size_t(i)];
        for (int y = 0; y < cell.height; ++y) {
            std::copy_n(&cell.at(0, y), cell.width,
                        &sheet.at(i % columns * stepX, i / columns * stepY + y));
        }
    }
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = uint32_t(sheet.width);
    file.height = uint32_t(sheet.height);
    file.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&file, path.c_str(), 0, sheet.pixels.data(), 0, nullptr) != 0;
}

} // namespace view
