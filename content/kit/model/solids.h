#pragma once

#include "content/kit/mesh.h"

// The shapes that models are put together from. Round ones are shaded smooth; `faceted()` makes
// them angular. `sides` is the number of faces round a shape, and decides what it costs.

namespace kit {

class Path;

/// The sheet of `columns` x `rows` cells through `point(u, v)`, with u and v from 0 to 1 as its
/// texture coordinates. Seen from the front, u runs to the right and v upward.
Mesh surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point,
             Color color = Color::white);

/// Centred on the origin.
Mesh box(const Vec3& size, Color color = Color::white);
/// Standing on the origin, with its top scaled by `taper`; 0 makes a pyramid.
Mesh block(const Vec3& size, Color color = Color::white, float taper = 1);
/// Centred on the origin, with its edges cut off `bevel` deep so that they catch the light.
Mesh bevelledBox(const Vec3& size, float bevel, Color color = Color::white);
/// A square bar between two points.
Mesh beam(const Vec3& from, const Vec3& to, float thickness, Color color = Color::white);

/// Centred on the origin, with its poles on the y axis.
Mesh ellipsoid(const Vec3& radii, Color color = Color::white, int sides = 10);
Mesh sphere(float radius, Color color = Color::white, int sides = 10);
/// An outline of (radius, height) points, from the bottom up, spun round the y axis. It is closed
/// only where the radius is 0. Bends sharper than `creaseDegrees` stay edges.
Mesh lathe(const std::vector<Vec2>& outline, Color color = Color::white, int sides = 10,
           float creaseDegrees = 65);
/// Closed, and standing on the origin.
Mesh cylinder(float radius, float height, Color color = Color::white, int sides = 10);
Mesh cone(float radius, float height, Color color = Color::white, int sides = 10);
/// Lying round the origin; `thickness` is the radius of its tube.
Mesh torus(float radius, float thickness, Color color = Color::white, int sides = 12);
/// Flat on the ground, facing up.
Mesh disc(float radius, Color color = Color::white, int sides = 12);

/// A place on a tube.
struct Knot {
    Vec3 at;
    float radius = 1;
};
/// A closed tube with a ring at each knot; a radius of 0 makes a point. Its v runs evenly from
/// knot to knot. `flatten` scales its thickness across the level direction.
Mesh tube(const std::vector<Knot>& knots, Color color = Color::white, int sides = 6,
          float flatten = 1);
/// A straight tapered tube.
Mesh limb(const Vec3& from, const Vec3& to, float fromRadius, float toRadius,
          Color color = Color::white, int sides = 6);
/// A tapered tube that curves through the points: a horn, a vine, a trunk.
Mesh horn(const std::vector<Vec3>& points, float fromRadius, float toRadius,
          Color color = Color::white, int sides = 5, int segments = 4);

/// A cross-section of (left, up) points carried along a path: a rail, a wall, a tunnel. Listed
/// from left to right it faces up.
Mesh sweep(const std::vector<Vec2>& section, const Path& path, int segments,
           Color color = Color::white);

/// An outline in the xy plane, facing +z. It may be concave, and run either way round.
Mesh polygon(const std::vector<Vec2>& outline, Color color = Color::white);
/// The same as a solid, `depth` thick and centred on that plane.
Mesh extrude(const std::vector<Vec2>& outline, float depth, Color color = Color::white);

/// A pointed blade with a paler midrib, from the origin along +z, seen from both sides. It curves
/// down by `droopDegrees` over its length. A `jagged` (0 to 1) edge makes a frond.
Mesh leaf(float length, float width, Color color, float droopDegrees = 30, int segments = 4,
          float jagged = 0);
/// A flat, rounded left wing from the origin along +x, seen from both sides. Its colour runs from
/// `root` to `tip` inside a band of `rim`.
Mesh wing(float length, float width, Color root, Color tip, Color rim);

/// A faceted boulder round the origin.
Mesh rock(const Vec3& radii, Color color, uint32_t seed = 1);

} // namespace kit
