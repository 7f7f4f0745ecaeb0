#pragma once

#include "engine/render/scene/scene.h"

#include <cstdint>
#include <memory>

struct _XDisplay;
struct __GLXcontextRec;

struct _sSceneFrameBufferDef {
    struct _sSceneFrameBufferParam {
        uint32_t width = 0;
        uint32_t height = 0;
        /// 0 for no multisampling.
        int32_t samples = 0;
        /// A `_sScene::TEXTURE_FORMAT`.
        uint32_t colorFormat = 0;
        uint8_t depthBits = 0;
        uint8_t stencilBits = 0;
        /// Draw straight into the two textures, where a frame-buffer object can be had.
        bool useFrameBufferObject = false;
        _sSerial::_sTexture* colorTexture = nullptr;
        _sSerial::_sTexture* depthTexture = nullptr;
    };
};

/// A surface to draw on: a frame-buffer object, a pixel buffer with a context of its own, or (the
/// first one made, before any context exists) the window.
class _sSceneFrameBuffer {
public:
    using Param = _sSceneFrameBufferDef::_sSceneFrameBufferParam;

    /// A GLX drawable and the context that draws on it.
    struct PBuffer {
        /// An XID, which Xlib defines as this type.
        unsigned long drawable = 0;
        /// Null for the window.
        _XDisplay* display = nullptr;
        __GLXcontextRec* context = nullptr;
        uint32_t width = 0;
        uint32_t height = 0;

        bool isCurrent() const;
        /// True when it was current already or now is.
        bool makeCurrent() const;
    };

    _sSceneFrameBuffer() = default;
    _sSceneFrameBuffer(const _sSceneFrameBuffer&) = delete;
    _sSceneFrameBuffer& operator=(const _sSceneFrameBuffer&) = delete;
    ~_sSceneFrameBuffer() { terminate(); }

    /// Makes a frame-buffer object when that is asked for and possible, else a pixel buffer, and
    /// corrects `param` to what was made. Ends the process with status -1 when the display has no
    /// pixel-buffer configuration that would do, saying on standard error what was asked for.
    bool initialize(Param* param);
    void terminate();

    bool createFrameBuffer(Param* param);
    bool createPBuffer(Param* param);
    void destroyFrameBuffer();
    void destroyPBuffer();

    /// Copies a rectangle of this surface into `texture`. Both y values count from the top.
    void copyFrameToTexture(_sSerial::_sTexture* texture, uint32_t dstX, uint32_t dstY,
                            uint32_t srcX, uint32_t srcY, uint32_t width, uint32_t height,
                            bool renderTexturesOnly);

    const Param& getParam() const { return param_; }
    uint32_t getWidth() const { return param_.width; }
    uint32_t getHeight() const { return param_.height; }
    bool usesFrameBufferObject() const { return param_.useFrameBufferObject; }
    /// The OpenGL name; 0 for none. It draws into textures only, never into render buffers.
    uint32_t getFrameBufferObject() const { return object_; }
    /// Null for a frame-buffer object.
    const PBuffer* getPBuffer() const { return pbuffer_.get(); }

private:
    Param param_;
    uint32_t object_ = 0;
    std::unique_ptr<PBuffer> pbuffer_;
};

/// True when the bound frame-buffer object is complete.
bool checkFrameBufferStatus();
