/*
 * Creates the off-screen images, wraps them in frame buffers and connects these to the views.
 * `createTargets` works in a fixed order, because the textures need the sizes taken from the
 * window, the frame buffers need the textures, and the views need the frame buffers. `lumToggle`
 * is shared with the tone passes: it says which luminance image is drawn and which is read. The
 * textures and frame buffers belong to `RenderTargets`, while views and `lumMapCurrent` only point
 * to them.
 */
#include "game/render/render_targets.h"

#include "engine/database/texture.h"
#include "engine/render/scene/frame_buffer.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/runtime/system.h"
#include "game/core/views.h"

#include <algorithm>

namespace {

using _sSerial::_sTexture;

constexpr uint8_t kDepth = _sScene::kTEXTURE_FORMAT_D24X8;
constexpr uint8_t kBytes = _sScene::kTEXTURE_FORMAT_RGBA8;
constexpr uint8_t kHalfFloats = _sScene::kTEXTURE_FORMAT_A16B16G16R16F;
constexpr uint8_t kDepthBits = 24;
constexpr uint8_t kShadowDepthBits = 32;

constexpr int32_t kSmallWindowWidth = 640;
constexpr int32_t kBackWidth = 800;
constexpr int32_t kBackHeight = 600;
constexpr int32_t kLayerHeight = 768;

void takeWindowSize() {
    FRONT_MAP_SIZE_X = static_cast<int32_t>(_sSystem::ulWindowSizeX);
    FRONT_MAP_SIZE_Y = static_cast<int32_t>(_sSystem::ulWindowSizeY);
    // Only a window 640 wide gets a 3D frame of its own size. A window of 1360 x 768 gets one of
    // 800 x 600, which the final pass stretches.
    const bool isSmall = FRONT_MAP_SIZE_X == kSmallWindowWidth;
    BACK_MAP_SIZE_X = isSmall ? FRONT_MAP_SIZE_X : kBackWidth;
    BACK_MAP_SIZE_Y = isSmall ? FRONT_MAP_SIZE_Y : kBackHeight;
}

RenderTargets::Texture makeTexture(int32_t width, int32_t height, uint8_t format) {
    RenderTargets::Texture texture = peltrano::create<_sTexture>();
    // The casts limit each side to 65535 texels.
    _sScene::createRenderTexture(texture.get(), static_cast<uint16_t>(width),
                                 static_cast<uint16_t>(height), format);
    return texture;
}

RenderTargets::Texture withFilter(RenderTargets::Texture texture, uint8_t filter) {
    texture->minFilter = texture->magFilter = filter;
    texture->samplerDirty = true;
    return texture;
}

// Size and format come from the colour texture, so the depth texture must be made with the same
// size. The frame buffer is given plain pointers, and the caller keeps both textures.
RenderTargets::FrameBuffer makeFrameBuffer(const RenderTargets::Texture& color,
                                           const RenderTargets::Texture& depth,
                                           uint8_t depthBits = kDepthBits) {
    _sSceneFrameBuffer::Param param{.width = color->width,
                                    .height = color->height,
                                    .colorFormat = color->format,
                                    .depthBits = depthBits,
                                    .useFrameBufferObject = true,
                                    .colorTexture = color.get(),
                                    .depthTexture = depth.get()};
    auto frameBuffer = std::make_unique<_sSceneFrameBuffer>();
    frameBuffer->initialize(&param);
    return frameBuffer;
}

void attach(ViewSlot slot, _sSceneFrameBuffer* target, uint32_t width, uint32_t height) {
    // A view that does not exist is skipped, so the targets can be made without it.
    if (_sSceneManager* view = viewOfSlot(slot)) {
        const _sViewport viewport{0, 0, width, height, width, height};
        view->attachFrameBuffer(target);
        view->setViewport(&viewport);
    }
}

/// Rounding makes this 1359 for a window of 1360 x 768. What is projected into the layer relies on
/// that figure.
int32_t layerWidth() {
    // The layer is 768 high in every window, and its width follows the window's shape: 640 x 480
    // gives a ratio of exactly 0.75 and a width of 1024. Both window sides must be above 0.
    const float heightPerWidth = float(FRONT_MAP_SIZE_Y) / float(FRONT_MAP_SIZE_X);
    return _sMath::toInt(float(kLayerHeight) / heightPerWidth);
}

} // namespace

RenderTargets::RenderTargets() = default;
// Defaulted here, where `_sSceneFrameBuffer` is a complete type, as deleting one through a
// `unique_ptr` requires. It does not call `destroyTargets`; `acpShader` does so through
// `terminate`.
RenderTargets::~RenderTargets() = default;

void RenderTargets::createTargets() {
    takeWindowSize();
    createTextures();
    createFrameBuffers();
    attachToViews();
}

