#pragma once

#include "effect/kernel/tk_color.h"

/// The blend types of effect data, each as source factor and destination factor. Models know them
/// all; primitives draw every type but 4 to 7 as `kTkBlendAlpha`.
enum TkBlendMode : int32_t {
    kTkBlendNone = 0,          ///< Leaves the blend state as it is.
    kTkBlendSquare = 1,        ///< Source colour, zero.
    kTkBlendSquareBehind = 2,  ///< Zero, destination colour.
    kTkBlendAlpha = 3,         ///< Source alpha, one minus source alpha.
    kTkBlendAdd = 4,           ///< Source alpha, one.
    kTkBlendMultiply = 5,      ///< Zero, source colour.
    kTkBlendMultiply2 = 6,     ///< The same.
    kTkBlendInverse = 7,       ///< One minus destination colour, zero.
    kTkBlendAlphaOfBehind = 8, ///< Destination alpha, one minus destination alpha.
    kTkBlendAddOfBehind = 9,   ///< Destination alpha, one.
};

/// The drawing state that models and primitives take from their render environment.
struct TkAttribute {
    enum Flag : uint32_t {
        kFilterColor = 1u << 0,
        kForcedBlend = 1u << 2, ///< Models use `blendType`, and are transparent.
        kForcedAlpha = 1u << 3,
        kBranchSwitch = 1u << 6, ///< Set or cleared per branch and handed down to its leaves.
        kLeafMark = 1u << 23,    ///< Mirrors `_fdkLeafStatus::kMarked`.
        kOpaque = 1u << 27,      ///< Cancels the transparency of the two forced flags.
        kUseColor = 1u << 28,
    };

    TkColorReal color;
    uint32_t flags = 0;
    int8_t blendType = kTkBlendNone;

    // Modules write these; the render layer only saves and restores them.
    float alphaThreshold = 1;
    int32_t moduleValue = 0;
    uint8_t type = 0;
};
