/*
 * Builds the meshes that a creature's rig is dressed in. Body, eyes, spots and spikes all take
 * their places from `onSkin`, which maps a direction in the unit sphere to a tapered and pitched
 * ellipsoid, so they follow any change of the segment. Body parts and eyes are made as a left half
 * and mirrored here, while limbs, wings and feelers are made for the left side only and paired by
 * the caller. Legs and wings come out in model space; feelers start at the origin, and the caller
 * moves them to their root.
 */
#include "content/kit/figure/creature_parts.h"

#include "content/kit/model/solids.h"

#include <algorithm>

namespace kit {
namespace {

using Segment = Anatomy::Segment;

/// Where a segment's spots are, and how large as a share of its width.
constexpr struct {
    Vec3 direction;
    float size;
} kSpots[] = {{{0.45f, 0.8f, 0.4f}, 0.21f},
              {{0.85f, 0.5f, -0.05f}, 0.19f},
              {{0.36f, 0.85f, -0.3f}, 0.24f},
              {{0.5f, 0.4f, -0.75f}, 0.16f}};

// These are about unit length, which puts the small eyes on the skin, as `onSkin` does not
// normalize.
constexpr Vec3 kSmallEyes[] = {{0.2f, 0.78f, 0.6f}, {0.62f, 0.72f, 0.3f}, {0.9f, 0.35f, 0.25f}};

/// Whether the triangle at a place of a segment's grid is marked. Columns count from the spine,
/// rows from the rear.
bool isMarked(Marking marking, float column, float row, int columns) {
    const int half = columns / 2;
    switch (marking) {
    case Marking::Bands:
        return _sMath::toInt(row) % 2 == 0;
    case Marking::Stripe:
        // One column on each side of the spine makes the stripe two columns wide.
        return column < 1;
    case Marking::Chevrons:
        // Row and column are weighed against each other, so a mark moves one row forward for each
        // column down the side. Adding 2 * columns keeps the sum positive for the remainder and,
        // being even, does not change which rows are odd.
        return column < float(half) && _sMath::toInt(row - column + float(2 * columns)) % 2 == 1;
    default:
        return false;
    }
}

/// The left half of the skin, with u from the spine to the belly and v from the rear to the front.
Mesh halfSkin(const Segment& segment, int columns, int rows) {
    const bool plated = segment.marking == Marking::Plates;
    const auto point = [&](float u, float v) {
        // At the front end and along the belly the sine is not exactly 0 in floats. Setting it to
        // 0 closes the tip and puts the edge on the mirror plane, where the halves meet.
        const float girth = v < 1 ? swing(v / 2) : 0;
        // Every second ring is a seam, drawn in by a tenth toward the centre. The added 0.5
        // rounds, so that a ring at 3.9999 still counts as 4.
        const bool isSeam = plated && _sMath::toInt(v * float(rows) + 0.5f) % 2 == 0;
        const Vec3 ring = onCircle(u / 2, girth);
        const Vec3 skin = onSkin(segment, {u < 1 ? ring.x : 0, ring.z, -std::cos(v * _sMath::PI)});
        return isSeam ? _sMath::lerp(skin, onSkin(segment, Vec3::zero), 0.1f) : skin;
    };
    return surface(columns, rows, point).insideOut();
}

Mesh paintedSkin(const Segment& segment, int sides) {
    const int columns = sides / 2;
    // Markings need more rows to show: 12 sides give 6 columns, with 6 rows when plain and 8
    // otherwise.
    const int rows = segment.marking == Marking::Plain ? sides / 2 : sides * 2 / 3;
    const Mesh skin = halfSkin(segment, columns, rows).paired().smoothed();
    if (segment.marking == Marking::Plates) {
        return skin.painted([&](const Vertex& vertex) {
            // This must be the same test as in `halfSkin`, or the colour would miss the grooves.
            const bool isSeam = _sMath::toInt(vertex.uv.y * float(rows) + 0.5f) % 2 == 0;
            return isSeam ? segment.markingColor : segment.color;
        });
    }
    return skin.paintedFaces([&](const Vertex& face) {
        const bool marked =
            isMarked(segment.marking, face.uv.x * float(columns), face.uv.y * float(rows), columns);
        return marked ? segment.markingColor : segment.color;
    });
}

Mesh spotsOf(const Segment& segment) {
    Mesh spots;
    for (const auto& [direction, size] : kSpots) {
        const Matrix frame = Matrix::facing(direction) * rotation({90, 0, 0});
        // The disc is set at distance 1, turned toward its spot and normalized onto the unit
        // sphere, so `onSkin` bends it like the body. The factor 1.015 lifts it clear of the skin,
        // which would otherwise cut through it.
        spots += disc(size, segment.markingColor, 8).deformed([&](const Vec3& point) {
            return onSkin(segment,
                          frame.transformPoint(point + Vec3::unitPY).normalized() * 1.015f);
        });
    }
    return spots.paired();
}

Mesh spikesOf(const Segment& segment) {
    Mesh spikes;
    const float length = segment.radii.y * 0.8f;
    for (int i = 0; i < segment.spikes; ++i) {
        // The spikes are spread evenly from front to rear and keep off both ends: three of them
        // get z = 0.45, 0 and -0.45 before normalizing.
        const Vec3 out =
            Vec3(0.45f, 0.9f, 0.9f - 1.8f * share(i + 1, segment.spikes + 1)).normalized();
        // The base sits at 0.9 of the skin, so that no gap shows under the spike.
        const Vec3 base = onSkin(segment, out * 0.9f);
        spikes += limb(base, base + (out + Vec3(0, 0, -0.4f)) * length, length * 0.3f, 0,
                       segment.markingColor, 4);
    }
    return spikes.paired();
}

/// Paints a tube in `band` from the share `from` of its knots on, and in `color` before.
Mesh tipped(const Mesh& tube, Color color, Color band, float from) {
    return tube.paintedFaces([=](const Vertex& face) { return face.uv.y > from ? band : color; });
}

Mesh scytheMesh(const Anatomy::Leg& leg) {
    const float length = distance(leg.knee, leg.foot);
    // The outline is in units of the blade's length, from just behind the knee to just past the
    // foot. The thickness is divided by that length because `scaled` multiplies it back.
    const Mesh blade = extrude({{-0.08f, 0.06f},
                                {0.3f, 0.17f},
                                {0.7f, 0.12f},
                                {1.05f, -0.1f},
                                {0.72f, -0.03f},
                                {0.6f, -0.15f},
                                {0.52f, -0.04f},
                                {0.38f, -0.17f},
                                {0.3f, -0.05f},
                                {0.16f, -0.17f},
                                {0.06f, -0.07f},
                                {-0.06f, -0.07f}},
                               leg.thickness / length)
                           .gradient(leg.color, leg.band, {1, -1.5f, 0});
    return blade.turned({0, -90, 0})
        .scaled(length)
        .aimed(leg.knee, leg.foot - leg.knee, leg.knee - leg.hip);
}

} // namespace

Vec3 onSkin(const Segment& segment, const Vec3& direction) {
    // Narrowing acts on width and height only and sets in a little beyond the middle. The wasp's
    // belly, with a taper of 0.8, is down to 1 - 0.8 * 0.75 = 0.4 of its girth at the very rear.
    const float narrowing = 1 - std::abs(segment.taper) * 0.75f *
                                    ease(segment.taper > 0 ? -direction.z : direction.z, -0.3f, 1);
    const Vec3 point = multiply(multiply(direction, {narrowing, narrowing, 1}), segment.radii);
    // The pitch is applied after the taper, so the taper follows the segment's own axis. A
    // direction shorter than 1 gives a point inside, and zero gives the centre.
    return segment.centre + rotation({segment.pitch, 0, 0}).transformDirection(point);
}

Mesh segmentMesh(const Segment& segment, int sides) {
    const Mesh spots = segment.marking == Marking::Spots ? spotsOf(segment) : Mesh();
    // Spikes are added after the shading, so they keep their plain colour.
    return (paintedSkin(segment, sides) + spots).shaded(0.4f) + spikesOf(segment);
}

Mesh upperLegMesh(const Anatomy::Leg& leg, int sides) {
    const float radius = leg.thickness;
    const Vec3 belowKnee = _sMath::lerp(leg.hip, leg.knee, 0.72f);
    // The limit must match the knots: of three, 0.5 is the middle one, so the band covers the last
    // 28% of the way to the knee.
    return tipped(tube({{leg.hip, radius * 0.7f}, {belowKnee, radius}, {leg.knee, radius * 1.1f}},
                       leg.color, sides),
                  leg.color, leg.band, 0.5f);
}

Mesh lowerLegMesh(const Anatomy::Leg& leg, int sides) {
    if (leg.blade) {
        return scytheMesh(leg);
    }
    const float radius = leg.thickness;
    // The shin bulges outward by 12% of its length, in the horizontal direction from hip to foot.
    const Vec3 bow =
        (leg.foot - leg.hip).horizontal().normalized() * (distance(leg.knee, leg.foot) * 0.12f);
    const auto along = [&](float t) { return _sMath::lerp(leg.knee, leg.foot, t); };
    const Mesh shin = tube({{along(0.05f), radius * 0.72f},
                            {along(0.38f) + bow, radius * 0.85f},
                            {along(0.74f) + bow * 0.7f, radius * 0.5f},
                            {leg.foot, 0}},
                           leg.color, sides);
    return tipped(shin, leg.color, leg.band, 2.0f / 3);
}

Mesh wingMesh(const Anatomy::Wing& plan) {
    // The tilt comes before the sweep, so it turns about the wing's own length. The other way
    // round, a swept wing would be tilted askew.
    return wing(plan.length, plan.width, plan.inner, plan.outer, plan.rim)
        .turned({-14, 0, 0})
        .turned({0, plan.sweep, 0})
        .moved(plan.root);
}

Mesh eyeMesh(const Anatomy::Eyes& eyes, Color brow, int sides) {
    const Mesh glint = disc(0.17f, kSnow, 5).turned({90, 0, 0});
    const Mesh ball = sphere(1, eyes.color, sides).turned({90, 0, 0});
    if (!eyes.pupils) {
        const Mesh facets = ball.gradient(darker(eyes.color, 0.4f), lighter(eyes.color, 0.2f));
        return (facets + glint.moved({0, 0, 0.98f}).turned({-30, -10, 0})).scaled(eyes.radius);
    }
    const Mesh pupil = cone(0.48f, 0.17f, kInk, sides).scaled({0.75f, 1, 1}).turned({90, 0, 0});
    // The profile stays outside the unit ball, with 1.16 against about 0.97 at height 0.24, so the
    // lid covers the eye. Its roll of 24 degrees makes the scowl.
    const Mesh lid = lathe({{0, 0.2f}, {1.16f, 0.24f}, {0.8f, 0.86f}, {0, 1.12f}}, brow, sides);
    return (ball + pupil.moved({0, 0, 0.9f}).turned({6, -14, 0}) + lid.turned({-16, 0, 24}))
        .scaled(eyes.radius);
}

Mesh eyesMesh(const Anatomy::Eyes& eyes, const Segment& head, int sides) {
    // Both places are shorter than 1, at about 0.87 and 0.8, so the eye's centre is sunk in the
    // head.
    const Vec3 place = eyes.pupils ? Vec3(0.44f, 0.26f, 0.7f) : Vec3(0.58f, 0.24f, 0.5f);
    Mesh left = eyeMesh(eyes, darker(head.color, 0.35f), sides)
                    .aimed(onSkin(head, place), {0.3f, 0.05f, 1});
    // The cap keeps a larger `smallPairs` from reading past the table.
    for (int i = 0; i < std::min(eyes.smallPairs, int(std::size(kSmallEyes))); ++i) {
        left += sphere(eyes.radius * 0.36f, eyes.color, 5).moved(onSkin(head, kSmallEyes[i]));
    }
    return left.paired();
}

Mesh antennaMesh(const Anatomy::Feeler& antenna) {
    // The shape is for length 1 and its first knot is below the origin, so the root is buried in
    // the head. Scaling thickens the stalk along with its length.
    const Mesh stalk = tube({{{0, -0.05f, 0}, 0.045f},
                             {{0.1f, 0.45f, 0.1f}, 0.03f},
                             {{0.3f, 0.7f, 0.4f}, 0.025f},
                             {{0.42f, 0.72f, 0.62f}, 0.07f},
                             {{0.48f, 0.7f, 0.76f}, 0}},
                            antenna.color, 4);
    return tipped(stalk, antenna.color, antenna.tip, 0.5f).scaled(antenna.length);
}

Mesh mandibleMesh(const Anatomy::Feeler& mandible) {
    // The tip crosses to negative x, so the two fangs curve toward each other.
    const Mesh fang = tube({{{0, 0, -0.1f}, 0.17f},
                            {{0.2f, -0.08f, 0.3f}, 0.19f},
                            {{0.14f, -0.26f, 0.68f}, 0.12f},
                            {{-0.16f, -0.46f, 0.92f}, 0}},
                           mandible.color, 5);
    return tipped(fang, mandible.color, mandible.tip, 2.0f / 3).scaled(mandible.length);
}

} // namespace kit
