/*
 * Turns text into pictures: `headline` colours a rendered line for stamping later, and `write`
 * places one on a painter by its baseline.
 */
#include "content/data/front/lettering.h"

namespace front {

kit::Image headline(std::u16string_view text, int size, _sColor8 top, _sColor8 bottom) {
    const kit::Typeface face({.face = kit::Typeface::Face::Heavy,
                              .size = size,
                              .outline = size / 22.0f + 1,
                              .slant = 0.2f,
                              .stretch = 1.1f});
    const kit::Image white = face.render(text).image;
    return kit::Image::generate(white.width, white.height, [&](int x, int y) {
        // The gradient spans the whole picture's height, rim included.
        const _sColor8 fill = mix(top, bottom, static_cast<float>(y) / white.height);
        const _sColor8 pixel = white.at(x, y);
        // The red level serves as a mask: 0 gives the black rim, 1 the full gradient colour.
        return mix(_sColor8::black, fill, _sColor8::toLevel(pixel.r)).withAlpha(pixel.a);
    });
}

void write(Painter& painter, const kit::Typeface& face, std::u16string_view text, Point pen,
           _sColor8 color, Align align) {
    const kit::GlyphImage line = face.render(text, color);
    const Point half(line.image.width / 2.0f, line.image.height / 2.0f);
    // The stamp wants a centre, so the left edge is found first and half the width added back.
    const float left = align == Align::Centre ? pen.x - half.x : pen.x + line.left;
    painter.stamp(line.image, {left + half.x, pen.y - line.top + half.y});
}

} // namespace front
