#pragma once

#include "content/kit/image.h"

/// The painted pictures of the title and the stage select.
namespace front {

/// The forest at dusk, the size of the screen.
kit::Image paintForest();

/// A hanging spider, head down, whose thread meets the middle of the top edge.
kit::Image paintSpider();

kit::Image paintRiver(int width, int height);
kit::Image paintCave(int width, int height);

} // namespace front
