/*
 * Builds the round shapes by sampling a point function over a grid of texture coordinates.
 * surface() does the real work: it lays out the grid, drops triangles without area, welds the rest
 * and smooths them. The lathe, ellipsoid, torus, tube and sweep each hand it a function of their
 * own, and the other shapes are special cases of those. Since flat triangles vanish there, a shape
 * closes itself by letting a whole row fall onto one point.
 */
#include "content/kit/mesh_triangles.h"
#include "content/kit/model/path.h"
#include "content/kit/model/solids.h"

#include <algorithm>

namespace kit {
namespace {

constexpr float kSweepCreaseDegrees = 50;
/// How far a tube's end bulges, for a radius of 1.
constexpr float kCapHeight = 0.5f;

/// The entry that a texture coordinate of `surface` stands for, among `count`.
size_t entryAt(float coordinate, size_t count) {
    // Adding a half picks the nearest entry, so a coordinate that rounding left slightly low still
    // finds its own: with 4 entries, 1/3 gives about 1.5 and so entry 1.
    return size_t(_sMath::toInt(coordinate * float(count - 1) + 0.5f));
}

/// Closes exactly, where a sine of a full turn would leave a seam.
Vec3 around(float turns, float radius) {
    return onCircle(turns < 1 ? turns : 0, radius);
}

/// One frame per knot, with y along the tube, each turned as little as possible from the last.
std::vector<Matrix> ringFrames(const std::vector<Knot>& knots) {
    std::vector<Matrix> frames;
    for (size_t i = 0; i < knots.size(); ++i) {
        const Vec3& at = knots[i].at;
        // The first knot has no way in and the last no way out. That half is then zero, and the
        // tube's direction there comes from the other half alone; between them the ring lies
        // midway between both directions.
        const Vec3 in = (at - knots[i > 0 ? i - 1 : i].at).normalized(Vec3::zero);
        const Vec3 out = (knots[std::min(i + 1, knots.size() - 1)].at - at).normalized(Vec3::zero);
        const Vec3 along = (in + out).normalized();
        // A vertical tube has no level direction square to it, so +x stands in.
        const Vec3 level = cross(Vec3::unitPY, along).normalized(Vec3::unitPX);
        const Vec3 hint = i > 0 ? frames.back().axisX() : level;
        // Takes the last ring's side and removes what points along the tube, which keeps the rings
        // from twisting. A side of (1, 0, 0) with the tube along (0.6, 0.8, 0) becomes (0.8, -0.6,
        // 0).
        const Vec3 side = (hint - along * dot(hint, along)).normalized(level);
        frames.push_back(Matrix::fromAxes(side, along, cross(side, along), at));
    }
    return frames;
}

} // namespace

Mesh surface(int columns, int rows, const std::function<Vec3(float, float)>& point, Color color) {
    std::vector<Vertex> grid;
    for (int row = 0; row <= rows; ++row) {
        // Both ends of a row get a vertex, even where the shape closes on itself, so that u can be
        // 0 on one side of the seam and 1 on the other.
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(share(column, columns), share(row, rows));
            grid.push_back({point(uv.x, uv.y), Vec3::unitPY, uv, color});
        }
    }
    Welder welder;
    const auto add = [&](size_t a, size_t b, size_t c) {
        // At a pole or a tip a row is one repeated point, and one triangle of each cell there has
        // no area and no normal.
        if (const Triangle triangle{{grid[a], grid[b], grid[c]}}; triangle.normal() != Vec3::zero) {
            welder.add(triangle);
        }
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int corner = row * (columns + 1) + column;
            const size_t below = size_t(corner);
            // The vertex one row up. With 10 columns, row 2 and column 3, below is 25 and above is
            // 36.
            const size_t above = below + size_t(columns) + 1;
            add(below, below + 1, above + 1);
            add(below, above + 1, above);
        }
    }
    return welder.take().smoothed();
}

// Uses one row per outline point, so that entryAt lands on the points themselves. The second
// smoothing applies the caller's crease angle: a cylinder's 90 degree rims exceed the default 65
// and stay sharp.
Mesh lathe(const std::vector<Vec2>& outline, Color color, int sides, float creaseDegrees) {
    const auto point = [&](float u, float v) {
        const Vec2& ring = outline[entryAt(v, outline.size())];
        return around(u, ring.x) + Vec3(0, ring.y, 0);
    };
    return surface(sides, int(outline.size()) - 1, point, color).smoothed(creaseDegrees);
}

