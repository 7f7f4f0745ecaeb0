#pragma once

#include "content/kit/game_shaders.h"
#include "content/kit/model/model.h"

namespace kit {

/// The heights that the water shaders read.
Picture waterRipples();

/// For a level mesh in the water's own colour. Haze and reflection are worked out at its vertices,
/// so give it one every 200 units or so.
Look waterLook(const char* shader = shader::kWater);

} // namespace kit
