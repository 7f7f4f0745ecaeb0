#pragma once

#include <string>

namespace content {

/// The sizes, in pixels a side, of the icons that a desktop's menus and task bars look for.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

/// Writes the game's icon at each size as `directory/NxN/apps/hvzgame.png`, which is how an icon
/// theme lays them out. Answers false, after a line on standard error, when a write fails.
bool writeIcons(const std::string& directory);

} // namespace content
