/*
 * Builds solids with flat faces, and flat outlines with or without depth. Boxes are put together
 * from turned copies of one square, while the bevelled box adds its faces one by one around the
 * origin. Outlines are first brought into anticlockwise order, then cut into triangles by
 * `polygon`, whose result `extrude` uses for both ends. Shapes whose sides do not yet have fitting
 * normals finish with `faceted`.
 */
#include "content/kit/model/solids.h"

#include <algorithm>
#include <numeric>

namespace kit {
namespace {

/// Adds a convex face of a solid that holds the origin, whichever way round its corners run.
void addFace(Mesh& mesh, std::vector<Vec3> corners, Color color) {
    // The normal of an outward face points away from the origin, so a negative product with a
    // corner means that the corners run clockwise.
    if (dot(cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::reverse(corners.begin(), corners.end());
    }
    const uint16_t first = uint16_t(mesh.vertices.size());
    for (const Vec3& corner : corners) {
        const uint16_t index = mesh.add({.position = corner, .color = color});
        // From the third corner on, each one closes a triangle with the first and the previous
        // corner. This fan is right for convex faces only.
        if (index >= first + 2) {
            mesh.addTriangle(first, uint16_t(index - 1), index);
        }
    }
}

/// Positive when the way from a over b to c bends to the left.
float bend(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> anticlockwise(std::vector<Vec2> outline) {
    require(outline.size() >= 3, "an outline", "needs three points");
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        // Sums twice the signed area of a fan from the first point; parts outside a concave
        // outline cancel out. The clockwise square (0, 0), (0, 1), (1, 1), (1, 0) gives -2 and is
        // reversed.
        area += bend(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

// An ear is a corner that bends left and whose triangle holds no other point, even on its edge.
// Points are compared by value, so a repeated corner does not block its own ear. Corners on a
// straight line are no ears.
bool isEar(const std::vector<Vec2>& points, const Vec2& a, const Vec2& b, const Vec2& c) {
    return bend(a, b, c) > 0 && std::none_of(points.begin(), points.end(), [&](const Vec2& p) {
               const bool isCorner = p == a || p == b || p == c;
               return !isCorner && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && bend(c, a, p) >= 0;
           });
}

} // namespace

Mesh box(const Vec3& size, Color color) {
    // The face is moved out before it is turned, so the ring makes four sides and the two pitches
    // make top and bottom. Each face keeps its own four vertices, 24 in all, which keeps the edges
    // sharp.
    const Mesh face = Mesh::quad(1, 1, color).moved({0, 0, 0.5f});
    return (face.ring(4) + face.turned({90, 0, 0}) + face.turned({-90, 0, 0})).scaled(size);
}

Mesh block(const Vec3& size, Color color, float taper) {
    Mesh mesh = box(size, color).moved({0, size.y / 2, 0});
    for (Vertex& vertex : mesh.vertices) {
        // Half the height separates the top from the bottom without comparing exact values, since
        // vertices lie only at 0 and at `size.y`. A taper of 0.5 halves the top.
        if (vertex.position.y > size.y / 2) {
            vertex.position = multiply(vertex.position, {taper, 1, taper});
        }
    }
    return mesh.faceted();
}

Mesh bevelledBox(const Vec3& size, float bevel, Color color) {
    // The point near the corner with these signs that lies in the face across `axis`.
    const auto point = [&](const Vec3& signs, int axis) {
        // For a size of 2 and a bevel of 0.25, the corner at +x, +y, +z has the points (1, 0.75,
        // 0.75), (0.75, 1, 0.75) and (0.75, 0.75, 1). The bevel must stay below half the smallest
        // side, or the faces would cross.
        Vec3 half = size / 2 - Vec3::one * bevel;
        half[axis] += bevel;
        return multiply(half, signs);
    };
    Mesh mesh;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto at = [&](float signA, float signB, float signC, int axis) {
            Vec3 signs;
            signs[a] = signA;
            signs[b] = signB;
            signs[c] = signC;
            return point(signs, axis);
        };
        for (const float s : {-1.0f, 1.0f}) {
            addFace(mesh, {at(s, -1, -1, a), at(s, 1, -1, a), at(s, 1, 1, a), at(s, -1, 1, a)},
                    color);
            for (const float t : {-1.0f, 1.0f}) {
                // Joins the faces across `a` and `b` along the edge that runs in the direction of
                // `c`. Taking each pair of axes once gives 12 bevels.
                addFace(mesh, {at(s, t, -1, a), at(s, t, 1, a), at(s, t, 1, b), at(s, t, -1, b)},
                        color);
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs: corner 5 is (1, -1, 1).
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        addFace(mesh, {point(signs, 0), point(signs, 1), point(signs, 2)}, color);
    }
    return mesh.faceted();
}

Mesh beam(const Vec3& from, const Vec3& to, float thickness, Color color) {
    // The box is long in z, the direction that `aimed` points, and centred, so its ends fall on
    // `from` and `to`.
    return box({thickness, thickness, distance(from, to)}, color).aimed((from + to) / 2, to - from);
}

Mesh polygon(const std::vector<Vec2>& outline, Color color) {
    const std::vector<Vec2> points = anticlockwise(outline);
    Mesh mesh;
    for (const Vec2& point : points) {
        mesh.add({{point.x, point.y, 0}, Vec3::unitPZ, {}, color});
    }
    const Bounds bounds = mesh.bounds();
    for (Vertex& vertex : mesh.vertices) {
        // Stretches the texture over the bounds with v = 0 at the top; the outline therefore needs
        // both width and height.
        vertex.uv = {(vertex.position.x - bounds.low.x) / bounds.size().x,
                     (bounds.high.y - vertex.position.y) / bounds.size().y};
    }
    std::vector<uint16_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one ear at a time and starts again, as each cut can make new ears. A square with
    // corners 0 to 3 gives (3, 0, 1) and then (3, 1, 2). A full pass without an ear ends the loop,
    // so an outline that cannot be cut further does not hang it.
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const uint16_t a = left[(i + left.size() - 1) % left.size()];
        const uint16_t c = left[(i + 1) % left.size()];
        if (isEar(points, points[a], points[left[i]], points[c])) {
            mesh.addTriangle(a, left[i], c);
            left.erase(left.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return mesh;
}

Mesh extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    const std::vector<Vec2> points = anticlockwise(outline);
    const int count = int(points.size());
    const auto rim = [&](float u, float v) {
        // Adding a half picks the nearest point despite rounding in `u`. With four points, u =
        // 0.75 gives point 3, and u = 1 wraps round to point 0 and closes the wall.
        const Vec2& point = points[size_t(_sMath::toInt(u * float(count) + 0.5f) % count)];
        return Vec3(point.x, point.y, (v - 0.5f) * depth);
    };
    // One face serves both ends: the back is its `insideOut`, so that it looks toward -z.
    const Mesh face = polygon(points, color);
    return face.moved({0, 0, depth / 2}) + face.insideOut().moved({0, 0, -depth / 2}) +
           surface(count, 1, rim, color).faceted();
}

} // namespace kit
