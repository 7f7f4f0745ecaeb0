/*
 * Paints the backdrop, logo, headings, badge and paragraph mark of the attract screens in code.
 * Apart from the backdrop, which is computed pixel by pixel, each picture starts a canvas of fixed
 * size, draws on it from back to front and returns its image. Positions are pixels of that canvas
 * with y growing downwards, so resizing a canvas means moving what is on it. The pictures share
 * only colours, small drawing helpers and one typeface, and can be painted in any order.
 */
#include "content/data/front/attract_screens.h"

#include "content/data/front/lettering.h"

#include <vector>

namespace front {
namespace {

using _sMath::PI;

constexpr _sColor8 kGold = rgb(0xFFC838);
constexpr _sColor8 kMint = rgb(0x8CF0C0);
constexpr _sColor8 kLeaf = rgb(0x2EA858);
constexpr _sColor8 kDeepTeal = rgb(0x0C3038);
constexpr _sColor8 kText = rgb(0xF2F4F0);
constexpr _sColor8 kQuiet = rgb(0xA8B8C0);

// Made on the first call and kept until the program ends, so the logo and the badge use the same
// face.
const kit::Typeface& smallFace() {
    static const kit::Typeface face({.face = kit::Typeface::Face::Bold, .size = 24});
    return face;
}

/// Corners of a hexagon with a point at the top.
std::vector<Point> hexagon(Point centre, float radius) {
    constexpr int kCorners = 6;
    std::vector<Point> corners(kCorners);
    for (int i = 0; i < kCorners; ++i) {
        // A quarter turn back from the x axis points up, since y grows downwards; the other
        // corners follow at steps of 60 degrees.
        corners[i] = polar(centre, -PI / 2 + PI * 2 / kCorners * i, radius);
    }
    return corners;
}

// Centred on the canvas, whatever else is drawn there: a half width of 560 on a canvas 1240 wide
// runs from x 60 to 1180.
void rule(Painter& painter, float y, float halfWidth, _sColor8 color) {
    const float middle = painter.image.width / 2.0f;
    painter.stroke({{middle - halfWidth, y}, {middle + halfWidth, y}}, 3, 3, color);
}

/// A round-shouldered beetle seen from above, head up, as big as `size` across its shell.
void beetle(Painter& painter, Point centre, float size, _sColor8 shell) {
    constexpr _sColor8 kLegs = rgb(0x061418);
    // Legs and feelers are mirrored by the sign of side. They come before the shell, which then
    // covers the hips.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float row : {-0.35f, 0.05f, 0.45f}) {
            const Point hip = centre + Point(side * size * 0.3f, size * row);
            const Point knee = hip + Point(side * size * 0.35f, -size * 0.12f);
            // The row also sets the way a foot points: the front one reaches 0.15 of the size
            // forwards from its knee, the middle one 0.09 back and the rear one 0.33 back.
            const Point foot = knee + Point(side * size * 0.12f, size * (row + 0.1f) * 0.6f);
            painter.stroke({hip, knee, foot}, size * 0.09f, size * 0.05f, kLegs);
        }
        painter.stroke({centre + Point(side * size * 0.12f, -size * 0.78f),
                        centre + Point(side * size * 0.3f, -size * 1.05f)},
                       size * 0.05f, size * 0.03f, kLegs);
    }
    painter.ellipse(centre + Point(0, -size * 0.7f), {size * 0.22f, size * 0.17f}, kLegs);
    painter.ellipse(centre + Point(0, size * 0.08f), {size * 0.45f, size * 0.62f}, shell);
    painter.stroke({centre + Point(0, -size * 0.5f), centre + Point(0, size * 0.68f)}, size * 0.04f,
                   size * 0.04f, kLegs);
    painter.ellipse(centre + Point(-size * 0.2f, -size * 0.2f), {size * 0.08f, size * 0.16f},
                    rgb(0xC8FFD8), -0.3f);
}

/// A sight's ring with its four arms.
void sightRing(Painter& painter, Point centre, float radius, float width, _sColor8 color) {
    constexpr int kCorners = 64;
    std::vector<Point> ring;
    // The last step repeats the first corner, 65 points in all, because the stroke would otherwise
    // leave a gap.
    for (int i = 0; i <= kCorners; ++i) {
        ring.push_back(polar(centre, _sMath::PI2 * i / kCorners, radius));
    }
    painter.stroke(ring, width, width, color);
    for (int arm = 0; arm < 4; ++arm) {
        const float radians = _sMath::kHalfPi * arm;
        painter.stroke(
            {polar(centre, radians, radius * 0.72f), polar(centre, radians, radius * 1.22f)}, width,
            width, color);
    }
}

} // namespace

