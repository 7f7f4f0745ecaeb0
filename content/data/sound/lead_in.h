#pragma once

#include "content/kit/sound/wave.h"

namespace content {

/// A loop begins at its seam, where its wave may stand at any level, and would start with a step
/// that the speakers give as a click: it is led in by its own last moment, rising from silence,
/// which runs on into the loop as its end does. A loop that starts later on, or a wave that does
/// not loop, is left as it is.
void leadIn(kit::Wave& loop);

} // namespace content
