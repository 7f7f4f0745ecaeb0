#pragma once

#include <cstdint>

/// A point of the game's picture, in its pixels from the top-left corner.
struct PicturePoint {
    float x = 0;
    float y = 0;
};

/// Where the game's picture lies in a window: as large as the window allows with its shape kept,
/// centred, and bars on the two sides that are left over. All in pixels from the window's top-left
/// corner.
struct PictureFit {
    uint32_t pictureWidth = 0;
    uint32_t pictureHeight = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0; ///< Of the picture as shown; 0 in a window that has no room.
    int32_t height = 0;

    /// The picture's point under a window's point. A point over a bar, or outside the window, goes
    /// to the nearest point of the picture's edge.
    PicturePoint toPicture(double windowX, double windowY) const;
};

/// The side that binds is filled exactly; the other is rounded down, so that the picture is never
/// wider or taller than the window.
PictureFit fitPicture(uint32_t pictureWidth, uint32_t pictureHeight, uint32_t windowWidth,
                      uint32_t windowHeight);
