/*
 * Turns effect vertices into engine primitives and queues them with the current environment's
 * scene manager. Texture and blend mode are put on the environment's next free primitive by
 * separate calls; a vertex call then fills that primitive, and consuming it makes later calls
 * address the following one. Texture and primitive type must therefore be set before the vertices.
 * The type and transparency are shared statics, not part of the primitive. The begin, store and
 * end calls gather vertices in the environment first and send them down the same path at the end.
 */
#include "effect/kernel/tk_primitive.h"

#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_resources.h"
#include "effect/kernel/wd_particle_billboard.h"
#include "engine/render/scene/primitive.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/debug.h"

#include <algorithm>
#include <span>

namespace {

// Two triangles for a quad of four corners, two of which are repeated.
constexpr uint32_t kVerticesPerParticle = 6;

/// `_sAttribute::kVERTEX_PCT`.
struct EngineVertex {
    EngineVertex(const _sVector3d& position, _sColor8 color, float u, float v)
        : position(position), rgba{color.r, color.g, color.b, color.a}, u(u), v(v) {}

    // The engine's vertex buffer is cast to this type, so the order and size of the members must
    // stay as they are.
    _sVector3d position;
    uint8_t rgba[4];
    float u, v;
};

// Null without a scene manager or a free primitive. Callers test the result before they go on to
// queue and consumePrimitive, which use g_pEnv unchecked.
_sPrimitive* nextPrimitive() {
    return TkEnv::currentSceneManager() ? g_pEnv->nextPrimitive() : nullptr;
}

// 2D and 3D strips are the same to the engine; particles take the default and become separate
// triangles.
_sScene::PRIMITIVE_TYPE engineType() {
    switch (TkPrimitive::uCurrentPrimitiveType) {
    case kTkPrimitiveStrip3D:
    case kTkPrimitiveStrip2D:
        return _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP;
    case kTkPrimitiveLines:
        return _sScene::kPRIMITIVE_TYPE_LINES;
    default:
        return _sScene::kPRIMITIVE_TYPE_TRIANGLES;
    }
}

_sAttribute::BlendMode engineBlendMode(TkBlendMode mode) {
    switch (mode) {
    case kTkBlendAdd:
        return _sAttribute::kBLEND_ADDITIVE;
    case kTkBlendMultiply:
    case kTkBlendMultiply2:
        return _sAttribute::kBLEND_MULTIPLY;
    case kTkBlendInverse:
        return _sAttribute::kBLEND_INVERT;
    default:
        return _sAttribute::kBLEND_ALPHA;
    }
}

void takeAttributeBlendMode() {
    TkPrimitiveSetBlendMode(TkBlendMode{g_pEnv->attribute.blendType});
}

/// Room for the vertices in the engine's buffer, or null.
EngineVertex* reserve(_sPrimitive& primitive, uint64_t count) {
    primitive.attribute.bAlphaBlend = TkPrimitive::bCurrentTransparent == 1;
    // The limit is tested on the 64-bit count before it is narrowed, so a huge count cannot shrink
    // into an acceptable one.
    const bool reserved =
        count <= _sPrimitive::kMaxVertices &&
        primitive.setup(engineType(), _sAttribute::kVERTEX_PCT, static_cast<uint32_t>(count));
    return reserved ? static_cast<EngineVertex*>(primitive.getVertexList()) : nullptr;
}

void queue(_sPrimitive& primitive) {
    if (!primitive.attribute.pTexture) {
        // The textured shader would sample whatever was bound last.
        primitive.attribute.updateShader(_sAttribute::kVERTEX_PC);
    }
    primitive.attribute.usSortGroup = g_pEnv->sortGroup();
    // The scene manager is given the address of the environment's own primitive, which is reused
    // once DrawAllPrimitive has reset the count.
    g_pEnv->sceneManager()->addPrimitive(&primitive);
}

bool consumePrimitive(uint64_t vertexCount) {
    if (g_pEnv->consumePrimitive(static_cast<uint32_t>(vertexCount))) {
        return true;
    }
    // Reported when the last free primitive is used up. Later draws in the frame find none and
    // fail without this message.
    _sDebug::putConsole("プリミティブ配列があふれました。TK_ENV_PRIMITIVE_MAXを増やしてください。");
    return false;
}

/// Joins the strips into one by repeating the vertices on both sides of each seam.
void writeStrips(EngineVertex* out, std::span<const TkTextureVertex> vertices, size_t stripLength,
                 const _sMatrix34& matrix) {
    // With strips of 4 and 8 vertices the output is 0 1 2 3 3 4 4 5 6 7. The triangles across the
    // seam have a repeated vertex and so no area, which keeps the two strips visibly apart.
    for (size_t i = 0; i < vertices.size(); ++i) {
        const TkTextureVertex& in = vertices[i];
        const EngineVertex vertex = {matrix.transformPoint(in.position), in.color, in.u, in.v};
        if (i != 0 && i % stripLength == 0) {
            out[0] = out[-1];
            out[1] = vertex;
            out += 2;
        }
        *out++ = vertex;
    }
}

/// `facing` turns the camera's plane into the world.
void writeParticle(EngineVertex* out, const TkParticleVertex& particle, const _sMatrix34& matrix,
                   const WdMatrix& facing) {
    WdMatrix turned;
    WdMatrixRotateZ(&turned, particle.angle, &facing);
    // The current matrix moves only the centre. Its rotation and scale do not reach the quad,
    // whose directions come from `facing` and whose size comes from the particle. A width of 4
    // puts the sides 2 units either way.
    const _sVector3d center = matrix.transformPoint(particle.position);
    const _sVector3d right = turned.column(0).xyz() * (particle.width * 0.5f);
    const _sVector3d up = turned.column(1).xyz() * (particle.height * 0.5f);
    const TkUvRect& uv = particle.uv;
    // The triangles are top right, top left, bottom left and bottom left, bottom right, top right;
    // they share the diagonal, hence the doubled assignments.
    out[0] = out[5] = {center + (right + up), particle.color, uv.right, uv.top};
    out[1] = {center + (up - right), particle.color, uv.left, uv.top};
    out[2] = out[3] = {center - (right + up), particle.color, uv.left, uv.bottom};
    out[4] = {center + (right - up), particle.color, uv.right, uv.bottom};
}

bool drawPolygons(TkPrimitiveType type, const TkTextureVertex* vertices, int32_t count,
                  int32_t stripLength) {
    if (g_pEnv) {
        // Texture and blend mode go on the next free primitive, so they must precede the vertex
        // call, which consumes it. That call's failure is not passed on: the result is true either
        // way.
        TkPrimitiveSetTexture(g_pEnv->texture(), g_pEnv->surface());
        takeAttributeBlendMode();
        TkPrimitiveSetType(type, true);
        TkPrimitiveSetTextureVertex(vertices, count, stripLength);
    }
    return true;
}

bool beginStore(TkEnv::StoreType type, int32_t stripLength) {
    if (g_pEnv) {
        // The reset also zeroes the strip length, so it has to come before the new one is set.
        // Vertices left from an unfinished store are dropped.
        g_pEnv->ResetPrimitiveStore();
        g_pEnv->SetPrimitiveStoreCorner(static_cast<uint32_t>(stripLength));
        g_pEnv->SetPrimitiveStoreType(type);
    }
    return true;
}

template <class Vertex>
bool store(const Vertex& vertex) {
    if (g_pEnv) {
        // The callers pass a temporary, so this address is good only during the call.
        g_pEnv->AddPrimitiveStoreVertex(&vertex);
    }
    return true;
}

bool endStore() {
    if (g_pEnv) {
        g_pEnv->EntryPrimitiveStore();
    }
    return true;
}

} // namespace

