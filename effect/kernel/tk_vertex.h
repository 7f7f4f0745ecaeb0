#pragma once

#include "engine/math/color.h"

/// A rectangle of a texture. Starts as the whole texture.
struct TkUvRect {
    float left = 0, top = 0, right = 1, bottom = 1;

    bool operator==(const TkUvRect&) const = default;
};

/// A corner of a textured polygon or line.
struct TkTextureVertex {
    _sVector3d position;
    float u = 0, v = 0;
    _sColor8 color;
};

/// A quad that faces the camera.
struct TkParticleVertex {
    _sVector3d position; ///< Of its centre.
    _sColor8 color;
    float width = 0, height = 0;
    TkUvRect uv;         ///< `top` lies at the +Y edge.
    int32_t angle = 0;   ///< In its own plane, 65536 per turn.
    int32_t surface = 0; ///< Which texture of the container.
};

static_assert(sizeof(TkTextureVertex) == 24 && sizeof(TkParticleVertex) == 48);
