/*
 * Paints the icon at one large size and averages it down to the size asked for, so that thin
 * strokes and letter edges stay smooth when small. The forest is laid down first and fills the
 * whole square; the letters and then the sight are blended over it.
 */
#include "content/data/front/icon.h"

#include "content/data/front/lettering.h"
#include "content/data/front/scenery.h"

namespace front {
namespace {

/// The side of the square that is painted, the height of the forest picture.
constexpr int kPaintedSize = 768;
constexpr int kLetterSize = 250;
constexpr _sColor8 kSightColor = rgb(0x49A8FF); // Player 1's.

// Cuts equal strips from the left and right: a forest 1024 wide would lose 128 columns on each
// side. The picture must be at least kPaintedSize wide and high, as nothing here checks the
// bounds.
kit::Image centreOfForest() {
    const kit::Image forest = paintForest();
    const int left = (forest.width - kPaintedSize) / 2;
    return kit::Image::generate(kPaintedSize, kPaintedSize,
                                [&](int x, int y) { return forest.at(left + x, y); });
}

void drawSight(Painter& painter, Point centre, float radius) {
    constexpr int kRingCorners = 48;
    std::vector<Point> ring;
    for (int i = 0; i <= kRingCorners; ++i) {
        ring.push_back(polar(centre, _sMath::PI2 * i / kRingCorners, radius));
    }
    const float width = radius / 4;
    // The wider black pass comes first and the coloured one covers its middle, leaving a rim of
    // 0.4 of the width on each side.
    for (const auto& [stroke, color] :
         {std::pair(width * 1.8f, _sColor8::black), {width, kSightColor}}) {
        painter.stroke(ring, stroke, stroke, color);
        painter.disc(centre, stroke * 0.6f, color);
        for (int arm = 0; arm < 4; ++arm) {
            const float radians = _sMath::kHalfPi * arm;
            // The arms cross the ring, from 0.6 to 1.3 of the radius, and half a stroke more at
            // each end carries the rim round their tips.
            painter.stroke({polar(centre, radians, radius * 0.6f - stroke / 2),
                            polar(centre, radians, radius * 1.3f + stroke / 2)},
                           stroke, stroke, color);
        }
    }
}

/// Each pixel the mean of the painted pixels that it covers.
kit::Image scaledDown(const kit::Image& painted, int size) {
    return kit::Image::generate(size, size, [&](int x, int y) {
        const int left = x * painted.width / size;
        // At least one column is taken even when `size` exceeds the painted width, so the count
        // below is never zero. At size 100, pixel 0 covers columns 0 to 6 and pixel 1 columns 7 to
        // 14: blocks can differ, so each counts its own pixels.
        const int right = std::max(left + 1, (x + 1) * painted.width / size);
        const int top = y * painted.height / size;
        const int bottom = std::max(top + 1, (y + 1) * painted.height / size);
        float sum[4] = {};
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                const _sColor8 pixel = painted.at(column, row);
                sum[0] += pixel.r;
                sum[1] += pixel.g;
                sum[2] += pixel.b;
                sum[3] += pixel.a;
            }
        }
        const float count = float((right - left) * (bottom - top));
        const auto mean = [&](int channel) {
            return _sColor8::toChannel(sum[channel] / count / 255);
        };
        return _sColor8(mean(0), mean(1), mean(2), mean(3));
    });
}

} // namespace

kit::Image paintIcon(int size) {
    Painter painter(kPaintedSize, kPaintedSize);
    // This replaces the painter's whole image, so it has to come before anything is drawn.
    painter.image = centreOfForest();
    painter.stamp(headline(u"HVZ", kLetterSize), {kPaintedSize / 2.0f, kPaintedSize * 0.42f});
    drawSight(painter, {kPaintedSize * 0.72f, kPaintedSize * 0.74f}, kPaintedSize * 0.12f);
    return scaledDown(painter.image, size);
}

} // namespace front