Mesh ellipsoid(const Vec3& radii, Color color, int sides) {
    const auto point = [](float u, float v) {
        // The sine of pi is not quite 0 in floating point, which would leave a tiny hole at the
        // top pole instead of a single point.
        const float radius = v < 1 ? std::sin(v * _sMath::PI) : 0;
        return around(u, radius) - Vec3(0, std::cos(v * _sMath::PI), 0);
    };
    return surface(sides, sides / 2 + 1, point, color).scaled(radii);
}

Mesh sphere(float radius, Color color, int sides) {
    return ellipsoid(Vec3::one * radius, color, sides);
}

Mesh cylinder(float radius, float height, Color color, int sides) {
    return lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, color, sides);
}

Mesh cone(float radius, float height, Color color, int sides) {
    return lathe({{0, 0}, {radius, 0}, {0, height}}, color, sides);
}

Mesh torus(float radius, float thickness, Color color, int sides) {
    const auto point = [=](float u, float v) {
        const Vec3 section = around(v, thickness);
        return around(u, radius + section.z) + Vec3(0, section.x, 0);
    };
    return surface(sides, std::max(sides / 2, 4), point, color);
}

Mesh disc(float radius, Color color, int sides) {
    // Runs from the rim inward, like the top of the cylinder's outline; the other order would face
    // down.
    return lathe({{radius, 0}, {0, 0}}, color, sides);
}

Mesh tube(const std::vector<Knot>& knots, Color color, int sides, float flatten) {
    require(knots.size() >= 2, "a tube", "needs two knots");
    const std::vector<Matrix> frames = ringFrames(knots);
    const size_t last = knots.size() - 1;
    // The first and last rows are the caps' tips.
    const auto point = [&](float u, float v) {
        const size_t row = entryAt(v, knots.size() + 2);
        // Tips borrow the frame and radius of the nearest knot. With 3 knots the rows are 0 to 4:
        // rows 1 to 3 are knots 0 to 2, row 0 uses knot 0 and row 4 knot 2.
        const size_t i = std::clamp<size_t>(row, 1, last + 1) - 1;
        const float radius = knots[i].radius;
        const Vec3 ring = multiply(around(u, radius), {1, 1, flatten});
        const Vec3 tip(0, (row == 0 ? -kCapHeight : kCapHeight) * radius, 0);
        return frames[i].transformPoint(row == i + 1 ? ring : tip);
    };
    Mesh mesh = surface(sides, int(knots.size()) + 1, point, color);
    for (Vertex& vertex : mesh.vertices) {
        // Undoes the share of v that the two cap rows took. With 3 knots, rows 0 to 4 come to
        // -0.5, 0, 0.5, 1 and 1.5, and clamping gives each tip the v of its ring.
        vertex.uv.y = _sMath::clamp01((vertex.uv.y * float(last + 2) - 1) / float(last));
    }
    return mesh;
}

Mesh limb(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, Color color,
          int sides) {
    return tube({{from, fromRadius}, {to, toRadius}}, color, sides);
}

Mesh horn(const std::vector<Vec3>& points, float fromRadius, float toRadius, Color color, int sides,
          int segments) {
    const Path path(points);
    std::vector<Knot> knots;
    for (int i = 0; i <= segments; ++i) {
        // Knots are spaced evenly by length along the path, not by the given points; 4 segments
        // make 5 knots.
        const float t = share(i, segments);
        knots.push_back({path.at(t * path.length()), fromRadius * (1 - t) + toRadius * t});
    }
    return tube(knots, color, sides);
}

Mesh sweep(const std::vector<Vec2>& section, const Path& path, int segments, Color color) {
    const auto point = [&](float u, float v) {
        // Across the sheet u only selects section points, while v measures distance along the
        // path.
        const Vec2& corner = section[entryAt(u, section.size())];
        return path.frame(v * path.length()).transformPoint({corner.x, corner.y, 0});
    };
    return surface(int(section.size()) - 1, segments, point, color).smoothed(kSweepCreaseDegrees);
}

} // namespace kit
