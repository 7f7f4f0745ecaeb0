/*
 * Manages the shared state that `_sPrimitive` draws with, and sends raw vertices straight to
 * OpenGL. `acpDrawPrimitiveBegin` must come before the primitives, which take their view, colour
 * and matrix from that state, and `acpDrawPrimitiveEnd` after them, so that nothing leaks into the
 * next user's drawing. `drawVerticesUP_GLDX` leaves that state alone and walks packed vertices
 * whose layout follows from the format bits.
 */
#include "game/core/draw_util.h"

#include "engine/database/scene_database.h"
#include "engine/database/texture.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/poly_vertex.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/primitive.h"
#include "game/core/views.h"

namespace {

// The generic attributes that vertex programs read.
constexpr GLuint kColorAttribute = 3;
constexpr GLuint kFirstUvAttribute = 8;

/// Sends one vertex and answers where the next begins. Every element is a whole number of floats.
const float* emitVertex(const float* position, uint32_t format) {
    // A position takes three floats. With a colour and two UV sets a vertex is 3 + 1 + 4 = 8
    // floats long, and the answer points 8 floats on.
    const float* element = position + 3;
    if ((format & _sAttribute::kVERTEX_COLOR) != 0) {
        // The colour is four bytes in the place of one float, so it moves the pointer by one.
        const auto* color = reinterpret_cast<const GLubyte*>(element++);
        glColor4ubv(color);
        glVertexAttrib4NubvARB(kColorAttribute, color);
    }
    // The sets must be used from 0 upwards without a gap, as the first missing flag ends the loop.
    for (GLuint set = 0; (format & (_sAttribute::kVERTEX_UV0 << set)) != 0; ++set, element += 2) {
        glMultiTexCoord2fv(GL_TEXTURE0 + set, element);
        glVertexAttrib2fvARB(kFirstUvAttribute + set, element);
    }
    // The position goes last because it completes the vertex: an attribute set after it would
    // belong to the next one.
    glVertex3fv(position);
    return element;
}

} // namespace

void acpDrawPrimitiveBegin(const _sColor8& colour, const _sMatrix34& matrix, int32_t sceneManager) {
    _sPrimitive::pSceneManagerCurrent = viewOfSlot(sceneManager);
    _sPrimitive::uColorCurrent = colour.argb();
    _sPrimitive::matrixCurrent = matrix;
}

void acpDrawPrimitiveEnd() {
    _sPrimitive::resetCurrentState();
    _sPrimitive::pSceneManagerCurrent = mainView();
}

void hvz_setupTexture(_sSerial::_sSceneDatabase* database) {
    constexpr _sPolyVertexPT kPixel[] = {
        {{0, 0, 0}, {0, 0}}, {{0, 1, 0}, {0, 1}}, {{1, 0, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}};
    acpDrawPrimitiveBegin(_sColor8::white, _sMatrix34::unit, kViewMain);
    for (const auto& texture : database->texture) {
        _sPrimitive::pTextureCurrent = texture.get();
        _sPrimitive::drawPrimitive(kPixel, std::size(kPixel), _sAttribute::kTRANSFORM_SCREEN,
                                   _sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP,
                                   _sAttribute::kVERTEX_PT);
    }
    acpDrawPrimitiveEnd();
}

void drawVerticesUP_GLDX(_sSceneEnums::PRIMITIVE_TYPE type, uint32_t count, const void* vertices,
                         uint32_t format) {
    if (!_sRender::isPrimitiveType(type)) {
        return;
    }
    glBegin(_sRender::getNativePrimitiveType(type));
    const auto* vertex = static_cast<const float*>(vertices);
    for (uint32_t i = 0; i < count; ++i) {
        vertex = emitVertex(vertex, format);
    }
    glEnd();
}
