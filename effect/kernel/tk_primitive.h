#pragma once

#include "effect/kernel/tk_attribute.h"
#include "effect/kernel/tk_vertex.h"
#include "effect/kernel/wd_matrix.h"

class TkTexture;
struct KfParticleBillboard;

// Turns effect geometry into engine primitives in the current environment's scene manager:
//
//     TkPrimitiveBegin();
//     TkPrimitiveSetType(kTkPrimitiveStrip3D, true);
//     TkPrimitiveSetTexture(texture, 0);     // these two hold for one submission only
//     TkPrimitiveSetBlendMode(kTkBlendAdd);
//     TkPrimitiveSetTextureVertex(corners, 4, 4);
//     TkPrimitiveEnd();
//
// A submission fails when there is no scene manager, no vertex, or no room left in this frame.

/// Every other value makes a triangle list.
enum TkPrimitiveType : uint32_t {
    kTkPrimitiveStrip3D = 1,
    kTkPrimitiveStrip2D = 3,
    kTkPrimitiveTriangles = 4,
    kTkPrimitiveLines = 5,
    kTkPrimitiveParticles = 19,
};

enum KfTextureSampleMode : int32_t {};

/// The record of a queued primitive, and the type of the next one.
struct TkPrimitive {
    uint32_t words[8] = {0, 0, 0, 0, 0, 0, 0, 1};
    WdMatrix matrix;

    static inline TkPrimitiveType uCurrentPrimitiveType = kTkPrimitiveTriangles;
    static inline uint32_t bCurrentTransparent = 1;
};

/// Resets a record, all but word 6.
bool TkPrimitiveClear(TkPrimitive* primitive);

inline bool TkPrimitiveBegin() {
    return true;
}
inline bool TkPrimitiveEnd() {
    return true;
}
/// Holds until it is set again. Only a `transparent` of exactly 1 turns blending on.
bool TkPrimitiveSetType(TkPrimitiveType type, uint32_t transparent);
/// A null container changes nothing; a surface that it lacks draws untextured.
bool TkPrimitiveSetTexture(const TkTexture* texture, int32_t surface);
void TkPrimitiveClearTexture();
/// Also becomes the blend type of the environment's attribute.
bool TkPrimitiveSetBlendMode(TkBlendMode mode);
/// Textures keep their own filters.
inline bool TkPrimitiveSetTextureFilterMode(KfTextureSampleMode) {
    return true;
}

/// Queues the vertices, transformed by `matrix` or else the current one. A strip type takes whole
/// strips of `stripLength` vertices, and fails for anything else.
bool TkPrimitiveSetTextureVertex(const TkTextureVertex* vertices, int32_t count,
                                 int32_t stripLength, const WdMatrix* matrix = nullptr);
/// Queues a quad for each particle, last one first, with the attribute's blend type. The current
/// matrix moves only their centres. Fails without a current camera.
bool TkPrimitiveSetParticleVertex(const TkParticleVertex* particles, int32_t count);

/// Transparent strips with the environment's texture and blend type, under the current matrix.
/// They report success whatever becomes of the strips.
bool TkPolygon3DDrawStrip(const TkTextureVertex* vertices, int32_t count, uint32_t unused = 0);
bool TkPolygon2DDrawStrip(const TkTextureVertex* vertices, int32_t count, uint32_t unused = 0);
bool TkPolygon2DDrawList(const TkTextureVertex* vertices, int32_t count, int32_t stripLength,
                         uint32_t unused = 0);

/// One submission, a vertex at a time. A vertex is transformed twice: by its own matrix, and at the
/// end by the current one.
bool TkPrimitiveBeginTextureVertex(int32_t stripLength);
bool TkPrimitiveStoreTextureVertex(float x, float y, float z, float u, float v, _sColor8 color,
                                   const WdMatrix* matrix);
bool TkPrimitiveEndTextureVertex();

/// The same for particles, which are transformed only at the end.
bool TkPrimitiveBeginParticleVertex();
bool TkPrimitiveStoreParticleVertex(float x, float y, float z, float width, float height,
                                    float left, float top, float right, float bottom,
                                    _sColor8 color, int32_t angle, int32_t surface);
bool TkPrimitiveEndParticleVertex();

/// Draws what the set last calculated, with the environment's texture and blend type. Particles
/// beyond `TkEnv::_particleVtxBufSize` are left out. A null set does nothing.
void TkParticleBillboardDraw(KfParticleBillboard* set);
