#pragma once

#include "effect/modules/records/curves.h"

// A "texture" is an entry of the leaf's texture list, a "surface" one of its pictures, and a "cell"
// a rectangle of a surface, counted row by row. A "layer" is a model's UV set, 0 or 1.

namespace fdm {

struct TextureListAnimation {
    static constexpr Id kId = kTextureListAnimation;
    struct Frame {
        float duration = 1;
        int32_t texture = 0;
    };

    KeyList<Frame> frames;
    Flag loops = 0;
};

struct TextureSurfaceAnimation {
    static constexpr Id kId = kTextureSurfaceAnimation;
    struct Frame {
        float duration = 1;
        int32_t texture = 0;
        int32_t surface = 0;
    };

    KeyList<Frame> frames;
    Flag loops = 0;
    Flag randomStart = 0; ///< Must be 1.
};

struct TexturePatternAnimation {
    static constexpr Id kId = kTexturePatternAnimation;
    struct Frame {
        float duration = 1;
        int32_t texture = 0;
        int32_t surface = 0;
        int32_t columns = 1;
        int32_t rows = 0; ///< 0: as many as columns.
        int32_t cell = 0;
    };

    KeyList<Frame> frames;
    Flag loops = 0;
    Flag randomStart = 0; ///< Must be 1.
};

enum CellDirection : int32_t { kCellsForward, kCellsBackward };

struct TexturePatternAnimationEasy {
    static constexpr Id kId = kTexturePatternAnimationEasy;

    float duration = 1; ///< Of each cell.
    int32_t columns = 1;
    int32_t rows = 0; ///< 0: as many as columns.
    int32_t texture = 0;
    int32_t surface = 0;
    int32_t startCell = 0;
    int32_t endCell = 0;
    Flag loops = 0;
    CellDirection direction = kCellsForward;
    Flag randomStart = 0; ///< Must be 1.
};

struct TextureSurfaceAnimationEasy {
    static constexpr Id kId = kTextureSurfaceAnimationEasy;

    float duration = 1; ///< Of each surface.
    int32_t firstTexture = 0;
    int32_t firstSurface = 0;
    int32_t lastTexture = 0;
    int32_t lastSurface = 0;
    Flag loops = 0;
    Flag randomStart = 0; ///< Must be 1.
};

struct UvScrollNormal {
    static constexpr Id kId = kUvScrollNormal;

    float u = 0, v = 0; ///< Per frame.
    int32_t layer = 0;
    Counter counter = kMyCounter;
};

struct UvScrollSin {
    static constexpr Id kId = kUvScrollSin;

    float period = 60;
    Wave<float>::Extremes u, v;
    float phase = 0;
    Counter counter = kMyCounter;
};

struct UvScrollByCameraDirection {
    static constexpr Id kId = kUvScrollByCameraDirection;
    /// The segments of a list adjoin and ascend from 0.
    struct Segment {
        float from = 0, to = 180;
        float rate = 0; ///< Texture widths per degree.
    };

    Vec3 direction; ///< In camera space.
    int32_t layer = 0;
    KeyList<Segment> byYaw;   ///< Gives u.
    KeyList<Segment> byPitch; ///< Gives v.
};

/// Receives u and v as parameters 0 and 1, and those of the far corner as 2 and 3.
struct UvSet {
    static constexpr Id kId = kUvSet;

    int32_t layer = 0;
    Flag separateCorners = 0;
};

/// One quad whose corners are top left, bottom left, top right and bottom right.
struct TexScreen {
    static constexpr Id kId = kTexScreen;
    struct Corner {
        float startOffset[2] = {}, endOffset[2] = {};
        int32_t offsetStartFrame = 0, offsetEndFrame = 0;
        float startColor[4] = {255, 255, 255, 255}; ///< Alpha, red, green, blue.
        float endColor[4] = {255, 255, 255, 255};
        int32_t colorStartFrame = 0, colorEndFrame = 0;
    };

    Flag followsLeaf = 0; ///< 1: offsets count from the leaf's place on the screen.
    int32_t sortOffset = 0;
    int32_t attributeValue = 0;
    Flag alphaTest = 0;
    int32_t blend = 0;
    float scrollU = 0, scrollV = 0;         ///< Subtracted in each frame.
    int32_t scrollStart = 0, scrollEnd = 0; ///< Equal: always. An end of -1 is open.
    float depth = 0;
    TkUvRect uv;
    KeyList<Corner> corners[4]; ///< Only the first entry of each counts.
    Flag useLeafColor = 0;
};

static_assert(sizeof(TexturePatternAnimationEasy) == 40 && sizeof(UvScrollSin) == 28);
static_assert(sizeof(TexScreen) == 76 && sizeof(TexScreen::Corner) == 64);

} // namespace fdm
