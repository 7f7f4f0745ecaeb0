#pragma once

#include "effect/modules/records/particles.h"

// Lines, bolts and ribbons. They take the texture of their leaf, as a rule a hidden quad.

namespace fdm {

/// Flying points that each draw their last positions.
struct LineEx {
    static constexpr Id kId = kLineEx;
    enum Form : int32_t { kLines, kRibbons };

    Form form = kRibbons;
    int32_t points = 2;
    BirthShape shape = kInSphere;
    BirthVolume volume;
    float width = 1;
    int32_t surface = 0;
    TkBlendMode blend = kTkBlendAlpha;
    float emissionEnd = 0;
    float interval = 1;
    float life = 30;
    int32_t perEmission = 1;
    VelocityKind velocityKind = kVelocityDirect;
    Range velocity[3] = {};
    Range radialSpeed;
    Range acceleration[3] = {};
    float velocitySlope = 0; ///< The velocity's factor is 1 + slope * age.
    Flag velocityStops = 0;  ///< 1: the factor does not go below 0.
    KeyList<ColorKey> colorKeys;
    Flag colorLoops = 0;
};

/// A base and how far a random number may lie on either side of it.
struct Jitter {
    float base = 0, reach = 0;
};

struct Thunder {
    static constexpr Id kId = kThunder;
    struct Style {
        Vec3 jitter;
        Jitter color[4] = {{1, 0}, {1, 0}, {1, 0}, {1, 0}};
    };
    /// Frames between new random numbers; 0 or less: never.
    struct Timing {
        float keys = 0, shape = 0;
    };
    /// How many points blend from the start's colour, and to the end's.
    struct Fade {
        uint32_t in = 0, out = 0;
    };
    struct Key {
        enum Space : int32_t { kNode = -1, kLocal, kWorld, kFromLeaf };

        float time = 0; ///< From 0 to 1 along the bolt.
        Space space = kLocal;
        int32_t node = -1;
        Jitter position[3] = {};
        SplineShape shape;
    };

    uint32_t segments = 8;
    float push = 0; ///< Toward the camera.
    uint32_t strips = 1;
    int32_t textureLength = 1; ///< v at the end of each strip.
    TkBlendMode blend = kTkBlendAdd;
    _fdkMomBase::COLOR_BLEND_MODE leafBlend = _fdkMomBase::kColorMultiply;
    KeyEntry<Jitter> halfWidth;
    KeyEntry<Style> styles[3]; ///< Of the first point, the inner ones and the last.
    KeyEntry<Timing> timing;
    KeyEntry<Fade> fade;
    KeyList<Key> keys; ///< At least two.
};

/// What the two ribbons that remember their path begin with.
struct Trail {
    enum Mapping : int32_t { kAlongStrip, kLeafRectangle, kFrameBuffer };

    Flag byMotionFrame = 0; ///< The followed model's motion frame decides when it starts.
    float startTime = 0;
    float updateTime = -1; ///< Negative: endless.
    float fadeTime = 0;
    int32_t history = 8; ///< It keeps one point more than this.
    int32_t segments = 8;
    float alphaDecrease = 0; ///< From each pair of vertices to the next.
    Mapping mapping = kAlongStrip;
    TkBlendMode blend = kTkBlendAlpha;
};

/// The frame buffer's texels at the screen's edges.
struct ScreenMapping {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// A ribbon behind one point, which faces the camera.
struct BillboardTail {
    static constexpr Id kId = kBillboardTail;

    Trail trail;
    int32_t node = -1; ///< Of the model that the branch follows; negative: the leaf.
    float headWidth = 1, tailWidth = 1;
    Flag bends = 1; ///< 1: each pair finds its own side; otherwise all take the head's.
    Flag linear = 0;
    Vec3 offset;
    TkColorReal color;
    float push = 0; ///< Toward the camera.
    ScreenMapping screen;
};

/// The surface that the line between two nodes sweeps.
struct BlurBelt {
    static constexpr Id kId = kBlurBelt;
    struct Edge {
        enum Widening : int32_t { kNone, kTowardTail, kInMiddle };

        int32_t node = 0; ///< Negative for the second edge: that of the first.
        Vec3 offset;
        TkColorReal color;
        Widening widening = kNone;
        float amount = 0; ///< Along the line from the first edge to the second.
        float frameBufferOffset = 0;
    };

    Trail trail;
    Edge edges[2];
    float push = 0;
    ScreenMapping screen;
};

/// A ribbon that runs along a chain of nodes, again and again.
struct NodeBelt {
    static constexpr Id kId = kNodeBelt;
    struct Node {
        int32_t node = 0;
        float width = 1;
        Vec3 offset;
        float alpha = 1, red = 1, green = 1, blue = 1;
    };

    int32_t rows = 4; ///< One frame apart.
    int32_t framesPerSegment = 2;
    float push = 0;
    int32_t preRun = 0; ///< Frames that are run before the first.
    TkBlendMode blend = kTkBlendAlpha;
    KeyList<Node> chain; ///< At least two.
};

static_assert(sizeof(LineEx) == 148 && sizeof(Thunder) == 52 && sizeof(Thunder::Key) == 56);
static_assert(sizeof(BillboardTail) == 104 && sizeof(BlurBelt) == 144 && sizeof(NodeBelt) == 24);

} // namespace fdm
