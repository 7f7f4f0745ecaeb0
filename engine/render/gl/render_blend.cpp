/*
 * Sets blending and the alpha test through the cached state. Public setters check their arguments
 * against the conversion tables, then shared helpers compare with the cache, store the new values
 * and call OpenGL only on a change. Colour and alpha share one path: the plain blend setter passes
 * the same values for both, while the separate one passes two sets. The modes are cached apart
 * from the switches that enable blending and the alpha test, so they can be set while those are
 * off.
 */
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/render.h"
#include "engine/render/gl/state_cache.h"

namespace {

/// By CMP_KIND. OpenGL has the alpha on the left of the comparison, the engine on the right.
constexpr uint32_t kAlphaFunctions[] = {GL_NEVER,   GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL,
                                        GL_GREATER, GL_GEQUAL, GL_LESS,  GL_LEQUAL,
                                        GL_GREATER, GL_GEQUAL, GL_LESS,  GL_LEQUAL};

// All three values become table indices later, so one bad value rejects the whole combination.
bool isBlendMode(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src, _sScene::BLEND_FACTOR dst) {
    return isInTable(_sRender::bope_list, mode) && isInTable(_sRender::bfct_list, src) &&
           isInTable(_sRender::bfct_list, dst);
}

// Expects modes already checked by isBlendMode(), since it indexes the table without a test of its
// own.
void setEquations(_sScene::BLEND_MODE color, _sScene::BLEND_MODE alpha) {
    if (color == _sRender::bk_BlendMode && alpha == _sRender::bk_BlendModeAlpha) {
        return;
    }
    _sRender::bk_BlendMode = color;
    _sRender::bk_BlendModeAlpha = alpha;
    // Without the separate call, the colour equation serves alpha too, though the cache still
    // records the alpha mode that was asked for.
    if (color != alpha && zn::g_glh_helper.has_blend_equation_separate) {
        glBlendEquationSeparate(_sRender::bope_list[color], _sRender::bope_list[alpha]);
    } else {
        glBlendEquation(_sRender::bope_list[color]);
    }
}

void setFactors(_sScene::BLEND_FACTOR src, _sScene::BLEND_FACTOR dst,
                _sScene::BLEND_FACTOR srcAlpha, _sScene::BLEND_FACTOR dstAlpha) {
    if (src == _sRender::bk_BlendSrc && dst == _sRender::bk_BlendDst &&
        srcAlpha == _sRender::bk_BlendSrcAlpha && dstAlpha == _sRender::bk_BlendDstAlpha) {
        return;
    }
    _sRender::bk_BlendSrc = src;
    _sRender::bk_BlendDst = dst;
    _sRender::bk_BlendSrcAlpha = srcAlpha;
    _sRender::bk_BlendDstAlpha = dstAlpha;
    const auto& factors = _sRender::bfct_list;
    // The separate call is needed only when alpha differs from colour in at least one factor.
    // Without support for it, the colour factors apply to both.
    if ((src != srcAlpha || dst != dstAlpha) && zn::g_glh_helper.has_blend_func_separate) {
        glBlendFuncSeparate(factors[src], factors[dst], factors[srcAlpha], factors[dstAlpha]);
    } else {
        glBlendFunc(factors[src], factors[dst]);
    }
}

// Sends comparison and threshold together, because OpenGL sets them in one call; both must be in
// the cache first. Threshold 128 with kCMP_KIND_LESS becomes GL_GREATER against 128 / 255, about
// 0.502.
void issueAlphaFunction() {
    glAlphaFunc(kAlphaFunctions[_sRender::bk_AlphaCompareKind],
                static_cast<float>(_sRender::bk_ulThresholdNumber) / 255);
}

} // namespace

void _sRender::setEnableAlphaBlend(bool enable) {
    setCachedCapability(bk_isAlphaBlend, GL_BLEND, enable);
}

void _sRender::setBlendMode(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                            _sScene::BLEND_FACTOR dst) {
    if (bk_isBlendModeSeparate && zn::g_glh_helper.has_blend_equation_separate) {
        // Passing the cached alpha settings back in changes colour only and leaves alpha as it
        // was.
        setBlendModeSeparate(mode, src, dst, bk_BlendModeAlpha, bk_BlendSrcAlpha, bk_BlendDstAlpha);
    } else if (isBlendMode(mode, src, dst)) {
        setEquations(mode, mode);
        setFactors(src, dst, src, dst);
    }
}

void _sRender::getBlendMode(_sScene::BLEND_MODE* mode, _sScene::BLEND_FACTOR* src,
                            _sScene::BLEND_FACTOR* dst) {
    *mode = bk_BlendMode;
    *src = bk_BlendSrc;
    *dst = bk_BlendDst;
}

void _sRender::setBlendModeSeparate(_sScene::BLEND_MODE mode, _sScene::BLEND_FACTOR src,
                                    _sScene::BLEND_FACTOR dst, _sScene::BLEND_MODE modeAlpha,
                                    _sScene::BLEND_FACTOR srcAlpha,
                                    _sScene::BLEND_FACTOR dstAlpha) {
    // Both sets are checked before either is applied, so a bad alpha factor cannot leave a new
    // equation beside old factors.
    if (bk_isBlendModeSeparate && isBlendMode(mode, src, dst) &&
        isBlendMode(modeAlpha, srcAlpha, dstAlpha)) {
        setEquations(mode, modeAlpha);
        setFactors(src, dst, srcAlpha, dstAlpha);
    }
}

void _sRender::getBlendModeSeparate(_sScene::BLEND_MODE* mode, _sScene::BLEND_FACTOR* src,
                                    _sScene::BLEND_FACTOR* dst, _sScene::BLEND_MODE* modeAlpha,
                                    _sScene::BLEND_FACTOR* srcAlpha,
                                    _sScene::BLEND_FACTOR* dstAlpha) {
    getBlendMode(mode, src, dst);
    *modeAlpha = bk_BlendModeAlpha;
    *srcAlpha = bk_BlendSrcAlpha;
    *dstAlpha = bk_BlendDstAlpha;
}

void _sRender::setBlendColor(const _sColor8& color) {
    if (updateCached(bk_BlendColor, color)) {
        const _sVector4d levels = color.toVector();
        glBlendColor(levels.x, levels.y, levels.z, levels.w);
    }
}

void _sRender::setEnablePunchThrough(bool enable, uint32_t threshold) {
    setCachedCapability(bk_isPunchThrough, GL_ALPHA_TEST, enable);
    // A changed threshold also puts the comparison back to the usual one, replacing a kind chosen
    // through setAlphaTestFunc(). This happens even when enable is false.
    if (updateCached(bk_ulThresholdNumber, threshold)) {
        bk_AlphaCompareKind = _sScene::kCMP_KIND_LESS;
        issueAlphaFunction();
    }
}

void _sRender::getEnablePunchThrough(bool* enable, uint32_t* threshold) {
    *enable = bk_isPunchThrough;
    *threshold = bk_ulThresholdNumber;
}

void _sRender::setAlphaTestRef(uint32_t threshold) {
    if (updateCached(bk_ulThresholdNumber, threshold)) {
        issueAlphaFunction();
    }
}

void _sRender::setAlphaTestFunc(_sScene::CMP_KIND kind) {
    // The range check must come first: updateCached() would otherwise store a bad kind, which
    // issueAlphaFunction() would then use as an index.
    if (isInTable(kAlphaFunctions, kind) && updateCached(bk_AlphaCompareKind, kind)) {
        issueAlphaFunction();
    }
}