// The new value is complete before it is assigned, so word 6 survives; word 7 becomes 1 and the
// others 0.
bool TkPrimitiveClear(TkPrimitive* primitive) {
    *primitive = {.words = {0, 0, 0, 0, 0, 0, primitive->words[6], 1}};
    return true;
}

bool TkPrimitiveSetType(TkPrimitiveType type, uint32_t transparent) {
    // Stays in force for later primitives, in whichever environment, until it is set again.
    TkPrimitive::uCurrentPrimitiveType = type;
    TkPrimitive::bCurrentTransparent = transparent;
    return true;
}

bool TkPrimitiveSetTexture(const TkTexture* texture, int32_t surface) {
    // A null texture leaves the primitive's present one in place; TkPrimitiveClearTexture is the
    // call that removes it.
    if (_sPrimitive* primitive = texture ? nextPrimitive() : nullptr) {
        primitive->attribute.pTexture = texture->surface(surface);
    }
    return true;
}

void TkPrimitiveClearTexture() {
    if (_sPrimitive* primitive = nextPrimitive()) {
        primitive->attribute.pTexture = nullptr;
    }
}

bool TkPrimitiveSetBlendMode(TkBlendMode mode) {
    if (_sPrimitive* primitive = nextPrimitive()) {
        primitive->attribute.ulBlendMode = engineBlendMode(mode);
        g_pEnv->_stackAttribute();
        // The mode becomes the environment's as well, so later draws that take their blend type
        // from the attribute keep using it.
        g_pEnv->attribute.blendType = static_cast<int8_t>(mode);
    }
    return true;
}

bool TkPrimitiveSetTextureVertex(const TkTextureVertex* vertices, int32_t count,
                                 int32_t stripLength, const WdMatrix* matrix) {
    if (engineType() != _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP) {
        // Lists of triangles or lines have no seams; treating them as one run makes the seam count
        // below 0.
        stripLength = count;
    }
    _sPrimitive* primitive = nextPrimitive();
    // Must come before the division below. The strip length is tested before the remainder is
    // taken, and incomplete strips are refused: 10 vertices in strips of 4 leave 2 over.
    if (!primitive || count <= 0 || stripLength <= 0 || count % stripLength != 0) {
        return false;
    }
    const uint64_t seams = count / stripLength - 1;
    // Two extra vertices per seam: 12 vertices in strips of 4 have 2 seams and need 16.
    const uint64_t total = count + 2 * seams;
    EngineVertex* out = reserve(*primitive, total);
    if (!out) {
        _sDebug::putConsole("buffer over flow at tk_prim_low TkPrimitiveSetTextureVertex()");
        return false;
    }
    writeStrips(out, {vertices, vertices + count}, stripLength,
                (matrix ? matrix : TkEnv::GetCurrentMatrix())->affine());
    queue(*primitive);
    return consumePrimitive(total);
}

