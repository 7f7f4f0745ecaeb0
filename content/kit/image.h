#pragma once

#include "engine/math/color.h"

#include <vector>

namespace kit {

/// A picture in memory, row by row. Row 0 is at texture coordinate v = 0.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<_sColor8> pixels;

    Image() = default;
    Image(int width, int height, _sColor8 fill = _sColor8::zero)
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    /// The image whose pixel (x, y) is `paint(x, y)`.
    template <class Paint>
    static Image generate(int width, int height, Paint paint) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.at(x, y) = paint(x, y);
            }
        }
        return image;
    }

    _sColor8& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const _sColor8& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The next mip level. Colours are weighted by alpha, so that unseen ones do not bleed in.
    Image halved() const;
};

} // namespace kit
