#pragma once

#include <cstdint>

/// A rectangle of a surface in pixels, counted from the surface's top-left corner.
struct _sViewport {
    /// As a target size: whatever size the window has.
    static constexpr uint32_t kWindowSize = 0xFFFFFFFF;

    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t targetWidth = kWindowSize;
    uint32_t targetHeight = kWindowSize;

    /// The lower edge counted from the bottom of the surface, as OpenGL wants it.
    uint32_t yFromBottom() const;
};
