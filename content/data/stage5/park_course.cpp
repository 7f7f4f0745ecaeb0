#include "content/data/stage5/park_layout.h"

#include <algorithm>

namespace park {

using namespace kit;

Path courseOf(const AreaShape& shape) {
    constexpr float kEnds = 50;
    constexpr float kPiece = 35;
    const float middle = shape.length - 2 * kEnds;
    const int pieces = std::max(_sMath::toInt(middle / kPiece), 2);
    std::vector<Vec3> points = {{0, 0, 0}, {0, 0, -kEnds}};
    Vec3 at = points.back();
    for (int i = 0; i < pieces; ++i) {
        // The heading follows a smooth step over the middle, with the sway as a full sine on top:
        // both are level at the ends, so that neighbours meet on a straight.
        const float t = (float(i) + 0.5f) / float(pieces);
        const float step = (1 - std::cos(_sMath::PI * t)) / 2;
        const float radians =
            (shape.turn * step + shape.sway * std::sin(2 * _sMath::PI * t)) * _sMath::PI / 180;
        const float length = middle / float(pieces);
        at = at + Vec3(-std::sin(radians) * length, 0, -std::cos(radians) * length);
        at.y = shape.rise * std::sin(_sMath::PI * float(i + 1) / float(pieces));
        points.push_back(at);
    }
    const float final = shape.turn * _sMath::PI / 180;
    points.push_back(at + Vec3(-std::sin(final) * kEnds, 0, -std::cos(final) * kEnds));
    return Path(points);
}

} // namespace park
