/*
 * Draws the full-screen quads that turn the 3D frame into the picture. The tone passes shrink
 * `backColorMap` to one adapted brightness texel in a luminance image. The glare passes copy the
 * old glare from B to C, pick the bright parts of the frame into B, blur them into A and back into
 * B, and blend C over that. `procDrawFF` then joins frame, glare and brightness in the window.
 * Since the images are reused, the passes depend on this order.
 */
#include "game/render/post_passes.h"

#include "engine/database/texture.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/render.h"
#include "engine/render/scene/attribute.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/shader/shader_manager.h"
#include "game/core/debug_context.h"
#include "game/core/draw_util.h"
#include "game/core/views.h"
#include "game/render/post_effects.h"
#include "game/render/shader_handles.h"

namespace {

// Kept as floats so that the divisions below are not done in integers.
constexpr float kLumWidth = acpShader::kLumWidth;
constexpr float kLumHeight = acpShader::kLumHeight;
constexpr _sVector4d kLumTexelSize{1 / kLumWidth, 1 / kLumHeight, 0, 0};

/// The whole luminance image is cleared while `ToneInitFlag` is above this: once for each image.
constexpr int32_t kToneClearedAt = kToneStartUpFrames - 2;

/// Texture coordinates; by default those of a whole texture.
struct Area {
    float uMin = 0, uMax = 1, vMin = 0, vMax = 1;
};

/// A square of the luminance image, in texels from its lower left corner.
struct Block {
    uint32_t x, y, size;

