#pragma once

#include "content/kit/image.h"

namespace front {

/// The game's icon for the desktop's menus: the title's forest at dusk round its sun, the title's
/// letters and a sight. Square, `size` pixels a side; painted large and scaled down.
kit::Image paintIcon(int size);

} // namespace front
