#pragma once

#include "engine/runtime/picture_fit.h"

#include <cstdint>

/// The game's picture on the window. The game draws its frame, `_sSystem::ulWindowSizeX` by
/// `ulWindowSizeY`, into a frame-buffer object of that size; the last copy of a frame scales it
/// onto the window, whatever the window's size, with its shape kept and black bars round it.
/// Nothing above the runtime asks for the window's size: pointers come to the game already mapped
/// into the picture.
class WindowPicture {
public:
    /// Makes the picture's surface in the window's context, which must be current and have none
    /// yet, and selects it. False, with the window drawn on directly from then on, where the
    /// context offers no frame-buffer objects or the driver cannot complete the surface.
    bool create(bool frameBufferObjects);
    /// Needs the window's context current.
    void destroy();

    /// The frame-buffer object that stands for the window while the window's context is current;
    /// 0 when there is none or another context is current.
    uint32_t frameBufferObject() const;

    /// What the window manager or the display made of the window, in pixels.
    void setWindowSize(uint32_t width, uint32_t height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
    /// Where the picture lies on the window as it is drawn: scaled, or without a frame-buffer
    /// object at its own size in the window's bottom left corner, and cut where the window is
    /// smaller.
    PictureFit fit() const;

    /// The last copy: clears the window to black, scales the picture onto it with linear
    /// filtering, and shows it. The bound frame-buffer object and the state that the copy needs
    /// are as they were afterwards.
    void show() const;

private:
    /// False, with nothing left behind, where the driver cannot complete the surface.
    bool createSurface();
    void copyOntoWindow() const;

    uint32_t object_ = 0;
    uint32_t colorBuffer_ = 0;
    uint32_t depthBuffer_ = 0;
    uint32_t windowWidth_ = 0;
    uint32_t windowHeight_ = 0;
    bool direct_ = false; ///< The game draws on the window itself.
};

/// The one window's picture.
WindowPicture& windowPicture();
