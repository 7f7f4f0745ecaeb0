/*
 * Builds leaves, wings and rocks as coloured meshes. Leaves and wings are single sheets bent or
 * outlined by a formula, then doubled with a darker back. A rock starts as a sphere of eighty
 * triangles, which is roughened, sliced flat in places and stretched to size.
 */
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"

namespace kit {
namespace {

/// Thin things let light through, so both their sides are lit like the upper one.
Mesh withLitBack(const Mesh& sheet) {
    Mesh back = sheet.insideOut();
    // The normals are turned back after the faces were turned over, so the back is lit like the
    // front and differs only by its darker colour.
    for (Vertex& vertex : back.vertices) {
        vertex.normal = -vertex.normal;
        vertex.color = darker(vertex.color, 0.18f);
    }
    return sheet + back;
}

/// The point `t` of the way along an arc of length 1 that starts along +z and bends down.
Vec3 onDroop(float t, float droop) {
    // The arc formula divides by `droop`, so a nearly straight one is replaced by the line it
    // approaches. A quarter turn, droop 1.57, puts the tip at about y -0.64 and z 0.64.
    constexpr float kStraight = 0.001f;
    return std::abs(droop) < kStraight
               ? Vec3(0, 0, t)
               : Vec3(0, std::cos(t * droop) - 1, std::sin(t * droop)) / droop;
}

/// Twenty faces, each cut into four, on the unit sphere.
Mesh geodesicSphere(Color color) {
    // These put both rings on the unit sphere: 0.4472² + 0.8944² is 0.2 + 0.8 = 1. The lower ring
    // is turned by a tenth, half the step between neighbours.
    constexpr float kRingHeight = 0.4472f, kRingRadius = 0.8944f;
    const auto upper = [](int i) {
        return onCircle(share(i % 5, 5), kRingRadius) + Vec3(0, kRingHeight, 0);
    };
    const auto lower = [](int i) {
        return onCircle(share(i % 5, 5) + 0.1f, kRingRadius) - Vec3(0, kRingHeight, 0);
    };
    Mesh mesh;
    const auto addFace = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        // The sums need no halving, since normalizing pushes them out to the sphere anyway. The
        // twelve corners below make one triangle at each corner and one in the middle, all wound
        // the same way.
        const Vec3 ab = a + b, bc = b + c, ca = c + a;
        for (const Vec3& corner : {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca}) {
            mesh.indices.push_back(mesh.add({.position = corner.normalized(), .color = color}));
        }
    };
    // Each round adds one face at the top, two at the side and one at the bottom, so five rounds
    // make twenty. The rings wrap, so `i + 1` may be 5.
    for (int i = 0; i < 5; ++i) {
        addFace(Vec3::unitPY, upper(i), upper(i + 1));
        addFace(upper(i), lower(i), upper(i + 1));
        addFace(lower(i), lower(i + 1), upper(i + 1));
        addFace(Vec3::unitNY, lower(i + 1), lower(i));
    }
    return mesh;
}

} // namespace

Mesh leaf(float length, float width, Color color, float droopDegrees, int segments, float jagged) {
    const float droop = radians(droopDegrees);
    const auto point = [=](float u, float v) {
        // Adding a half rounds to the row's number, so float error cannot flip it. Even rows are
        // notches, narrowed by `jagged`.
        const bool isNotch = _sMath::toInt(v * float(segments) + 0.5f) % 2 == 0;
        // Widest where v to the power 0.75 is 0.5, at about v 0.4. The tip is set to 0 outright,
        // because the sine of a rounded pi is not quite 0.
        const float outline = v < 1 ? std::sin(_sMath::PI * std::pow(v, 0.75f)) : 0;
        const float side = (1 - 2 * u) * outline * (isNotch ? 1 - jagged : 1) * width / 2;
        // A frond's teeth lean toward its tip.
        const float lean = isNotch || u == 0.5f || v == 1 ? 0 : jagged / float(segments);
        // Both edges hang below the middle line by 0.3 of their distance from it, which folds the
        // blade.
        return onDroop(v + lean, droop) * length + Vec3(side, -0.3f * std::abs(side), 0);
    };
    return withLitBack(surface(2, segments, point).painted([=](const Vertex& vertex) {
        const Color blade = mix(darker(color, 0.25f), lighter(color, 0.08f), vertex.uv.y * 1.4f);
        return vertex.uv.x == 0.5f ? lighter(blade, 0.14f) : blade;
    }));
}

Mesh wing(float length, float width, Color root, Color tip, Color rim) {
    constexpr int kSides = 10;
    constexpr float kInsideRim = 0.84f;
    const auto edge = [=](float turns, float reach) {
        // The last column takes exactly the first one's angle, so the outline closes without a
        // gap.
        const Vec3 round = onCircle(turns < 1 ? turns + 0.25f : 0.25f, reach);
        const float along = (round.x + 1) / 2;
        return Vec3(along * length, 0, round.z * (0.45f + 0.85f * along) * width / 2);
    };
    // The inner sheet shrinks from the rim's inner edge at v 0 to a single point at v 1. The band
    // starts from that same edge, so the two meet.
    const auto inner = [&](float u, float v) { return edge(u, kInsideRim * (1 - v)); };
    const auto band = [&](float u, float v) { return edge(u, v == 0 ? 1 : kInsideRim); };
    return withLitBack(surface(kSides, 1, inner).gradient(root, tip, Vec3::unitPX) +
                       surface(kSides, 1, band, rim));
}

Mesh rock(const Vec3& radii, Color color, uint32_t seed) {
    constexpr int kCuts = 9;
    Random random(seed);
    Mesh mesh = geodesicSphere(color).roughened(0.09f, seed);
    // Slicing off caps leaves the broad, flat faces of broken stone.
    for (int cut = 0; cut < kCuts; ++cut) {
        const Vec3 normal = random.spread(Vec3::one).normalized();
        const float depth = random.between(0.6f, 0.85f);
        for (Vertex& vertex : mesh.vertices) {
            // Vertices beyond the plane are pressed straight back onto it, and the rest stay. One
            // at 0.95 along the normal, with a depth of 0.7, moves back by 0.25.
            vertex.position -= normal * std::max(dot(vertex.position, normal) - depth, 0.0f);
        }
    }
    // Slicing moves positions only, so the facets must be made after it.
    return mesh.scaled(radii * 1.1f).faceted().shaded(0.3f);
}

} // namespace kit
