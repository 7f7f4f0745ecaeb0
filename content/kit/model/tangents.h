#pragma once

#include "content/kit/mesh.h"

namespace kit {

/// With each vertex's tangent along its texture's u, square to its normal, and a w of 1 where v
/// runs along the normal crossed with the tangent, -1 where it runs against it: what a normal map
/// on the first texture coordinates is lit with.
Mesh withTangents(const Mesh& mesh);

} // namespace kit
