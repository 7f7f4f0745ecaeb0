#pragma once

#include "engine/math/vector.h"

#include <cstdint>

/// The date, time and air from which the light of the sky is worked out.
struct LSParam {
    float north = 0; ///< Degrees added to the sun's azimuth.
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    float mie = 0; ///< Scales the Mie coefficients.
    float inS = 0; ///< In-scatter factor for the shaders.
    float out = 0; ///< Out-scatter factor for the shaders.
    float ecc = 0; ///< g of the Henyey-Greenstein phase function.
    float sol = 0; ///< Scales the sun's colour.
    float ray = 0; ///< Scales the Rayleigh coefficients.
    float tur = 0; ///< Turbidity.
    // Carried along, but not used.
    _sVector3d mulColor;
    _sVector3d addColor;
};
