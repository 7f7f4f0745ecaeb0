#pragma once

#include "content/kit/image.h"

#include <string>

namespace view {

/// Writes pictures of one size as a PNG file, `columns` to a row. False when that fails.
bool writeSheet(const std::string& path, const std::vector<kit::Image>& cells, int columns);

} // namespace view
