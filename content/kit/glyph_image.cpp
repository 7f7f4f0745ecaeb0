/*
 * Places glyph images relative to a pen on the baseline, with y pointing up while image rows run
 * down. `at` translates between the two, and layering reads both glyphs through it, so they need
 * not share a size or position.
 */
#include "content/kit/glyph_image.h"

#include <algorithm>

namespace kit {
namespace {

_sColor8 over(_sColor8 front, _sColor8 back) {
    // Weights are in units of 1/255 of an alpha step: a front alpha of 128 over an opaque back
    // gives 32640 + 32385 = 65025, which is 255 again after the division.
    const int frontWeight = front.a * 255;
    const int backWeight = back.a * (255 - front.a);
    const int total = frontWeight + backWeight;
    if (total == 0) {
        return back;
    }
    const auto mix = [&](int a, int b) {
        return uint8_t((a * frontWeight + b * backWeight) / total);
    };
    return {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), uint8_t(total / 255)};
}

} // namespace

_sColor8 GlyphImage::at(int x, int y) const {
    const int column = x - left;
    const int row = top - 1 - y;
    const bool inside = column >= 0 && column < image.width && row >= 0 && row < image.height;
    return inside ? image.at(column, row) : _sColor8::zero;
}

GlyphImage GlyphImage::moved(int x, int y) const {
    return {image, left + x, top + y, advance};
}

GlyphImage GlyphImage::centred(int newAdvance) const {
    // An advance of 20 and a width of 11 leave 4 on the left and 5 on the right. A wider image
    // gets a negative left.
    return {image, (newAdvance - image.width) / 2, top, newAdvance};
}

GlyphImage GlyphImage::under(const GlyphImage& front) const {
    // A blank image has no extent worth joining, so the other is taken as it is, still with this
    // glyph's advance.
    if (image.pixels.empty() || front.image.pixels.empty()) {
        const GlyphImage& visible = image.pixels.empty() ? front : *this;
        return {visible.image, visible.left, visible.top, advance};
    }
    GlyphImage both{{}, std::min(left, front.left), std::max(top, front.top), advance};
    const int right = std::max(left + image.width, front.left + front.image.width);
    const int bottom = std::min(top - image.height, front.top - front.image.height);
    both.image = Image::generate(right - both.left, both.top - bottom, [&](int column, int row) {
        const int x = both.left + column;
        const int y = both.top - 1 - row;
        return over(front.at(x, y), at(x, y));
    });
    return both;
}

} // namespace kit