kit::Image paintFrontBackdrop() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 36;
    return kit::Image::generate(kWidth, kHeight, [](int x, int y) {
        // Sampled at pixel centres, so the picture is symmetric: the first and last columns give
        // -0.984 and 0.984.
        const float across = (x + 0.5f) / kWidth * 2 - 1;
        const float down = (y + 0.5f) / kHeight * 2 - 1;
        // The distance from the middle to a corner is about 1.41, so the corner pixels come to
        // 0.99, almost wholly the dark colour. Both axes span -1 to 1, which makes the shading an
        // ellipse on this wide picture.
        const float distance = _sMath::clamp01(std::sqrt(across * across + down * down) / 1.4f);
        return mix(rgb(0x163440), rgb(0x03080C), distance);
    });
}

kit::Image paintLogo() {
    Painter painter(820, 580);
    constexpr Point kEmblem(410, 196);
    // Two faint discs overlap, so the glow is stronger inside the smaller one.
    for (const float radius : {188.0f, 170.0f}) {
        painter.disc(kEmblem, radius, kMint.withAlpha(14));
    }
    // Each smaller hexagon covers the middle of the one before and leaves a rim, so the order
    // matters.
    painter.polygon(hexagon(kEmblem, 158), kGold);
    painter.polygon(hexagon(kEmblem, 144), kDeepTeal);
    painter.polygon(hexagon(kEmblem, 132), rgb(0x124850));
    // The arms reach 1.22 times the radius, about 112, just short of the inner hexagon's flat
    // sides at 114.
    sightRing(painter, kEmblem, 92, 9, kMint);
    // The feelers reach 65 above the beetle's centre but the shell only 43 below it; moving it
    // down by 8 evens that out to 57 and 51.
    beetle(painter, kEmblem + Point(0, 8), 62, kLeaf);
    painter.stamp(headline(u"hvzgame", 104, kMint, kLeaf), {410, 446});
    write(painter, smallFace(), u"TWO GUNS  \u00B7  ONE TEAM", {410, 538}, kQuiet, Align::Centre);
    return painter.image;
}

kit::Image paintWarning() {
    Painter painter(1240, 180);
    constexpr _sColor8 kSign = rgb(0xFFB020);
    constexpr float kSignX = 170;
    painter.polygon({{kSignX, 30}, {kSignX + 60, 132}, {kSignX - 60, 132}}, kSign);
    painter.stroke({{kSignX, 62}, {kSignX, 102}}, 12, 9, _sColor8::black);
    painter.disc({kSignX, 118}, 7, _sColor8::black);
    // Set 60 right of the canvas's middle to leave room for the sign, which ends at x 230.
    painter.stamp(headline(u"PLEASE PLAY SAFELY", 64), {680, 86});
    rule(painter, 162, 560, kSign);
    return painter.image;
}

kit::Image paintRating() {
    Painter painter(1240, 130);
    painter.stamp(headline(u"WHO CAN PLAY", 64), {620, 56});
    rule(painter, 118, 560, kLeaf);
    return painter.image;
}

kit::Image paintRatingBadge() {
    Painter painter(300, 360);
    constexpr Point kBadge(150, 150);
    painter.polygon(hexagon(kBadge, 136), _sColor8::white);
    painter.polygon(hexagon(kBadge, 122), kLeaf);
    const kit::Typeface number(
        {.face = kit::Typeface::Face::Heavy, .size = 80, .outline = 4, .stretch = 0.9f});
    write(painter, number, u"10+", kBadge + Point(0, 28), _sColor8::white, Align::Centre);
    // Below the hexagon, whose lowest corner is at y 286; this text is placed at y 326.
    write(painter, smallFace(), u"AGES 10 AND UP", kBadge + Point(0, 176), kText, Align::Centre);
    return painter.image;
}

// Canvas, heading position and rule match those of paintRating, so a change to one layout belongs
// in both.
kit::Image paintNotice() {
    Painter painter(1240, 130);
    painter.stamp(headline(u"NOTICE", 64, kMint, rgb(0x38B8E0)), {620, 56});
    rule(painter, 118, 560, rgb(0x38B8E0));
    return painter.image;
}

kit::Image paintParagraphMark() {
    constexpr int kSize = 14;
    Painter painter(kSize, kSize);
    // The disc touches all four edges. Dividing by 2.0f keeps the centre exact for an odd size
    // too, such as 7.5 for 15.
    painter.disc({kSize / 2.0f, kSize / 2.0f}, kSize / 2.0f, _sColor8::white);
    return painter.image;
}

} // namespace front
