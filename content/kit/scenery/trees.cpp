// Each tree is drawn at a height of about 1 and then scaled.

#include "content/kit/model/path.h"
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/scenery/plants.h"

namespace kit {
namespace {

// Takes knots as fractions of the height and scales position and thickness together, so a tree
// keeps its proportions at any size. A last radius of 0 closes the limb in a point.
Mesh wood(std::vector<Knot> knots, float height, Color color, int sides) {
    for (Knot& knot : knots) {
        knot = {knot.at * height, knot.radius * height};
    }
    return tube(knots, color, sides).faceted();
}

Mesh crown(const Vec3& at, const Vec3& radii, float height, Color color, Random& random) {
    // Each crown takes two draws, a shade and a seed, so crowns of one tree differ in colour and
    // shape.
    const Color shade = mix(color, kLime, random.between(0, 0.25f));
    return foliage(radii * height, shade, random.next()).moved(at * height);
}

} // namespace

// Shapes a lump of about unit size and stretches it to `radii`. The turn by seed comes before the
// stretch, so a flat crown stays flat along the axes the caller gave.
Mesh foliage(const Vec3& radii, Color color, uint32_t seed) {
    const Mesh lump =
        lathe({{0, -0.7f}, {0.85f, -0.5f}, {1, 0.12f}, {0.62f, 0.76f}, {0, 1}}, color, 6)

            .deformed([](const Vec3& point) {
                // Staggered rings make triangles of like size.
                return rotation({0, -48 * point.y, 0}).transformPoint(point);
            })
            .roughened(0.09f, seed);
    return lump.turned({0, float(seed % 360), 0})
        .scaled(radii)
        .faceted()
        .gradient(darker(color, 0.35f), mix(color, kLime, 0.3f))
        .mottled(0.07f, seed);
}

Mesh tree(float height, uint32_t seed, Color leaves) {
    constexpr int kBoughs = 3;
    Random random(seed);
    const Vec3 fork = Vec3(0, 0.38f, 0) + random.spread({0.04f, 0.04f, 0.04f});
    const Vec3 top = Vec3(0, 0.78f, 0) + random.spread({0.05f, 0, 0.05f});
    // The trunk starts below the ground to suit uneven land. The top crown reaches 0.78 + 0.22 =
    // 1, so the foliage ends at about `height`.
    Mesh mesh = wood({{{0, -0.03f, 0}, 0.085f}, {{0, 0.08f, 0}, 0.05f}, {fork, 0.04f}, {top, 0}},
                     height, kBark, 5) +
                crown(top, {0.27f, 0.22f, 0.27f}, height, leaves, random);
    const float start = random.between(0, 1);
    for (int i = 0; i < kBoughs; ++i) {
        const Vec3 end =
            onCircle(start + share(i, kBoughs), 0.24f) + Vec3(0, random.between(0.52f, 0.68f), 0);
        // Starts a little below the fork so that the thick end is buried in the trunk.
        mesh += wood({{fork - Vec3(0, 0.04f, 0), 0.028f}, {end, 0}}, height, kBark, 4);
        mesh +=
            crown(end, Vec3(1, 0.75f, 1) * random.between(0.17f, 0.22f), height, leaves, random);
    }
    return mesh;
}

Mesh giantTree(float height, uint32_t seed, Color leaves) {
    constexpr int kBoughs = 4;
    Random random(seed);
    const Color bark = mix(kBark, kStone, 0.25f);
    const Vec3 fork = Vec3(0, 0.6f, 0) + random.spread({0.04f, 0.03f, 0.04f});
    Mesh mesh =
        wood({{{0, -0.02f, 0}, 0.06f}, {{0, 0.25f, 0}, 0.042f}, {fork, 0.036f}, {{0, 0.92f, 0}, 0}},
             height, bark, 6) +
        crown({0, 0.9f, 0}, {0.3f, 0.12f, 0.3f}, height, leaves, random);
    const float start = random.between(0, 1);
    for (int i = 0; i < kBoughs; ++i) {
        // One direction serves the root, bough and vine of each round, so the four sets stand
        // evenly about the trunk.
        const Vec3 out = onCircle(start + share(i, kBoughs));
        const Vec3 end = out * 0.26f + Vec3(0, random.between(0.68f, 0.83f), 0);
        // Straight below the vine's start, as both lie 0.06 beyond the bough's end. The longest
        // drop from the lowest bough ends at 0.68 - 0.5 = 0.18, clear of the ground.
        const Vec3 vineEnd = end + out * 0.06f - Vec3(0, random.between(0.25f, 0.5f), 0);
        // A buttress runs from outside the trunk, over a thicker knee, into the trunk's axis at
        // 0.26, where its thin end is hidden.
        mesh += wood({{out * 0.13f - Vec3(0, 0.02f, 0), 0.016f},
                      {out * 0.05f + Vec3(0, 0.05f, 0), 0.028f},
                      {{0, 0.26f, 0}, 0}},
                     height, bark, 3);
        mesh += wood({{fork - Vec3(0, 0.05f, 0), 0.026f}, {end, 0}}, height, bark, 4);
        // Begins outside the bough but within its crown, whose radius is at least 0.18, so it
        // seems to hang from the leaves.
        mesh += wood({{end + out * 0.06f, 0.008f}, {vineEnd, 0}}, height, kMoss, 3);
        mesh +=
            crown(end, Vec3(1, 0.45f, 1) * random.between(0.18f, 0.24f), height, leaves, random);
    }
    return mesh;
}

Mesh distantTree(float height, uint32_t seed, Color leaves) {
    Random random(seed);
    // The crown tops out at 0.62 + 0.38 = 1 and hides the trunk's tip at 0.7. Three sides are
    // enough from afar.
    return wood({{{0, -0.05f, 0}, 0.06f}, {{0, 0.7f, 0}, 0}}, height, kBark, 3) +
           crown({0, 0.62f, 0}, {0.42f, 0.38f, 0.42f}, height, leaves, random);
}

Mesh palm(float height, uint32_t seed, Color fronds) {
    constexpr int kRings = 5, kFronds = 8;
    Random random(seed);
    const Vec3 top = (onCircle(random.between(0, 1), 0.17f) + Vec3(0, 0.86f, 0)) * height;
    // The middle point has 0.68 of the lean at half the height, so the trunk slants first and then
    // straightens toward the crown.
    const Mesh trunk = horn({{0, -0.03f * height, 0}, multiply(top, {0.68f, 0.5f, 0.68f}), top},
                            height * 0.042f, height * 0.022f, kWood, 5, kRings);
    Mesh mesh = trunk.faceted().paintedFaces([](const Vertex& face) {
        // Face coordinates run along the trunk, so alternate rings get the darker wood.
        return _sMath::toInt(face.uv.y * kRings) % 2 == 0 ? kWood : darker(kWood, 0.18f);
    });
    for (int i = 0; i < kFronds; ++i) {
        const bool upper = i % 2 == 0;
        // Even fronds are pitched more steeply than odd ones, which makes two layers. They start
        // 45 degrees apart, and the 12 degrees of spread cannot make neighbours swap places.
        const Vec3 angles{(upper ? -52 : -18) + random.spread(8),
                          360 * share(i, kFronds) + random.spread(12), 0};
        mesh += leaf(height * 0.52f, height * 0.19f, upper ? mix(fronds, kLime, 0.3f) : fronds, 88,
                     7, 0.5f)
                    .turned(angles)
                    .moved(top);
    }
    // Set off from the axis here, copied round it by `ring`, and only then moved to the top; moved
    // first, the copies would circle the trunk's foot.
    const Mesh nut = sphere(height * 0.026f, kBark, 4).moved(Vec3(0, -0.028f, 0.035f) * height);
    return mesh + nut.ring(3).moved(top);
}

Mesh bamboo(float height, uint32_t seed) {
    constexpr int kCanes = 5, kJoints = 5;
    Random random(seed);
    Mesh mesh;
    for (int i = 0; i < kCanes; ++i) {
        // The circle's radius is the full height, so the factors below are fractions of it: at 60
        // tall, a cane starts 3 from the middle and ends 12 out.
        const Vec3 out = onCircle(share(i, kCanes) + random.spread(0.08f), height);
        const Vec3 top = out * 0.2f + Vec3(0, height * random.between(0.7f, 1), 0);
        // The path gives points by length along the cane, which the leaves need. Its middle has
        // only 0.42 of the lean, so canes curve outward as they rise.
        const Path cane({out * 0.05f - Vec3(0, 1, 0), multiply(top, {0.42f, 0.5f, 0.42f}), top});
        mesh += horn({cane.at(0), cane.at(cane.length() / 2), top}, height * 0.016f,
                     height * 0.006f, kLime, 4, kJoints)
                    .paintedFaces([](const Vertex& face) {
                        return _sMath::toInt(face.uv.y * kJoints) % 2 == 0
                                   ? mix(kLime, kStraw, 0.4f)
                                   : kGrass;
                    });
        // Spaced closer toward the tip, where the last two almost coincide and form a tuft.
        for (const float along : {0.55f, 0.7f, 0.85f, 0.99f, 1.0f}) {
            mesh += leaf(height * 0.24f, height * 0.08f, kLeaf, 50, 2)
                        .turned({-20, random.between(0, 360), 0})
                        .moved(cane.at(along * cane.length()));
        }
    }
    return mesh;
}

Mesh deadTree(float height, uint32_t seed) {
    constexpr int kBoughs = 3;
    Random random(seed);
    const Color bark = mix(kBark, kSlate, 0.45f);
    const Vec3 bend = Vec3(0, 0.5f, 0) + random.spread({0.08f, 0, 0.08f});
    Mesh mesh =
        wood({{{0, -0.03f, 0}, 0.09f}, {{0, 0.1f, 0}, 0.055f}, {bend, 0.04f}, {{0, 1, 0}, 0}},
             height, bark, 5);
    for (int i = 0; i < kBoughs; ++i) {
        const Vec3 out = onCircle(share(i, kBoughs) + random.spread(0.1f));
        // Starts at 0.65, 0.85 and 1.05 of the way to the bend, all near enough to the trunk's
        // line for the boughs to grow out of it.
        const Vec3 start = bend * (0.65f + 0.2f * float(i));
        // Goes mostly outward, then mostly up, which gives a crooked elbow. The highest tip is
        // near 0.86, below the trunk's own at 1.
        mesh += wood({{start, 0.028f},
                      {start + out * 0.2f + Vec3(0, 0.1f, 0), 0.018f},
                      {start + out * 0.27f + Vec3(0, 0.33f, 0), 0}},
                     height, bark, 4);
    }
    return mesh.shaded(0.2f);
}

} // namespace kit
