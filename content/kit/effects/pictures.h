#pragma once

#include "content/kit/image.h"
#include "content/kit/palette.h"
#include "content/kit/typeface.h"

#include <functional>
#include <optional>

namespace kit::fx {

/// The stock pictures. They are white, to be tinted, and fill a square.
enum class Stock {
    Solid,
    Glow,   ///< Bright in the middle, fading to nothing.
    Dot,    ///< A crisp disc.
    Smoke,  ///< A lumpy cloud, lit from above.
    Ring,   ///< Sharp outside and fading inward, like a shock wave.
    Circle, ///< A crisp outline.
    Star,   ///< A twinkle of four rays.
    Bang,   ///< A jagged comic flash.
    Drop,   ///< A bead of liquid.
    Chip,   ///< An angular fragment.
    Leaf,
    Heart,
    Arrow, ///< Points up.
    Band,  ///< Soft at the top and the bottom: for ribbons.
};

Image picture(Stock stock);
/// Four stock pictures in a grid of two by two, counted row by row: cells for a flipbook.
Image atlas(Stock a, Stock b, Stock c, Stock d);

/// How far a point lies outside a shape; negative inside. The picture's centre is the origin, y
/// points up, and the unit is a pixel.
using Outline = std::function<float(const Vec2& point)>;

/// Colours for a flat shape.
struct Finish {
    Color top = Color::white;
    std::optional<Color> bottom; ///< Of a gradient; else the same as `top`.
    Color rim = kInk;
    float rimWidth = 0; ///< Pixels, inside the outline.
};

/// A shape with smooth edges.
Image paint(int width, int height, const Outline& outline, const Finish& finish = {});
/// A rounded rectangle that fills the picture.
Image roundedBox(int width, int height, float radius, const Finish& finish = {});
/// A word with a transparent margin.
Image lettering(std::u16string_view text, const Typeface::Style& style, Color color = Color::white);

Outline boxOutline(const Vec2& size, float radius = 0);
/// Through the corners, in either direction.
Outline polygonOutline(std::vector<Vec2> corners);
/// With a point at the top.
Outline starOutline(int points, float outerRadius, float innerRadius);
Outline heartOutline(float width);

} // namespace kit::fx
