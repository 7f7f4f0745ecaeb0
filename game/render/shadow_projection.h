#pragma once

#include "game/render/shadow_geometry.h"

// Both answer the matrix from the camera's eye space to the clip space of the shadow map, or the
// unit matrix when the arguments enclose nothing. `view` is the camera's view matrix, `lightDir`
// the way that light travels in the world, and `boxes` hold the casters, in eye space.

/// A trapezoidal shadow map, which spends most of its texels near the camera. The light must not
/// run along the view.
_sMatrix44 calcTSMProjectionMatrix(const _sMatrix44& projection, const _sMatrix44& view,
                                   const _sVector3d& lightDir, const hvzBoxList* boxes);

/// A parallel projection around the casters and a fixed box in front of the camera, whose vertical
/// angle of view is `fov` radians.
_sMatrix44 BuildOrthoShadowProjectionMatrix(const _sMatrix44& view, const _sVector3d& lightDir,
                                            const hvzBoxList* boxes, float aspect, float fov);
