/*
 * Sets depth testing, depth bias, face culling and stencil state through the cache. Each setter
 * compares its value with the cached one and calls OpenGL only when it differs. Some OpenGL calls
 * take several values at once, so those setters update one cached value and resend the whole group
 * from the cache.
 */
#include "engine/render/gl/render.h"
#include "engine/render/gl/state_cache.h"

#include <cmath>

namespace {

// Scales the engine's bias to OpenGL offset units. It is negative because a positive bias pulls
// towards the eye, which means a smaller depth: bias 3 gives -6 units.
constexpr float kOffsetUnitsPerBias = -2.0f;

// The cached argument must be one of the three bk_stencil_op members, because the call below reads
// all three back and relies on the new value being there already.
void setStencilOperation(_sScene::STENCIL_OP_MODE& cached, _sScene::STENCIL_OP_MODE operation) {
    const auto& operations = _sRender::stencil_op_table;
    if (isInTable(operations, operation) && updateCached(cached, operation)) {
        glStencilOp(operations[_sRender::bk_stencil_op_fail],
                    operations[_sRender::bk_stencil_op_zfail],
                    operations[_sRender::bk_stencil_op_pass]);
    }
}

void issueStencilFunction() {
    glStencilFunc(_sRender::zcmp_list[_sRender::bk_stencil_func], _sRender::bk_stencil_ref,
                  _sRender::bk_stencil_mask);
}

} // namespace

void _sRender::setDepthMode(_sScene::DEPTHBUFFER_KIND kind, _sScene::CMP_KIND compare, bool write) {
    setEnableDepthTest(kind != _sScene::kDEPTHBUFFER_KIND_NONE);
    // With the test off, the comparison and write flag stay cached as they were, and
    // getDepthMode() goes on reporting them.
    if (!bk_isEnableDepthTest) {
        return;
    }
    if (isInTable(zcmp_list, compare) && updateCached(bk_DepthCompareKind, compare)) {
        glDepthFunc(zcmp_list[compare]);
    }
    setEnableWriteDepth(write);
}

void _sRender::getDepthMode(_sScene::DEPTHBUFFER_KIND* kind, _sScene::CMP_KIND* compare,
                            bool* write) {
    *kind = bk_isEnableDepthTest ? _sScene::kDEPTHBUFFER_KIND_Z : _sScene::kDEPTHBUFFER_KIND_NONE;
    *compare = bk_DepthCompareKind;
    *write = bk_isWriteDepth;
}

void _sRender::setEnableDepthTest(bool enable) {
    setCachedCapability(bk_isEnableDepthTest, GL_DEPTH_TEST, enable);
}

void _sRender::setEnableWriteDepth(bool enable) {
    // OpenGL applies this mask to depth clears as well as to drawing.
    if (updateCached(bk_isWriteDepth, enable)) {
        glDepthMask(enable);
    }
}

void _sRender::setDepthBias(int32_t bias, float slope) {
    // The slope is compared with a tolerance, so a change no larger than EPSILON is dropped and
    // the old slope stays in force.
    if (bias == bk_slDepthBias && std::abs(slope - bk_fDepthBiasSlope) <= _sMath::EPSILON) {
        return;
    }
    glPolygonOffset(-slope, static_cast<float>(bias) * kOffsetUnitsPerBias);
    // The capability is on while either value is non-zero: (0, 1.5) enables it with factor -1.5,
    // and (0, 0) disables it.
    setCachedCapability(bk_isPolygonOffsetFill, GL_POLYGON_OFFSET_FILL, bias != 0 || slope != 0);
    bk_slDepthBias = bias;
    bk_fDepthBiasSlope = slope;
}

void _sRender::getDepthBias(int32_t* bias, float* slope) {
    *bias = bk_slDepthBias;
    *slope = bk_fDepthBiasSlope;
}

void _sRender::setCullMode(uint32_t mode) {
    // This relies on kCULL_MODE_NONE being the highest valid mode.
    if (mode > _sScene::kCULL_MODE_NONE) {
        mode = _sScene::kCULL_MODE_CW;
    }
    if (mode == bk_CullMode) {
        return;
    }
    if (mode == _sScene::kCULL_MODE_NONE) {
        glDisable(GL_CULL_FACE);
    } else {
        // Culling needs enabling only when coming from kCULL_MODE_NONE; a switch between the two
        // windings just changes the face.
        if (bk_CullMode == _sScene::kCULL_MODE_NONE) {
            glEnable(GL_CULL_FACE);
        }
        // Front faces are the clockwise ones.
        glCullFace(mode == _sScene::kCULL_MODE_CCW ? GL_BACK : GL_FRONT);
    }
    bk_CullMode = static_cast<uint8_t>(mode);
}

void _sRender::getCullMode(_sScene::CULL_MODE* mode) {
    *mode = static_cast<_sScene::CULL_MODE>(bk_CullMode);
}

void _sRender::setEnableStencil(bool enable) {
    setCachedCapability(bk_isEnableStencil, GL_STENCIL_TEST, enable);
}

void _sRender::setStencilFail(_sScene::STENCIL_OP_MODE operation) {
    setStencilOperation(bk_stencil_op_fail, operation);
}

void _sRender::setStencilZFail(_sScene::STENCIL_OP_MODE operation) {
    setStencilOperation(bk_stencil_op_zfail, operation);
}

void _sRender::setStencilPass(_sScene::STENCIL_OP_MODE operation) {
    setStencilOperation(bk_stencil_op_pass, operation);
}

void _sRender::setStencilFunc(_sScene::CMP_KIND compare) {
    // Checking the range before caching keeps a bad kind out of bk_stencil_func, which every later
    // stencil reference or mask change uses as an index.
    if (isInTable(zcmp_list, compare) && updateCached(bk_stencil_func, compare)) {
        issueStencilFunction();
    }
}

void _sRender::setStencilRef(int32_t reference) {
    if (updateCached(bk_stencil_ref, reference)) {
        issueStencilFunction();
    }
}

void _sRender::setStencilMask(uint32_t mask) {
    // This mask limits the bits that are compared; setStencilWriteMask() limits the bits that are
    // written, and neither affects the other.
    if (updateCached(bk_stencil_mask, mask)) {
        issueStencilFunction();
    }
}

void _sRender::setStencilWriteMask(uint32_t mask) {
    if (updateCached(bk_stencil_write_mask, mask)) {
        glStencilMask(mask);
    }
}
