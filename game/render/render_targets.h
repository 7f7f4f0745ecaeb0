#pragma once

#include "foundation/object/object.h"

#include <cstdint>
#include <memory>

class _sSceneFrameBuffer;

namespace _sSerial {
class _sTexture;
}

// The sizes of the off-screen 3D frame and of the window, in pixels.
inline int32_t BACK_MAP_SIZE_X = 800;
inline int32_t BACK_MAP_SIZE_Y = 600;
inline int32_t FRONT_MAP_SIZE_X = 1360;
inline int32_t FRONT_MAP_SIZE_Y = 768;

/// The game's off-screen images, and the frame buffers through which the views draw on them.
class RenderTargets {
public:
    using Texture = peltrano::Ref<_sSerial::_sTexture>;
    using FrameBuffer = std::unique_ptr<_sSceneFrameBuffer>;

    static constexpr uint16_t kShadowSize = 1024;
    static constexpr uint16_t kGlareSize = 128;
    static constexpr uint16_t kLumWidth = 84;
    static constexpr uint16_t kLumHeight = 64;

    /// Makes the luminance image that `lumToggle` names the current one.
    void selectLuminance();

    Texture backDepthMap, glareDepthMap, shadowDepthMap;
    Texture backColorMap; ///< The 3D frame, in half floats.
    Texture glareMapA, glareMapB, glareMapC;
    Texture shadowColorMap;

    /// Set while image A is the one to draw on and B the finished one.
    bool lumToggle = true;
    Texture lumMapA, lumMapB, lumDepthMap;
    _sSerial::_sTexture* lumMapCurrent = nullptr;

    FrameBuffer backFrameBuffer, glareFrameBuffer, shadowFrameBuffer;
    FrameBuffer glareHFrameBuffer, glareVFrameBuffer, glareKeepFrameBuffer;
    FrameBuffer lumFrameBufferA, lumFrameBufferB;

protected:
    RenderTargets();
    ~RenderTargets();

    /// Makes everything, for the window's size, and gives each view its target and viewport.
    void createTargets();
    void destroyTargets();

private:
    void createTextures();
    void createFrameBuffers();
    void attachToViews();
};
