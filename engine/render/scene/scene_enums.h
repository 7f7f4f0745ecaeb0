#pragma once

#include "engine/database/texture_format.h"

#include <cstdint>

/// The drawing enumerations, spelt `_sScene::BLEND_MODE` and so on by their users. Scene files
/// store these values, so they must not be renumbered.
struct _sSceneEnums {
    /// Blend equation.
    enum BLEND_MODE : uint32_t {
        kBLEND_MODE_ADD,
        kBLEND_MODE_SUBTRACT,
        kBLEND_MODE_REVSUBTRACT,
        kBLEND_MODE_MIN,
        kBLEND_MODE_MAX,
    };

    /// Weight of the source or the destination in the blend equation.
    enum BLEND_FACTOR : uint32_t {
        kBLEND_FACTOR_ZERO,
        kBLEND_FACTOR_ONE,
        kBLEND_FACTOR_SRCCOLOR,
        kBLEND_FACTOR_INVSRCCOLOR,
        kBLEND_FACTOR_SRCALPHA,
        kBLEND_FACTOR_INVSRCALPHA,
        kBLEND_FACTOR_DESTCOLOR,
        kBLEND_FACTOR_INVDESTCOLOR,
        kBLEND_FACTOR_DESTALPHA,
        kBLEND_FACTOR_INVDESTALPHA,
        kBLEND_FACTOR_SRCALPHASAT,
        kBLEND_FACTOR_CONSTANT,
        kBLEND_FACTOR_INVCONSTANT,
    };

    /// Depth and stencil comparison. The `_2` members mean the same as their namesakes.
    enum CMP_KIND : uint32_t {
        kCMP_KIND_NEVER,
        kCMP_KIND_ALWAYS,
        kCMP_KIND_EQUAL,
        kCMP_KIND_NOTEQUAL,
        kCMP_KIND_LESS,
        kCMP_KIND_LESSEQUAL,
        kCMP_KIND_GREATER,
        kCMP_KIND_GREATEREQUAL,
        kCMP_KIND_LESS_2,
        kCMP_KIND_LESSEQUAL_2,
        kCMP_KIND_GREATER_2,
        kCMP_KIND_GREATEREQUAL_2,
    };

    /// The winding of the polygons that are removed.
    enum CULL_MODE : uint32_t {
        kCULL_MODE_CW,
        kCULL_MODE_CCW,
        kCULL_MODE_NONE,
    };

    /// Z and W both mean that the depth test is on.
    enum DEPTHBUFFER_KIND : uint32_t {
        kDEPTHBUFFER_KIND_NONE,
        kDEPTHBUFFER_KIND_Z,
        kDEPTHBUFFER_KIND_W,
    };

    /// How fog thickens with distance.
    enum FOG_KIND : uint32_t {
        kFOG_KIND_NONE,
        kFOG_KIND_LINEAR,
        kFOG_KIND_EXP,
        kFOG_KIND_EXP2,
    };

    /// What a fragment does to the stencil value. INCR and DECR saturate.
    enum STENCIL_OP_MODE : uint32_t {
        kSTENCIL_OP_MODE_KEEP,
        kSTENCIL_OP_MODE_ZERO,
        kSTENCIL_OP_MODE_REPLACE,
        kSTENCIL_OP_MODE_INCR_WRAP,
        kSTENCIL_OP_MODE_DECR_WRAP,
        kSTENCIL_OP_MODE_INVERT,
        kSTENCIL_OP_MODE_INCR,
        kSTENCIL_OP_MODE_DECR,
    };

    /// How a run of vertices is joined up.
    enum PRIMITIVE_TYPE : uint32_t {
        kPRIMITIVE_TYPE_POINTS,
        kPRIMITIVE_TYPE_LINES,
        kPRIMITIVE_TYPE_LINE_STRIP,
        kPRIMITIVE_TYPE_TRIANGLES,
        kPRIMITIVE_TYPE_TRIANGLE_STRIP,
        kPRIMITIVE_TYPE_TRIANGLE_FAN,
        kPRIMITIVE_TYPE_QUADS,
        kPRIMITIVE_TYPE_LINE_LOOP,
        kPRIMITIVE_TYPE_QUAD_STRIP,
    };

    /// Texel layout. MAX ends the list.
    using TEXTURE_FORMAT = _sSerial::TEXTURE_FORMAT;
    using enum _sSerial::TEXTURE_FORMAT;
};
