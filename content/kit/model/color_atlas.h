#pragma once

#include "content/kit/image.h"
#include "content/kit/mesh.h"

namespace kit {

/// For shaders that take no vertex colours: makes the mesh white and gives it texture coordinates
/// at which the answered image, filtered and without mip levels, has the colours that it had.
Image moveColorsToAtlas(Mesh& mesh);

} // namespace kit
