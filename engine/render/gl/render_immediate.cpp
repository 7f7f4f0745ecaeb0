/*
 * Draws batches of vertices straight from memory between glBegin and glEnd. Each drawPrimitive
 * overload loads its textures, then a default shader picked by what the vertex holds, and then
 * sends the vertices one by one. drawVerticesUP sends them with whatever shader and textures are
 * current. The templates decide at compile time which attributes to send, going by the members of
 * the vertex record.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/shader/shader_constant.h"
#include "engine/render/shader/shader_desc.h"

#include <cstring>

namespace {

using Texture = _sRender::Texture;

// Not every OpenGL lets generic attributes alias the conventional ones, so both are sent: the
// former for vertex programs, the latter for drawing without one.
constexpr GLuint kColorAttribute = 3;
// UV set n goes to attribute 8 + n, so set 1 is attribute 9.
constexpr GLuint kFirstUvAttribute = 8;

void emitUv(GLuint set, const float (&uv)[2]) {
    glMultiTexCoord2fv(GL_TEXTURE0 + set, uv);
    glVertexAttrib2fvARB(kFirstUvAttribute + set, uv);
}

// The member names color, uv and uvB switch the matching calls on, so a new record type has to use
// the same names. One with uvB must have uvA as well.
template <class Vertex>
void emitVertex(const Vertex& vertex) {
    constexpr bool kHasColor = requires {
        vertex.color;
    };
    if constexpr (kHasColor) {
        // Colour is current state in OpenGL: a record without a colour is drawn with the one that
        // was sent last.
        glColor4ubv(vertex.color);
        glVertexAttrib4NubvARB(kColorAttribute, vertex.color);
    }
    if constexpr (requires { vertex.uv; }) {
        emitUv(0, vertex.uv);
    }
    if constexpr (requires { vertex.uvB; }) {
        // The coloured record has its sets the other way round.
        emitUv(0, kHasColor ? vertex.uvB : vertex.uvA);
        emitUv(1, kHasColor ? vertex.uvA : vertex.uvB);
    }
    // The position goes last, since glVertex completes a vertex with the attributes that are
    // current at that moment.
    glVertex3fv(vertex.position);
}

/// Callers pass records of their own with the layout of `Vertex`, hence the copy.
template <class Vertex>
void emit(_sScene::PRIMITIVE_TYPE type, uint32_t count, const void* vertices) {
    // Checked before glBegin, so that an unknown type neither reads past the primitive table nor
    // leaves a batch open.
    if (!_sRender::isPrimitiveType(type)) {
        return;
    }
    glBegin(_sRender::getNativePrimitiveType(type));
    for (uint32_t i = 0; i < count; ++i) {
        Vertex vertex;
        // Records lie exactly sizeof(Vertex) apart: for a 20-byte record, vertex 2 starts at byte
        // 40. The count is of vertices, not of primitives.
        std::memcpy(&vertex, static_cast<const char*>(vertices) + i * sizeof vertex, sizeof vertex);
        emitVertex(vertex);
    }
    glEnd();
}

/// The textures are loaded first: binding the shader sends their UV transforms.
template <class Vertex>
void drawWithDefaultShader(_sScene::PRIMITIVE_TYPE type, uint32_t count, const Vertex* vertices,
                           uint32_t desc, const Texture* texture) {
    _sRender::loadTexture(0, texture);
    // The position bit is added here, so callers name just the extra contents of their vertex.
    _sRender::loadShader(shader_desc::kPosition | desc, 0);
    emit<Vertex>(type, count, vertices);
}

/// Loads a texture so that it reads the UV set with the number of its unit.
void loadWithOwnUvSet(uint8_t unit, const Texture* texture) {
    _sRender::loadTexture(unit, texture);
    // Unit 1 reads UV set 1, for example, which lets the two textures be mapped independently.
    _sRender::getShaderConstant().uvSetIndex[unit] = unit;
}

template <class Vertex>
void drawWithTwoTextures(_sScene::PRIMITIVE_TYPE type, uint32_t count, const Vertex* vertices,
                         uint32_t desc, const Texture* first, const Texture* second) {
    loadWithOwnUvSet(0, first);
    loadWithOwnUvSet(1, second);
    _sRender::loadShader(shader_desc::kPosition | shader_desc::kTwoUvSets | desc, 0);
    emit<Vertex>(type, count, vertices);
}

} // namespace

// There is no texture here, yet unit 0 still goes through loadTexture, with null.
void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexP* vertices) {
    drawWithDefaultShader(type, count, vertices, 0, nullptr);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPC* vertices) {
    drawWithDefaultShader(type, count, vertices, shader_desc::kColor, nullptr);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPT* vertices, const Texture* texture) {
    drawWithDefaultShader(type, count, vertices, shader_desc::kOneUvSet, texture);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPCT* vertices, const Texture* texture) {
    drawWithDefaultShader(type, count, vertices, shader_desc::kColor | shader_desc::kOneUvSet,
                          texture);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPT2* vertices, Texture* first, Texture* second) {
    drawWithTwoTextures(type, count, vertices, 0, first, second);
}

// Unpacks the two pointers, so both of them are read and the array form draws just as the form
// with separate textures does.
void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPT2* vertices, Texture* const textures[2]) {
    drawPrimitive(type, count, vertices, textures[0], textures[1]);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPCT2* vertices, Texture* first, Texture* second) {
    drawWithTwoTextures(type, count, vertices, shader_desc::kColor, first, second);
}

void _sRender::drawPrimitive(_sScene::PRIMITIVE_TYPE type, uint32_t count,
                             const _sPolyVertexPCT2* vertices, Texture* const textures[2]) {
    drawPrimitive(type, count, vertices, textures[0], textures[1]);
}

// Picks the record type from an element mask, which has to equal that of a record exactly; any
// other mask draws nothing. No shader or texture is loaded here, so the caller has to set them up
// first.
void _sRender::drawVerticesUP(_sScene::PRIMITIVE_TYPE type, uint32_t count, const void* vertices,
                              uint32_t mask) {
    switch (mask) {
    case _sPolyVertexP::kElements:
        return emit<_sPolyVertexP>(type, count, vertices);
    case _sPolyVertexPC::kElements:
        return emit<_sPolyVertexPC>(type, count, vertices);
    case _sPolyVertexPT::kElements:
        return emit<_sPolyVertexPT>(type, count, vertices);
    case _sPolyVertexPCT::kElements:
        return emit<_sPolyVertexPCT>(type, count, vertices);
    default:
        return;
    }
}