    constexpr Area area() const {
        return {float(x) / kLumWidth, float(x + size) / kLumWidth, float(y) / kLumHeight,
                float(y + size) / kLumHeight};
    }
    void select() const { _sRender::setViewport(x, y, size, size); }
};

// Each square has a quarter of the side of the one before it: 64, 16, 4, and then the single texel
// of `kAdapted`. None overlap, and unused texels lie between them. The luminance image must be at
// least 82 texels wide (66 + 16) and 64 high to hold them.
constexpr Block kLevels[] = {{0, 0, 64}, {66, 0, 16}, {66, 20, 4}};
constexpr Block kAdapted{66, 28, 1};
// The half moves the coordinate from the texel's edge to its centre, so that the lookup cannot
// fall on a neighbour.
constexpr float kAdaptedU = (kAdapted.x + 0.5f) / kLumWidth;
constexpr float kAdaptedV = (kAdapted.y + 0.5f) / kLumHeight;

/// The state in which a pass draws its quads, for the length of a scope.
class Pass {
public:
    // The view must exist, as it is dereferenced here. A pass has to give this object a name: an
    // unnamed temporary would restore the state before the first quad is drawn.
    explicit Pass(ViewSlot slot) : view_(*viewOfSlot(slot)) {
        _sScene::initializeDirectRender();
        enableDepth(false);
    }
    ~Pass() {
        enableDepth(true);
        _sShaderManager::clearShadowingShader();
        _sScene::terminateDirectRender();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    // Switches the test and the writing together, so that quads neither obey nor change a depth
    // image that several targets share.
    void enableDepth(bool on) {
        view_.enableDepthBuffer(on);
        _sRender::setEnableWriteDepth(on);
    }

    _sSceneManager& view_;
};

/// Fills the viewport.
void drawQuad(Area a = {}) {
    // The strip runs top left, bottom left, top right, bottom right. The top takes `vMax`, since
    // texture coordinates grow upwards from the lower left corner.
    const _sPolyVertexPT vertList[] = {{{-1, 1, 0}, {a.uMin, a.vMax}},
                                       {{-1, -1, 0}, {a.uMin, a.vMin}},
                                       {{1, 1, 0}, {a.uMax, a.vMax}},
                                       {{1, -1, 0}, {a.uMax, a.vMin}}};
    _sRender::drawVerticesUP(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, std::size(vertList), vertList,
                             _sPolyVertexPT::kElements);
}

/// The same with two sets of coordinates, of which the first covers a whole texture.
void drawQuadT2(Area b = {}) {
    const _sPolyVertexPT2 vertListT2[] = {{{-1, 1, 0}, {0, 1}, {b.uMin, b.vMax}},
                                          {{-1, -1, 0}, {0, 0}, {b.uMin, b.vMin}},
                                          {{1, 1, 0}, {1, 1}, {b.uMax, b.vMax}},
                                          {{1, -1, 0}, {1, 0}, {b.uMax, b.vMin}}};
    drawVerticesUP_GLDX(_sScene::kPRIMITIVE_TYPE_TRIANGLE_STRIP, std::size(vertListT2), vertListT2,
                        _sAttribute::kVERTEX_POSITION | _sAttribute::kVERTEX_UV0 |
                            _sAttribute::kVERTEX_UV1);
}

void setConstant(size_t entry, const _sVector4d& value) {
    g_pShader->constParams[entry].set(value);
}

void fill(float level) {
    if (bindShader(g_pShaderTexClear)) {
        setConstant(acpShader::kClearColor, {level, level, level, 1});
        drawQuad();
    }
}

void measureFrame() {
    kLevels[0].select();
    _sRender::set2DScreenMatrix();
    _sRender::loadTexture(0, g_pShader->backColorMap.get());
    if (bindShader(g_pShaderToneInitial)) {
        setConstant(acpShader::kToneInitialSize,
                    {1 / float(BACK_MAP_SIZE_X), 1 / float(BACK_MAP_SIZE_Y), 0, 0});
        drawQuad();
    }
}

// Reads `lumMapCurrent`, which is the other image than the one being drawn. A change in the scene
// thus climbs one level a frame: measured in frame 1, it reaches the 16-texel square in frame 2,
// the 4-texel square in frame 3 and the adapted texel in frame 4.
void reduce(const Block& from, const Block& to) {
    to.select();
    _sRender::set2DScreenMatrix();
    _sRender::loadTexture(0, g_pShader->lumMapCurrent);
    if (bindShader(g_pShaderToneIterative)) {
        setConstant(acpShader::kToneIterativeSize, kLumTexelSize);
        drawQuad(from.area());
    }
}

// Loads no texture, but relies on `reduce` having left `lumMapCurrent` in unit 0, so it must come
// after it. During start-up it writes the key itself, which gives the first real adaptation a
// defined value to start from.
void adapt() {
    kAdapted.select();
    if (ToneInitFlag > 0) {
        --ToneInitFlag;
        fill(g_pShader->toneKey);
    } else if (bindShader(g_pShaderToneFinal)) {
        setConstant(acpShader::kToneFinalSize, kLumTexelSize);
        setConstant(acpShader::kToneFinalAdaptation,
                    {kAdaptedU, kAdaptedV, g_pShader->toneKey, g_pShader->toneRate});
        drawQuad(kLevels[2].area());
    }
}

/// Of the taps at distances 1, 3 ... 15. With their mirror images they add up to 1.
std::array<_sVector4d, 2> blurWeights(float sigma) {
    std::array<_sVector4d, 2> weights;
    float sum = 0;
    for (int i = 0; i < 8; ++i) {
        // For a sigma of 9 the raw weights fall from 0.994 at distance 1 to 0.249 at distance 15.
        // The sum counts each twice, for its mirror image, and comes to 10.44, so the final
        // weights run from 0.095 to 0.024. Sigma must not be 0, which would make the sum 0.
        const float weight = std::exp(-_sMath::square(float(2 * i + 1)) * 0.5f / (sigma * sigma));
        weights[i / 4][i % 4] = weight;
        sum += 2 * weight;
    }
    return {weights[0] / sum, weights[1] / sum};
}

/// Distances count in pixels of half the window, whatever size the glare images have.
void blur(const acpShader::Texture& source, const _sShader* shader, size_t firstConstant,
          const _sVector4d& axis) {
    constexpr float kReach = 16;
    _sRender::loadTexture(0, source.get());
    if (!bindShader(shader)) {
        return;
    }
    const _sVector4d step{1 / (float(FRONT_MAP_SIZE_X) * 0.5f),
                          1 / (float(FRONT_MAP_SIZE_Y) * 0.5f), 0, 0};
    const auto weights = blurWeights(g_pShader->glareSigma);
    size_t entry = firstConstant;
    // The four values go into consecutive constants, so the entries from `firstConstant` on must
    // keep this order. In a window 1280 wide, the horizontal step is 1/640 and its reach 16/640,
    // or 0.025.
    for (const _sVector4d& value : {step, multiply(step, axis) * kReach, weights[0], weights[1]}) {
        setConstant(entry++, value);
    }
    drawQuad();
}

} // namespace

void procGenShadowMapStart(void*) {
    // Only depth is wanted from the shadow view. The mask stays off until `procGenShadowMapEnd`,
    // without which later views would draw no colour either.
    _sRender::setColorMask(false, false, false, false);
}

void procGenShadowMapEnd(void*) {
    _sRender::setColorMask(true, true, true, true);
}

void procSetViewport(void*) {
    _sRender::setViewport(0, 0, BACK_MAP_SIZE_X, BACK_MAP_SIZE_Y);
}

void procSetViewportSprite(void*) {
    _sRender::setViewport(0, 0, FRONT_MAP_SIZE_X, FRONT_MAP_SIZE_Y);
}

void procDrawToneAll(void*) {
    const Pass pass(kViewTone);
    if (ToneInitFlag > kToneClearedAt) {
        _sRender::setViewport(0, 0, acpShader::kLumWidth, acpShader::kLumHeight);
        _sRender::set2DScreenMatrix();
        // The squares start with the logarithm of the key, while `adapt` writes the key itself.
        // For 0.24 that is about -1.43, a negative number that the half-float format can hold.
        fill(std::log(g_pShader->toneKey));
    }
    measureFrame();
    reduce(kLevels[0], kLevels[1]);
    reduce(kLevels[1], kLevels[2]);
    adapt();

    // Flipping makes the image just drawn the current one for the glare and the final pass. In a
    // pause the flip is left out, so they go on reading the old image and the exposure stands
    // still.
    if (!isPictureFrozen()) {
        g_pShader->lumToggle = !g_pShader->lumToggle;
    }
    g_pShader->selectLuminance();
}

void procDrawGlare0(void*) {
    const Pass pass(kViewGlareKeep);
    _sRender::loadTexture(0, g_pShader->glareMapB.get());
    // Must run before `procDrawGlare`, which draws over `glareMapB`.
    if (!GlareInitFlag) {
        GlareInitFlag = true;
        fill(0);
    } else if (bindShader(g_pShaderTexCopy)) {
        drawQuad();
    }
}

void procDrawGlare(void*) {
    const Pass pass(kViewGlareBright);
    _sRender::loadTexture(0, g_pShader->backColorMap.get());
    _sRender::loadTexture(1, g_pShader->lumMapCurrent);
    if (bindShader(g_pShaderGlare)) {
        setConstant(acpShader::kGlareA, {g_pShader->glareScale, g_pShader->toneKey});
        setConstant(acpShader::kGlareB, {g_pShader->glareBias, g_pShader->toneRate});
        // The second coordinates span just the adapted texel, so each pixel of the quad looks up
        // the same brightness.
        drawQuadT2(kAdapted.area());
    }
}

void procDrawGBH(void*) {
    const Pass pass(kViewBlurHorizontal);
    blur(g_pShader->glareMapB, g_pShaderBlurH, acpShader::kBlurHorizontal, _sVector4d::unitPX);
}

void procDrawGBV(void*) {
    const Pass pass(kViewBlurVertical);
    blur(g_pShader->glareMapA, g_pShaderBlurV, acpShader::kBlurVertical, _sVector4d::unitPY);

    // `glareMapB` is the target here and cannot be read as well, which is why the old glare was
    // copied to `glareMapC` beforehand.
    _sRender::loadTexture(0, g_pShader->glareMapC.get());
    _sRender::setEnableAlphaBlend(true);
    _sRender::getShaderConstant().opacity = g_pShader->glarePersistence;
    if (bindShader(g_pShaderTexCopy)) {
        drawQuad();
    }
}

void procDrawFF(void*) {
    const Pass pass(kViewFrameAdd);
    _sRender::loadTexture(0, g_pShader->backColorMap.get());
    if (g_ctxDebug.glare) {
        _sRender::loadTexture(1, g_pShader->glareMapB.get());
    } else {
        // A program samples a unit even while it is off, so it must hold nothing, which is black.
        _sRender::loadTexture(1, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    _sRender::loadTexture(2, g_pShader->lumMapCurrent);
    if (bindShader(g_pShaderAddFrame)) {
        const float key = g_pShader->toneKey;
        // The last two numbers tell the shader where the adapted texel lies, as the quad's
        // coordinates cover the whole image.
        setConstant(acpShader::kFrameAddToneKey, {key, key, kAdaptedU, kAdaptedV});
        drawQuadT2();
    }
}
