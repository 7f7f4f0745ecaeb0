#pragma once

// The pictures of far scenery that stand in for the areas beyond those drawn.

#include "content/kit/model/model.h"

#include <cstdint>

namespace content {

/// The picture of a far-seeing stage's scenery as the ride sees it ahead (stages 1 and 5). It
/// names its image file, so that the stage's other files with the same picture share its image.
kit::Picture standInPicture(int32_t stage);

} // namespace content
