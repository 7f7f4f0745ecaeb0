#pragma once

#include "content/kit/mesh.h"
#include "content/kit/model/path.h"
#include "content/kit/noise.h"

// Helpers that the stages' sets share for laying out a winding course and furnishing its sides.

namespace kit {

/// A course `length` long from the origin toward -z: straight for 60 at both ends, and in between
/// turning by `turn` degrees (positive to the left), with an S-bend of `sway` degrees on top, and
/// rising by `rise` and falling again.
Path bendingCourse(float length, float turn, float sway, float rise = 0);

/// Stands at `at`, turned about the upright to look at `toward`.
Matrix facing(const Vec3& at, const Vec3& toward);

/// One of the trees that crowd a road or a bank, picked by `random`: a forest giant from
/// `giantLow` to `giantHigh` tall, a palm, a clump of bamboo or a plain tree.
Mesh nearTree(Random& random, float giantLow, float giantHigh);

} // namespace kit
