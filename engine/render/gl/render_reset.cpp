/*
 * Puts the renderer and OpenGL into one known starting state. initializeRenderStatus resets
 * blending, polygons, depth, stencil, output and programs in turn, and then forgets the current
 * state, model and display list. The resets write the bk_ copies along with the OpenGL settings,
 * because setters that compare with a copy would skip a needed call if the two differed.
 */
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/shader/shader_manager.h"
#include "engine/runtime/system.h"

// The context may be new, so nothing here trusts the cache.

namespace {

// The cached threshold is an integer while glAlphaFunc takes a fraction, so the default is written
// twice and both have to change together.
constexpr uint32_t kDefaultThreshold = 128;
constexpr float kDefaultAlphaReference = 0.5f;
constexpr uint32_t kAllBits = ~0u;

// Sends the switch even when the cached value already equals the new one.
void resetCapability(bool& cached, GLenum capability, bool enable) {
    cached = enable;
    setGlCapability(capability, enable);
}

void resetBlending() {
    resetCapability(_sRender::bk_isAlphaBlend, GL_BLEND, false);
    _sRender::bk_isBlendModeSeparate = false;
    _sRender::bk_BlendMode = _sRender::bk_BlendModeAlpha = _sScene::kBLEND_MODE_ADD;
    _sRender::bk_BlendSrc = _sRender::bk_BlendSrcAlpha = _sScene::kBLEND_FACTOR_ONE;
    _sRender::bk_BlendDst = _sRender::bk_BlendDstAlpha = _sScene::kBLEND_FACTOR_ZERO;
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ZERO);
    // The blend colour is not reset: its cached value is sent again, so that a new context takes
    // it over.
    const _sVector4d color = _sRender::bk_BlendColor.toVector();
    glBlendColor(color.x, color.y, color.z, color.w);

    resetCapability(_sRender::bk_isPunchThrough, GL_ALPHA_TEST, false);
    _sRender::bk_AlphaCompareKind = _sScene::kCMP_KIND_LESS;
    _sRender::bk_ulThresholdNumber = kDefaultThreshold;
    glAlphaFunc(GL_GREATER, kDefaultAlphaReference);
}

void resetPolygons() {
    glPolygonMode(GL_FRONT, GL_FILL);
    glFrontFace(GL_CW);
    // With clockwise faces in front, culling the back removes the counter-clockwise ones, which is
    // what this cached mode says.
    _sRender::bk_CullMode = _sScene::kCULL_MODE_CCW;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    resetCapability(_sRender::bk_isPolygonOffsetFill, GL_POLYGON_OFFSET_FILL, false);
    _sRender::bk_slDepthBias = 0;
    _sRender::bk_fDepthBiasSlope = 0;
    glPolygonOffset(0, 0);
}

void resetDepth() {
    glClearDepth(1);
    resetCapability(_sRender::bk_isEnableDepthTest, GL_DEPTH_TEST, true);
    // This and GL_LEQUAL below name the same test and have to be changed as a pair.
    _sRender::bk_DepthCompareKind = _sScene::kCMP_KIND_LESSEQUAL;
    glDepthFunc(GL_LEQUAL);
    _sRender::bk_isWriteDepth = true;
    glDepthMask(GL_TRUE);
}

void resetStencil() {
    glClearStencil(0);
    resetCapability(_sRender::bk_isEnableStencil, GL_STENCIL_TEST, false);
    _sRender::bk_stencil_op_fail = _sScene::kSTENCIL_OP_MODE_KEEP;
    _sRender::bk_stencil_op_zfail = _sScene::kSTENCIL_OP_MODE_KEEP;
    _sRender::bk_stencil_op_pass = _sScene::kSTENCIL_OP_MODE_KEEP;
    _sRender::bk_stencil_func = _sScene::kCMP_KIND_ALWAYS;
    _sRender::bk_stencil_ref = 0;
    _sRender::bk_stencil_mask = _sRender::bk_stencil_write_mask = kAllBits;
    // With the flag set, these three calls are left out, while the bk_ values, the clear value and
    // the disabled test are still set.
    if (!_sSystem::hasFlag(_sSystem::kFlagNoStencilDefaults)) {
        glStencilMask(kAllBits);
        glStencilFunc(GL_ALWAYS, 0, kAllBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void resetOutput() {
    glDisable(GL_DITHER);
    resetCapability(_sRender::bk_isFog, GL_FOG, false);
    resetCapability(_sRender::bk_isEnableScissorTest, GL_SCISSOR_TEST, false);
    resetCapability(_sRender::bk_isEnableMultiSample, GL_MULTISAMPLE, true);
    _sRender::setColorMask(true, true, true, true);
    // An x of -1 makes viewportCoversTarget answer false until setViewport has stored a real
    // origin.
    _sRender::bk_viewportX = _sRender::bk_viewportY = -1;
    _sRender::bk_viewportWidth = _sRender::bk_viewportHeight = 0;
    _sRender::bk_pFrameBuffer = nullptr;
}

void resetPrograms() {
    glUseProgramObjectARB(0);
    resetCapability(_sRender::bk_vertexProgram, GL_VERTEX_PROGRAM_ARB, false);
    resetCapability(_sRender::bk_fragmentProgram, GL_FRAGMENT_PROGRAM_ARB, false);
    _sShaderManager::clearShadowingShader();
}

} // namespace

// The frame buffer pointer is cleared too, so a caller in the middle of switching targets has to
// store its target again afterwards, as setRenderTarget does.
void _sRender::initializeRenderStatus() {
    resetBlending();
    resetPolygons();
    resetDepth();
    resetStencil();
    resetOutput();
    resetPrograms();
    bk_textureUnitMask = kAllBits;
    pCurrentState = nullptr;
    pCurrentModel = nullptr;
    pCurrentDisplayList = nullptr;
}