void RenderTargets::createTextures() {
    constexpr uint8_t kLinear = _sTexture::kFilterLinear;
    backDepthMap = makeTexture(BACK_MAP_SIZE_X, BACK_MAP_SIZE_Y, kDepth);
    backColorMap = withFilter(makeTexture(BACK_MAP_SIZE_X, BACK_MAP_SIZE_Y, kHalfFloats), kLinear);
    shadowDepthMap = withFilter(makeTexture(kShadowSize, kShadowSize, kDepth), kLinear);
    // Lookups beyond the edge of the shadow map give the border value instead of repeating the
    // outermost texels.
    shadowDepthMap->wrapU = shadowDepthMap->wrapV = _sTexture::kWrapBorder;
    for (Texture* map : {&glareMapA, &glareMapB, &glareMapC}) {
        *map = withFilter(makeTexture(kGlareSize, kGlareSize, kBytes), kLinear);
    }
    glareDepthMap = makeTexture(kGlareSize, kGlareSize, kDepth);
    // Nearest filtering keeps a lookup within one texel. Linear filtering could mix a square of
    // the luminance image with the unused texels around it.
    for (Texture* map : {&lumMapA, &lumMapB}) {
        *map =
            withFilter(makeTexture(kLumWidth, kLumHeight, kHalfFloats), _sTexture::kFilterNearest);
    }
    lumDepthMap = makeTexture(kLumWidth, kLumHeight, kDepth);
    shadowColorMap = makeTexture(kShadowSize, kShadowSize, kBytes);
}

void RenderTargets::createFrameBuffers() {
    backFrameBuffer = makeFrameBuffer(backColorMap, backDepthMap);
    lumFrameBufferA = makeFrameBuffer(lumMapA, lumDepthMap);
    lumFrameBufferB = makeFrameBuffer(lumMapB, lumDepthMap);
    // All four glare buffers share one depth image, which works because the passes switch depth
    // off. Two of them draw into `glareMapB`, first the bright parts and later the finished blur,
    // so the horizontal blur has to read it in between.
    glareKeepFrameBuffer = makeFrameBuffer(glareMapC, glareDepthMap);
    glareFrameBuffer = makeFrameBuffer(glareMapB, glareDepthMap);
    glareHFrameBuffer = makeFrameBuffer(glareMapA, glareDepthMap);
    glareVFrameBuffer = makeFrameBuffer(glareMapB, glareDepthMap);
    shadowFrameBuffer = makeFrameBuffer(shadowColorMap, shadowDepthMap, kShadowDepthBits);
}

void RenderTargets::attachToViews() {
    attach(kView2D, _sScene::_pPrimaryFrameBuffer, layerWidth(), kLayerHeight);
    if (_sSceneManager* view = viewOfSlot(kViewFrameAdd)) {
        view->attachFrameBuffer(_sScene::_pPrimaryFrameBuffer);
    }
    // These two keep the window's size for projecting points, and get the frame's when drawn. The
    // first has cleared its viewport by then, so that must not be smaller than the frame.
    attach(kViewPrePass, backFrameBuffer.get(), std::max(FRONT_MAP_SIZE_X, BACK_MAP_SIZE_X),
           std::max(FRONT_MAP_SIZE_Y, BACK_MAP_SIZE_Y));
    attach(kViewMain, backFrameBuffer.get(), FRONT_MAP_SIZE_X, FRONT_MAP_SIZE_Y);
    attach(kViewGlareBright, glareFrameBuffer.get(), kGlareSize, kGlareSize);
    // These three lines belong together: with the toggle set, image B is read, so A has to be the
    // one attached.
    lumToggle = true;
    selectLuminance();
    attach(kViewTone, lumFrameBufferA.get(), kLumHeight, kLumHeight);
    attach(kViewShadow, shadowFrameBuffer.get(), kShadowSize, kShadowSize);
    attach(kViewShadowSecond, shadowFrameBuffer.get(), kShadowSize, kShadowSize);
    attach(kViewBlurHorizontal, glareHFrameBuffer.get(), kGlareSize, kGlareSize);
    attach(kViewBlurVertical, glareVFrameBuffer.get(), kGlareSize, kGlareSize);
    attach(kViewGlareKeep, glareKeepFrameBuffer.get(), kGlareSize, kGlareSize);
}

void RenderTargets::selectLuminance() {
    // Gives the image that is not being drawn. It must be called again after each change of
    // `lumToggle`, since the pointer does not follow by itself.
    lumMapCurrent = lumToggle ? lumMapB.get() : lumMapA.get();
}

void RenderTargets::destroyTargets() {
    for (Texture* map :
         {&backDepthMap, &glareDepthMap, &shadowDepthMap, &backColorMap, &shadowColorMap,
          &glareMapA, &glareMapB, &glareMapC, &lumMapA, &lumMapB, &lumDepthMap}) {
        _sScene::destroyRenderTexture(map->get());
        *map = nullptr;
    }
    // This points into one of the luminance maps destroyed above and owns nothing, so it is only
    // cleared.
    lumMapCurrent = nullptr;
    for (FrameBuffer* frameBuffer :
         {&backFrameBuffer, &glareFrameBuffer, &shadowFrameBuffer, &glareHFrameBuffer,
          &glareVFrameBuffer, &glareKeepFrameBuffer, &lumFrameBufferA, &lumFrameBufferB}) {
        frameBuffer->reset();
    }
}
