/*
 * Draws smooth-edged shapes into an image. Ellipses and strokes are turned into outlines for
 * `polygon`, which measures how much of each pixel is covered and hands that to `blend`; stamped
 * pictures go through `blend` too, which also does the clipping. Only `gradient` overwrites pixels
 * directly.
 */
#include "content/data/front/painter.h"

#include <algorithm>

namespace front {
namespace {

using _sMath::toInt;

constexpr int kSubRows = 4;
constexpr int kEllipseCorners = 48;

/// Where the outline crosses a horizontal line, from left to right.
std::vector<float> crossings(const std::vector<Point>& corners, float y) {
    std::vector<float> found;
    // Starting from the last corner closes the outline, so callers need not repeat the first; the
    // list must not be empty.
    Point from = corners.back();
    for (const Point& to : corners) {
        // Counting a corner on the line as belonging to one side only makes the crossings come in
        // pairs. It also passes over level edges, which would divide by zero below.
        if ((from.y <= y) != (to.y <= y)) {
            found.push_back(_sMath::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
        }
        from = to;
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Adds the covered part of each pixel, a quarter of it per sub-row. A span from 2.25 to 4.5 adds
// 0.75, 1 and 0.5 quarters to pixels 2, 3 and 4.
void coverSpan(std::vector<float>& row, float left, float right) {
    const int end = std::min(toInt(right) + 1, static_cast<int>(row.size()));
    for (int x = std::max(toInt(left), 0); x < end; ++x) {
        const float edge = static_cast<float>(x);
        row[x] += std::max(std::min(right, edge + 1) - std::max(left, edge), 0.0f) / kSubRows;
    }
}

} // namespace

Point polar(Point origin, float radians, float distance) {
    return origin + Point(std::cos(radians), std::sin(radians)) * distance;
}

_sColor8 mix(_sColor8 from, _sColor8 to, float t) {
    constexpr float kHalfStep = 0.5f / 255;
    return _sColor8::fromVector(_sMath::lerp(from.toVector(), to.toVector(), t) +
                                _sVector4d::one * kHalfStep);
}

void Painter::blend(int x, int y, _sColor8 color, float coverage) {
    const float opacity = _sColor8::toLevel(color.a) * coverage;
    // Leaving at zero opacity also keeps `together` above zero for the division.
    if (opacity <= 0 || x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return;
    }
    _sColor8& pixel = image.at(x, y);
    // Half-opaque paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour
    // weighs 0.5 / 0.75, two thirds. On a clear pixel it weighs 1, so the hidden old colour does
    // not show.
    const float together = opacity + _sColor8::toLevel(pixel.a) * (1 - opacity);
    pixel = mix(pixel, color, opacity / together).withAlpha(_sColor8::toChannel(together + 1e-3f));
}

void Painter::gradient(const std::vector<_sColor8>& stops) {
    for (int y = 0; y < image.height; ++y) {
        // Always less than the last stop's index, so `stop + 1` is in range, given at least two
        // stops. With three stops and 100 rows, row 75 is at 1.5, midway between the last two.
        const float place = static_cast<float>(y * (stops.size() - 1)) / image.height;
        const int stop = toInt(place);
        std::fill_n(&image.at(0, y), image.width, mix(stops[stop], stops[stop + 1], place - stop));
    }
}

void Painter::polygon(const std::vector<Point>& corners, _sColor8 color) {
    const auto [top, bottom] = std::minmax_element(corners.begin(), corners.end(),
                                                   [](Point a, Point b) { return a.y < b.y; });
    std::vector<float> row(image.width);
    for (int y = std::max(toInt(top->y), 0); y <= std::min(toInt(bottom->y), image.height - 1);
         ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        for (int sub = 0; sub < kSubRows; ++sub) {
            const std::vector<float> edges = crossings(corners, y + (sub + 0.5f) / kSubRows);
            for (size_t i = 0; i + 1 < edges.size(); i += 2) {
                coverSpan(row, edges[i], edges[i + 1]);
            }
        }
        // The row is blended once, after all sub-rows are summed, so that translucent paint is not
        // laid on several times.
        for (int x = 0; x < image.width; ++x) {
            if (row[x] > 0) {
                blend(x, y, color, row[x]);
            }
        }
    }
}

void Painter::ellipse(Point centre, Point radii, _sColor8 color, float radians) {
    std::vector<Point> corners;
    for (int i = 0; i < kEllipseCorners; ++i) {
        const float around = _sMath::PI2 * i / kEllipseCorners;
        // Goes out along the turned long axis first, then square to it.
        const Point along = polar(centre, radians, radii.x * std::cos(around));
        corners.push_back(polar(along, radians + _sMath::kHalfPi, radii.y * std::sin(around)));
    }
    polygon(corners, color);
}

void Painter::stroke(const std::vector<Point>& joints, float firstWidth, float lastWidth,
                     _sColor8 color) {
    // Width changes by joint, not by length: from 10 to 2 over three joints, the middle one has 6.
    const auto radiusAt = [&](size_t joint) {
        return _sMath::lerp(firstWidth, lastWidth, float(joint) / (joints.size() - 1)) / 2;
    };
    for (size_t i = 1; i < joints.size(); ++i) {
        const Point from = joints[i - 1];
        const Point to = joints[i];
        const float across = std::atan2(to.y - from.y, to.x - from.x) + _sMath::kHalfPi;
        polygon({polar(from, across, radiusAt(i - 1)), polar(to, across, radiusAt(i)),
                 polar(to, across, -radiusAt(i)), polar(from, across, -radiusAt(i - 1))},
                color);
        // A disc fills the notch where two pieces meet at an angle; the stroke's own ends stay
        // flat.
        if (i + 1 < joints.size()) {
            disc(to, radiusAt(i), color);
        }
    }
}

void Painter::stamp(const kit::Image& picture, Point centre) {
    // Placed on whole pixels, so the picture is never resampled: one 5 wide centred at 10 covers 8
    // to 12.
    const int left = toInt(centre.x) - picture.width / 2;
    const int top = toInt(centre.y) - picture.height / 2;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            blend(left + x, top + y, picture.at(x, y), 1);
        }
    }
}

} // namespace front
