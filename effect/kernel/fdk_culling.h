#pragma once

#include "effect/kernel/wd_matrix.h"

#include <optional>

// Tests of a placement against the current camera. Without a camera nothing is culled.

/// The squared distance from the camera; nothing without one.
std::optional<float> _fdkCameraDistanceSq(const WdMatrix& placement);

bool _fdkIsOutOfView(const WdMatrix& placement, float radius);

/// Whether it is farther than `farSq` or nearer than `nearSq`. Only a positive limit counts.
bool _fdkIsOutOfRange(const WdMatrix& placement, float farSq, float nearSq = 0);
