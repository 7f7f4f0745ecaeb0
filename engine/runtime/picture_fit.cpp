/*
 * Fits the game's picture into a window and maps window points back onto the picture. Both
 * directions work from the same rectangle, so a PictureFit has to be computed anew when either
 * size changes.
 */
#include "engine/runtime/picture_fit.h"

#include <algorithm>

PictureFit fitPicture(uint32_t pictureWidth, uint32_t pictureHeight, uint32_t windowWidth,
                      uint32_t windowHeight) {
    PictureFit fit{.pictureWidth = pictureWidth, .pictureHeight = pictureHeight};
    // Both sizes are divisors below; the fit keeps width and height 0, which toPicture checks for.
    if (pictureWidth == 0 || pictureHeight == 0) {
        return fit;
    }
    // Cross-multiplied in 64 bits: the window is relatively wider than the picture.
    const uint64_t across = uint64_t(windowWidth) * pictureHeight;
    const uint64_t down = uint64_t(windowHeight) * pictureWidth;
    // A 1360x768 picture in a 1920x1200 window has across 1474560 and down 1632000, so the width
    // binds: 1920x1084, with top at 58.
    if (across >= down) {
        fit.height = int32_t(windowHeight);
        fit.width = int32_t(down / pictureHeight);
    } else {
        fit.width = int32_t(windowWidth);
        fit.height = int32_t(across / pictureWidth);
    }
    fit.left = (int32_t(windowWidth) - fit.width) / 2;
    fit.top = (int32_t(windowHeight) - fit.height) / 2;
    return fit;
}

PicturePoint PictureFit::toPicture(double windowX, double windowY) const {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const double x = (windowX - left) * pictureWidth / width;
    const double y = (windowY - top) * pictureHeight / height;
    // The last pixel is the limit: x ends at 1359 for a width of 1360.
    return {.x = float(std::clamp(x, 0.0, double(pictureWidth - 1))),
            .y = float(std::clamp(y, 0.0, double(pictureHeight - 1)))};
}
