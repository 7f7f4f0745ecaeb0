#pragma once

#include "content/kit/image.h"
#include "engine/math/vector.h"

#include <vector>

namespace front {

using Point = _sVector2d;

/// Paints flat shapes with smooth edges over an image. Units are pixels, y downward.
class Painter {
public:
    Painter(int width, int height) : image(width, height) {}

    /// Fills the whole image with colours spread evenly from its top to its bottom.
    void gradient(const std::vector<_sColor8>& stops);

    void polygon(const std::vector<Point>& corners, _sColor8 color);
    void ellipse(Point centre, Point radii, _sColor8 color, float radians = 0);
    void disc(Point centre, float radius, _sColor8 color) {
        ellipse(centre, {radius, radius}, color);
    }

    /// A line through the joints whose width runs from `firstWidth` to `lastWidth`.
    void stroke(const std::vector<Point>& joints, float firstWidth, float lastWidth,
                _sColor8 color);

    /// Lays a picture over the image.
    void stamp(const kit::Image& picture, Point centre);

    kit::Image image;

private:
    void blend(int x, int y, _sColor8 color, float coverage);
};

/// The point at that distance from `origin`, in a direction measured clockwise from the right.
Point polar(Point origin, float radians, float distance);

_sColor8 mix(_sColor8 from, _sColor8 to, float t);

/// An opaque colour given as 0xRRGGBB.
constexpr _sColor8 rgb(uint32_t color) {
    return _sColor8(0xFF000000 | color);
}

} // namespace front