bool TkPrimitiveSetParticleVertex(const TkParticleVertex* particles, int32_t count) {
    const TkCamera* camera = TkEnv::currentCamera();
    _sPrimitive* primitive = nextPrimitive();
    if (!camera || !primitive || count <= 0) {
        return false;
    }
    // Widened before multiplying: a billion particles give 6,000,000,000, which 32 bits would cut
    // to 1,705,032,704.
    const uint64_t total = uint64_t{kVerticesPerParticle} * count;
    EngineVertex* out = reserve(*primitive, total);
    if (!out) {
        _sDebug::putConsole("buffer over flow at tk_prim_low TkPrimitiveSetParticleVertex()");
        return false;
    }
    WdMatrix facing = camera->viewMatrix();
    // Without its translation the view matrix is a pure rotation, whose transpose is its inverse.
    // The result turns camera directions into world directions.
    WdMatrixUnitTranslate(&facing);
    WdMatrixTranspose(&facing);
    const _sMatrix34 matrix = TkEnv::GetCurrentMatrix()->affine();
    // Goes backwards, so the last particle is drawn first and particles[0] ends up over the
    // others.
    for (int32_t i = count - 1; i >= 0; --i, out += kVerticesPerParticle) {
        writeParticle(out, particles[i], matrix, facing);
    }
    // Has to come before consumePrimitive, or the blend mode would land on the following
    // primitive.
    takeAttributeBlendMode();
    if (!consumePrimitive(total)) {
        return false;
    }
    queue(*primitive);
    return true;
}

bool TkPolygon3DDrawStrip(const TkTextureVertex* vertices, int32_t count, uint32_t) {
    // The whole count as strip length makes a single strip without seams.
    return drawPolygons(kTkPrimitiveStrip3D, vertices, count, count);
}

bool TkPolygon2DDrawStrip(const TkTextureVertex* vertices, int32_t count, uint32_t) {
    return drawPolygons(kTkPrimitiveStrip2D, vertices, count, count);
}

bool TkPolygon2DDrawList(const TkTextureVertex* vertices, int32_t count, int32_t stripLength,
                         uint32_t) {
    return drawPolygons(kTkPrimitiveStrip2D, vertices, count, stripLength);
}

bool TkPrimitiveBeginTextureVertex(int32_t stripLength) {
    return beginStore(TkEnv::kTextureVertices, stripLength);
}

bool TkPrimitiveStoreTextureVertex(float x, float y, float z, float u, float v, _sColor8 color,
                                   const WdMatrix* matrix) {
    // `matrix` must not be null. It is applied at once, so it may change from vertex to vertex.
    return store(TkTextureVertex{matrix->affine().transformPoint({x, y, z}), u, v, color});
}

bool TkPrimitiveEndTextureVertex() {
    return endStore();
}

bool TkPrimitiveBeginParticleVertex() {
    // The strip length of 1 is a filler: particles are drawn without reading it.
    return beginStore(TkEnv::kParticleVertices, 1);
}

bool TkPrimitiveStoreParticleVertex(float x, float y, float z, float width, float height,
                                    float left, float top, float right, float bottom,
                                    _sColor8 color, int32_t angle, int32_t surface) {
    return store(TkParticleVertex{
        {x, y, z}, color, width, height, {left, top, right, bottom}, angle, surface});
}

bool TkPrimitiveEndParticleVertex() {
    return endStore();
}

void TkParticleBillboardDraw(KfParticleBillboard* set) {
    if (!set || !g_pEnv) {
        return;
    }
    set->texture = g_pEnv->texture();
    set->blendType = g_pEnv->attribute.blendType; // NOLINT(bugprone-signed-char-misuse): a number
    std::vector<TkParticleVertex>& buffer = TkEnv::_pParticleVertexBuffer;
    // Never more than the shared buffer holds: with 300 live particles and room for 256, the first
    // 256 are drawn. The test below also guards the read of vertices[0].
    const int32_t count = std::min(set->liveCount, static_cast<int32_t>(buffer.size()));
    if (count <= 0) {
        return;
    }
    std::copy_n(set->vertices, count, buffer.begin());
    TkPrimitiveBegin();
    TkPrimitiveSetType(kTkPrimitiveParticles, true);
    // A primitive has one texture, so the first particle's surface serves the whole set. The blend
    // mode is taken from the attribute inside the vertex call.
    TkPrimitiveSetTexture(set->texture, set->vertices[0].surface);
    TkPrimitiveSetParticleVertex(buffer.data(), count);
    TkPrimitiveEnd();
}
