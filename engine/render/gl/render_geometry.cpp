/*
 * Draws a display list through OpenGL vertex arrays. loadDisplayList binds the vertex buffer,
 * points attribute arrays into it, binds the index buffer, draws the primitive lists once or once
 * per model instance, and then undoes the array set-up. The arrays come from a registered callback
 * or from the geometry's declaration or element mask, matched to the shader's attribute indices.
 * bk_index_mask links set-up to tear-down: enableArray records what it turns on and
 * unsetVertexAttr turns off just that.
 */
#include "engine/database/display_list.h"
#include "engine/database/geometry.h"
#include "engine/database/strip_restart.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/model.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/system.h"
#include "engine/vertex/vertex_layout.h"

#include <algorithm>
#include <bit>

namespace {

namespace Layout = _sSerial::VertexLayout;
using _sSerial::_sDisplayList;
using Format = _sVertexDeclaration::Entry;

/// Bit n is set when the last set-up enabled attribute array n.
uint32_t bk_index_mask = 0;

// Says how one vertex element is stored and which shader input it feeds. The offset is not kept
// here, as it depends on the mask.
struct ElementBinding {
    uint32_t element;
    _sVertexAttribute::Input input;
    uint32_t components;
    GLenum type;
    // For integer types, true makes OpenGL scale the value to a unit range, so an unsigned byte of
    // 255 reaches the shader as 1.0.
    bool normalised;
};

// The float and short forms of normal and tangent feed the same input. If a mask held both, the
// short one would win, as its pointer call comes later and replaces the first.
constexpr ElementBinding kElementBindings[] = {
    {Layout::kPosition, _sVertexAttribute::kPosition, 3, GL_FLOAT, false},
    {Layout::kNormal, _sVertexAttribute::kNormal, 3, GL_FLOAT, false},
    {Layout::kShortNormal, _sVertexAttribute::kNormal, 3, GL_SHORT, true},
    {Layout::kTangent, _sVertexAttribute::kTangent, 4, GL_FLOAT, false},
    {Layout::kShortTangent, _sVertexAttribute::kTangent, 4, GL_SHORT, true},
    {Layout::kColor, _sVertexAttribute::kColor, 4, GL_UNSIGNED_BYTE, true},
    {Layout::kTexCoord0, _sVertexAttribute::kTexCoord0, 2, GL_FLOAT, false},
    {Layout::kTexCoord1, _sVertexAttribute::kTexCoord1, 2, GL_FLOAT, false},
    {Layout::kTexCoord2, _sVertexAttribute::kTexCoord2, 2, GL_FLOAT, false},
    {Layout::kTexCoord3, _sVertexAttribute::kTexCoord3, 2, GL_FLOAT, false},
    {Layout::kWeight0, _sVertexAttribute::kWeight0, 4, GL_UNSIGNED_BYTE, true},
    {Layout::kWeight1, _sVertexAttribute::kWeight1, 4, GL_UNSIGNED_BYTE, true},
};

/// OpenGL takes offsets into a bound buffer in the place of pointers.
/// The sum is taken on integers: the base is null for data in a buffer, and null takes no offset.
const void* offsetPointer(const void* base, uint32_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(base) + offset);
}

// Skips an input that has no attribute index (negative) or no data in the vertex (empty format),
// so callers can pass every pair without checking. The index must stay below 32 to fit the mask.
void enableArray(int32_t attribute, const Format& format, uint32_t stride, const void* base) {
    if (attribute < 0 || format.isEmpty()) {
        return;
    }
    bk_index_mask |= 1u << attribute;
    glEnableVertexAttribArrayARB(attribute);
    glVertexAttribPointerARB(attribute, static_cast<GLint>(format.components), format.glType,
                             format.normalised, static_cast<GLsizei>(stride),
                             offsetPointer(base, format.offset));
}

// A declaration takes precedence over the element mask. The null base turns offsets into positions
// in the bound array buffer.
void setUpArrays(const _sSerial::_sGeometry& geometry, const _sVertexAttribute* inputs) {
    if (!inputs) {
        // No array is enabled on this path, so a mask left from earlier must not make
        // unsetVertexAttr disable anything.
        bk_index_mask = 0;
    } else if (geometry.pVertexDeclaration) {
        _sRender::setVertexAttr(geometry.pVertexDeclaration, inputs, nullptr);
    } else {
        _sRender::setVertexAttr(inputs, geometry.vertexDesc, geometry.strideSize, nullptr);
    }
}

