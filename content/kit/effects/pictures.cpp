/*
 * Computes small pictures pixel by pixel. Soft pictures go through `haze`, which turns a density
 * into the alpha of white; crisp ones go through `paint`, which turns a signed distance into
 * coverage. The outline builders return closures that `paint` calls once per pixel, so they own
 * copies of their shape's data. `picture` chooses among these routes, and `atlas` joins four of
 * its results.
 */
#include "content/kit/effects/pictures.h"

#include <algorithm>

namespace kit::fx {
namespace {

constexpr int kSide = 64;
/// Leaves a stock picture's edge transparent, in its smaller mip levels too.
constexpr float kRadius = 30;

// Measures from the middle of a pixel and flips y, as rows count downwards. In a 64 by 64 picture,
// pixel (0, 0) gives (-31.5, 31.5).
Vec2 fromCentre(int x, int y, int width, int height) {
    return {float(x) + 0.5f - float(width) / 2, float(height) / 2 - float(y) - 0.5f};
}

Vec2 polar(float turns, float radius) {
    const Vec3 point = onCircle(turns, radius);
    return {point.x, point.z};
}

/// White, as opaque as `density` says of a point in the unit circle.
Image haze(const std::function<float(const Vec2&)>& density) {
    // A length of 1 means 30 pixels from the centre, but the corners lie near 1.49, so a density
    // must also give a sensible answer beyond the circle.
    return Image::generate(kSide, kSide, [&](int x, int y) {
        const Vec2 point = fromCentre(x, y, kSide, kSide) / kRadius;
        return Color::white.withAlpha(Color::toChannel(density(point)));
    });
}

Outline disc(const Vec2& centre, float radius) {
    return [=](const Vec2& point) { return distance(point, centre) - radius; };
}

Image smoke() {
    constexpr int kLumps = 7;
    return Image::generate(kSide, kSide, [](int x, int y) {
        const Vec2 point = fromCentre(x, y, kSide, kSide);
        float outside = point.length() - 18;
        // The minimum of the distances joins the discs into one shape. The lumps' radii run 10,
        // 11, 12, 13, 10, 11, 12; the largest reaches 16 + 13 = 29 pixels from the centre, which
        // stays inside `kRadius`.
        for (int i = 0; i < kLumps; ++i) {
            const Vec2 centre = polar(share(i, kLumps), 16);
            outside = std::min(outside, distance(point, centre) - float(10 + i * 5 % 4));
        }
        return mix(rgb(0xB4B4C4), Color::white, ease(point.y - point.x / 3, -26, 12))
            .withAlpha(Color::toChannel(ease(-outside, -1, 6)));
    });
}

// The roots make a star with hollow sides: (1, 0) sums to 1 and lies on its tip, while (0.5, 0.5)
// sums to 1.41 and is outside. The second term adds a round core that ends at 1 / 1.6 = 0.625.
float twinkle(const Vec2& point) {
    const float rays = std::sqrt(std::fabs(point.x)) + std::sqrt(std::fabs(point.y));
    return ease(1 - rays, 0, 0.25f) + 0.5f * _sMath::square(ease(1 - point.length() * 1.6f));
}

Image shaded(const Outline& outline) {
    return paint(kSide, kSide, outline, {.bottom = rgb(0xBEC3D2)});
}

} // namespace

// The side is 64, 128 or, for `Solid`, 4 pixels, which matters to callers that combine pictures.
Image picture(Stock stock) {
    switch (stock) {
    case Stock::Solid:
        break;
    case Stock::Glow:
        return haze([](const Vec2& p) { return std::pow(ease(1 - p.length()), 1.4f); });
    case Stock::Dot:
        return paint(kSide, kSide, disc({}, kRadius));
    case Stock::Smoke:
        return smoke();
    case Stock::Ring:
        return haze([](const Vec2& p) { return pulse(p.length(), 0.55f, 0.92f, 1); });
    case Stock::Circle:
        // A stroke 8 pixels thick, from radius 52 to 60, in a picture of 128.
        return paint(2 * kSide, 2 * kSide,
                     [](const Vec2& p) { return std::fabs(p.length() - (2 * kRadius - 4)) - 4; });
    case Stock::Star:
        return haze(twinkle);
    case Stock::Bang:
        return paint(2 * kSide, 2 * kSide, starOutline(9, 2 * kRadius, kRadius));
    case Stock::Drop:
        return shaded(disc({}, kRadius));
    case Stock::Chip:
        return shaded(polygonOutline({{-26, -8}, {-8, 26}, {20, 18}, {27, -12}, {-2, -25}}));
    case Stock::Leaf:
        // Folding x makes a lens, the overlap of two discs of radius 40 centred at x = -26 and x =
        // 26. It is 2 * (40 - 26) = 28 pixels wide and about 61 high.
        return shaded([](const Vec2& p) { return Vec2(std::fabs(p.x) + 26, p.y).length() - 40; });
    case Stock::Heart:
        return paint(2 * kSide, 2 * kSide, heartOutline(4 * kRadius));
    case Stock::Arrow:
        return paint(
            kSide, kSide,
            polygonOutline({{0, 30}, {28, 0}, {12, 0}, {12, -28}, {-12, -28}, {-12, 0}, {-28, 0}}));
    case Stock::Band:
        // Only y counts, so the picture can be stretched along x without a visible change.
        return haze([](const Vec2& p) { return ease(1 - std::fabs(p.y), 0, 0.7f); });
    }
    return Image(4, 4, Color::white);
}

Image atlas(Stock a, Stock b, Stock c, Stock d) {
    const Image cells[] = {picture(a), picture(b), picture(c), picture(d)};
    // The first cell sets the size for all, so the four pictures must be square and equally large.
    // With cells of 64, pixel (70, 10) comes from cell 1 at (6, 10).
    const int size = cells[0].width;
    return Image::generate(2 * size, 2 * size, [&](int x, int y) {
        return cells[(y / size) * 2 + x / size].at(x % size, y % size);
    });
}

Image paint(int width, int height, const Outline& outline, const Finish& finish) {
    return Image::generate(width, height, [&](int x, int y) {
        const float inside = -outline(fromCentre(x, y, width, height));
        const Color fill =
            mix(finish.top, finish.bottom.value_or(finish.top), share(y, height - 1));
        // With a rim of 3, a point 2.5 pixels inside is all rim and one 3.5 inside is all fill;
        // between them the two blend.
        const Color color =
            finish.rimWidth > 0 ? mix(finish.rim, fill, inside - finish.rimWidth + 0.5f) : fill;
        // Coverage goes from 0 to 1 between half a pixel outside and half a pixel inside. Both
        // ends share one colour, so the edge doesn't darken. Deep points give shares far above 1,
        // which `mix` has to clamp.
        return mix(color.withAlpha(0), color, inside + 0.5f);
    });
}

Image roundedBox(int width, int height, float radius, const Finish& finish) {
    return paint(width, height, boxOutline({float(width), float(height)}, radius), finish);
}

Image lettering(std::u16string_view text, const Typeface::Style& style, Color color) {
    constexpr int kMargin = 2;
    const Image word = Typeface(style).render(text, color).image;
    Image image(word.width + 2 * kMargin, word.height + 2 * kMargin);
    for (int y = 0; y < word.height; ++y) {
        std::copy_n(&word.at(0, y), word.width, &image.at(kMargin, kMargin + y));
    }
    return image;
}

Outline boxOutline(const Vec2& size, float radius) {
    return [=](const Vec2& point) {
        // Distances past an inner box that is smaller by `radius` on each side. For a size of 40
        // by 20 and a radius of 4, the point (20, 0) gives x = 4 and y = -6, so the result is 4 +
        // 0 - 4 = 0: on the edge. The centre gives -6 - 4 = -10.
        const float x = std::fabs(point.x) - size.x / 2 + radius;
        const float y = std::fabs(point.y) - size.y / 2 + radius;
        return Vec2(std::max(x, 0.0f), std::max(y, 0.0f)).length() +
               std::min(std::max(x, y), 0.0f) - radius;
    };
}

// Needs at least one corner, and neighbours must differ, the last and the first included, because
// each edge's squared length is a divisor.
Outline polygonOutline(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](const Vec2& point) {
        float nearest = INFINITY;
        bool inside = false;
        Vec2 from = corners.back();
        for (const Vec2& to : corners) {
            const Vec2 edge = to - from;
            const float along = _sMath::clamp01(dot(point - from, edge) / edge.lengthSquared());
            nearest = std::min(nearest, distanceSquared(point, from + edge * along));
            // Counts the edges that a ray towards +x crosses; an odd number means inside,
            // whichever way the corners run. Comparing with > at both ends counts a shared corner
            // once and skips level edges, so `edge.y` is not zero below.
            if ((from.y > point.y) != (to.y > point.y)) {
                inside ^= point.x < from.x + (point.y - from.y) / edge.y * edge.x;
            }
            from = to;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    };
}

Outline starOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    corners.reserve(2 * points);
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(polar(share(i, 2 * points), i % 2 == 0 ? outerRadius : innerRadius));
    }
    return polygonOutline(std::move(corners));
}

Outline heartOutline(float width) {
    constexpr int kCorners = 40;
    std::vector<Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float t = share(i, kCorners) * _sMath::PI2;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // The curve spans 32 units in x, hence the scale below. Adding 2.5 centres it in height,
        // at about -14.5 to 14.4.
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t) + 2.5f;
        corners.push_back(Vec2(x, y) * (width / 32));
    }
    return polygonOutline(std::move(corners));
}

} // namespace kit::fx