void drawPrimitiveLists(const _sDisplayList& list) {
    const bool restarts = _sSystem::hasFlag(_sSystem::kFlagIndexRestart);
    for (const auto& primitives : list.primitiveList) {
        if (!primitives || !_sRender::isPrimitiveType(primitives->primitiveType)) {
            continue;
        }
        // With restart on, the upper bound is raised to the restart index, since that value may
        // occur among the indices and the range has to include it. The last argument is a byte
        // offset into the bound index buffer: an indexStart of 6 becomes 12, at two bytes an
        // index.
        glDrawRangeElements(_sRender::getNativePrimitiveType(primitives->primitiveType),
                            primitives->startNumber,
                            restarts ? _sSerial::kRestartIndex : primitives->endNumber,
                            static_cast<GLsizei>(primitives->indexNumber), GL_UNSIGNED_SHORT,
                            offsetPointer(nullptr, primitives->indexStart * sizeof(uint16_t)));
    }
}

// Draws the whole list once per instance, with a new world matrix each time. Without a current
// vertex shader there is no constant table to send the matrices to, so nothing is drawn.
void drawInstances(const _sDisplayList& list, const _sModel& model) {
    _sVertexShader* const program = _sShaderManager::getCurrentVertexShader();
    if (!program) {
        return;
    }
    _sShaderConstant& constants = _sRender::getShaderConstant();
    const uint32_t count = std::min(model.getInstanceNumber(), model.getInstanceMaxNumber());
    for (uint32_t i = 0; i < count; ++i) {
        // The matrix has to be stored before the constants are sent, or the instance would appear
        // in its predecessor's place.
        constants.setWorldMatrix(model.getInstanceWorldMatrixList()[i]);
        constants.execWorldViewProjection(program->getShaderConstTable(), nullptr);
        drawPrimitiveLists(list);
    }
}

} // namespace

void _sRender::setVertexAttr(const _sVertexAttribute* inputs, uint32_t mask, uint32_t stride,
                             const void* base) {
    // Starts a new record without disabling the arrays of an earlier set-up, so unsetVertexAttr
    // belongs between two set-ups.
    bk_index_mask = 0;
    for (const ElementBinding& binding : kElementBindings) {
        if (Layout::has(mask, binding.element)) {
            const Format format{Layout::offsetOf(mask, binding.element), binding.components,
                                binding.type, binding.normalised};
            enableArray(inputs->slots[binding.input].index, format, stride, base);
        }
    }
}

// Slot n of the shader inputs is paired with entry n of the declaration, so both have to number
// the inputs alike.
void _sRender::setVertexAttr(const _sVertexDeclaration* declaration,
                             const _sVertexAttribute* inputs, const void* base) {
    bk_index_mask = 0;
    for (size_t input = 0; input < inputs->slots.size(); ++input) {
        enableArray(inputs->slots[input].index, declaration->getDeclArray()[input],
                    declaration->getStrideSize(), base);
    }
}

void _sRender::unsetVertexAttr() {
    // The step clears the lowest set bit, so the loop runs once per enabled array: a mask of
    // binary 1010 disables attribute 1, then 3.
    for (uint32_t remaining = bk_index_mask; remaining != 0; remaining &= remaining - 1) {
        glDisableVertexAttribArrayARB(std::countr_zero(remaining));
    }
}

// A null proc brings back the standard set-up in loadDisplayList. The data pointer is stored as it
// is and handed back to the callback at each draw.
void _sRender::setSetVertexElementCallBack(void (*proc)(void*), void* data) {
    pSetVertexElementCallbackProc = proc;
    pSetVertexElementCallbackData = data;
}

void _sRender::loadDisplayList(const _sDisplayList* list, const _sVertexAttribute* inputs) {
    if (!list || !list->isDrawable()) {
        return;
    }
    // Attribute pointers refer to the array buffer bound when they are set, so this comes before
    // either kind of set-up.
    glBindBuffer(GL_ARRAY_BUFFER, list->geometry->glBufferId);
    // The local copy makes the tear-down match the set-up even if the callback registers another
    // one.
    const auto setUpOwnArrays = pSetVertexElementCallbackProc;
    if (setUpOwnArrays) {
        // What the callback enables is not recorded in bk_index_mask, so the whole vertex array
        // state is saved and later restored.
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        setUpOwnArrays(pSetVertexElementCallbackData);
    } else {
        setUpArrays(*list->geometry, inputs ? inputs : _sShaderManager::getVertexAttr());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, list->getIndexBufferObjectID());

    if (pCurrentModel && pCurrentModel->getInstanceNumber() != 0) {
        drawInstances(*list, *pCurrentModel);
    } else {
        drawPrimitiveLists(*list);
    }

    if (setUpOwnArrays) {
        glPopClientAttrib();
    } else {
        unsetVertexAttr();
    }
}
