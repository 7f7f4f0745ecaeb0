/*
 * Builds small plants, rocks and a fallen log by joining simple solids sized from the width,
 * height or length that the caller gives. Variation comes from the seed passed in, and the clumps
 * of a bush or the rocks of a pile take successive seeds so that they differ. The two leafy plants
 * share one rosette. Boulders, crag and log pass through a repaint that reads the normals, so the
 * order of turning, painting and scaling matters there.
 */
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/scenery/plants.h"

namespace kit {
namespace {

/// Copies of a leaf round the origin, every other one steeper and smaller.
Mesh rosette(const Mesh& leaf, int count, uint32_t seed) {
    Random random(seed);
    Mesh mesh;
    for (int i = 0; i < count; ++i) {
        const bool inner = i % 2 == 1;
        // Braces evaluate left to right, so the two draws cannot change places. With seven leaves,
        // four are turned by about -52 degrees and three by about -76.
        const Vec3 angles{(inner ? -76 : -52) + random.spread(7),
                          360 * share(i, count) + random.spread(14), 0};
        mesh += leaf.scaled(random.between(0.85f, 1.1f)).turned(angles);
    }
    return mesh;
}

} // namespace

Mesh overgrown(const Mesh& mesh, Color top) {
    // The cosine of about 44 degrees: a unit normal that leans further than that from straight up
    // keeps its vertex's own colour.
    constexpr float kLevel = 0.72f;
    return mesh.painted([=](const Vertex& vertex) {
        return vertex.normal.y > kLevel ? mix(top, vertex.color, 0.15f) : vertex.color;
    });
}

Mesh fern(float width, uint32_t seed, Color color) {
    return rosette(leaf(width * 0.62f, width * 0.27f, color, 85, 7, 0.6f), 7, seed);
}

Mesh broadLeaves(float width, uint32_t seed, Color color) {
    return rosette(leaf(width * 0.62f, width * 0.3f, color, 70, 4), 6, seed);
}

Mesh bush(float width, uint32_t seed, Color color, Color blossoms) {
    constexpr int kBlossoms = 6;
    Random random(seed);
    const Vec3 radii = Vec3(0.36f, 0.3f, 0.36f) * width;
    const Vec3 centre(0, width * 0.2f, 0);
    const Vec3 side = onCircle(random.between(0, 1), width * 0.28f);
    // Each clump gets a seed instead of drawing from the shared generator, so the order in which
    // the sum is evaluated cannot alter the bush.
    Mesh mesh =
        foliage(radii, color, seed).moved(centre) +
        foliage(radii * 0.7f, mix(color, kLime, 0.2f), seed + 1).moved(side + centre * 0.5f) +
        foliage(radii * 0.62f, darker(color, 0.1f), seed + 2).moved(centre * 0.4f - side);
    // A fully transparent blossom colour leaves the bush without blossoms. The upward part of each
    // direction is at least 0.2, so none points level or down, and 0.92 of the main clump's radii
    // sinks their bases into the leaves.
    for (int i = 0; blossoms.a > 0 && i < kBlossoms; ++i) {
        const Vec3 out =
            (onCircle(share(i, kBlossoms)) + Vec3(0, random.between(0.2f, 1.6f), 0)).normalized();
        mesh += cone(width * 0.07f, width * 0.05f, blossoms, 5)
                    .turned({90, 0, 0})
                    .aimed(centre + multiply(out, radii) * 0.92f, out);
    }
    return mesh;
}

Mesh grass(float height, uint32_t seed, Color color) {
    constexpr int kBlades = 7;
    Random random(seed);
    Mesh mesh;
    for (int i = 0; i < kBlades; ++i) {
        // Blades stand 1/7 of a turn apart, about 0.14, so a jitter of 0.05 does not let
        // neighbours change places.
        const Vec3 out = onCircle(share(i, kBlades) + random.spread(0.05f), height);
        const Vec3 across = cross(Vec3::unitPY, out) * 0.07f;
        const Vec3 tip = out * random.between(0.15f, 0.5f);
        const Color foot = darker(color, 0.25f);
        const uint16_t a = mesh.add({.position = out * 0.1f - across, .color = foot});
        const uint16_t b = mesh.add({.position = out * 0.1f + across, .color = foot});
        const uint16_t c = mesh.add({.position = tip + Vec3(0, height * random.between(0.6f, 1), 0),
                                     .color = mix(color, kLime, 0.6f)});
        mesh.addTriangle(a, b, c);
        // The same corners in reverse order, so that the flat blade has a face on both sides
        // without further vertices.
        mesh.addTriangle(a, c, b);
    }
    return mesh;
}

Mesh flower(float height, Color petals) {
    const Vec3 top = Vec3(0, 0.9f, 0.1f) * height;
    const Mesh petal = leaf(height * 0.3f, height * 0.22f, petals, 45, 3).turned({-35, 0, 0});
    const Mesh heart =
        ellipsoid(Vec3(0.08f, 0.06f, 0.08f) * height, kGold, 5).moved({0, height * 0.04f, 0});
    // The head is built round the origin and tilted there, and only then moved to the tip of the
    // stem. Moving it first would swing it off the stem.
    return horn({{0, -0.5f, 0}, {0, height / 2, -0.03f * height}, top}, height * 0.025f,
                height * 0.018f, kLeaf, 3, 2) +
           leaf(height * 0.5f, height * 0.17f, kLeaf, 60, 3).turned({-55, 80, 0}).ring(2) +
           (petal.ring(6) + heart).turned({28, 0, 0}).moved(top);
}

Mesh mushroom(float height, Color cap) {
    const Mesh dot = disc(0.85f, kSnow, 6);
    // Modelled 10 units tall and scaled at the end. The dots follow the cap's profile: between
    // (4.5, 7.8) and (2.5, 9.4) it slopes by atan(1.6 / 2), about 39 degrees, and near the top by
    // atan(0.6 / 2.5), about 14. The last dot is turned by 54 degrees, midway between ring dots at
    // 18 and 90. A change to the profile needs new angles and positions here.
    const Mesh mesh = lathe({{1.9f, -0.5f}, {1.3f, 2.5f}, {1.1f, 6.8f}}, kIvory, 6).shaded(0.2f) +
                      lathe({{0, 6.8f}, {5.2f, 6}}, darker(kSand, 0.1f)) +
                      lathe({{5.2f, 6}, {4.5f, 7.8f}, {2.5f, 9.4f}, {0, 10}})
                          .gradient(darker(cap, 0.15f), lighter(cap, 0.15f)) +
                      dot.turned({39, 0, 0}).moved({0, 8.68f, 3.42f}).turned({0, 18, 0}).ring(5) +
                      dot.turned({14, 0, 0}).moved({0, 9.72f, 1.4f}).turned({0, 54, 0});
    return mesh.scaled(height / 10);
}

Mesh boulders(float width, uint32_t seed, Color stone, Color top) {
    const Mesh pile =
        rock(Vec3(0.38f, 0.34f, 0.34f) * width, stone, seed).moved({0, width * 0.14f, 0}) +
        rock(Vec3(0.2f, 0.17f, 0.2f) * width, lighter(stone, 0.1f), seed + 1)
            .moved(Vec3(0.34f, 0.06f, 0.2f) * width) +
        rock(Vec3(0.13f, 0.1f, 0.13f) * width, darker(stone, 0.1f), seed + 2)
            .moved(Vec3(-0.3f, 0.04f, 0.3f) * width);
    return overgrown(pile, top);
}

Mesh crag(float width, float height, uint32_t seed, Color stone, Color top) {
    const Mesh tower =
        lathe({{55, -10}, {42, 28}, {43, 52}, {33, 66}, {29, 92}, {0, 100}}, stone, 7)
            .roughened(6, seed);
    // Slopes are judged on the 100-unit model, before the stretch to width and height, so a tall
    // thin crag gets its top colour in the same places as a squat one.
    return overgrown(tower.faceted().shaded().mottled(0.1f, seed), top)
        .scaled(Vec3(width, height, width) / 100);
}

Mesh fallenLog(float length, uint32_t seed) {
    const float radius = length * 0.09f;
    // The trunk is made upright, so its sawn ends are the faces whose normals lie along y. They
    // must be painted before the trunk is laid down.
    const Mesh trunk = lathe({{0, 0},
                              {radius, 0},
                              {radius * 0.95f, length / 2},
                              {radius * 0.8f, length},
                              {0, length}},
                             kBark, 7)
                           .roughened(radius * 0.08f, seed)
                           .faceted()
                           .paintedFaces([](const Vertex& face) {
                               return std::abs(face.normal.y) > 0.8f ? kStraw : kBark;
                           });
    // Turned first, so that moss settles on what is now the upper side. For a length of 100 the
    // radius is 9 and the axis lies at 6.3, which sinks the log 2.7 into the ground. The limb
    // joins after the repaint and stays bare bark.
    return overgrown(trunk.turned({0, 0, 90}).moved({length / 2, radius * 0.7f, 0}), kMoss)
               .mottled(0.08f, seed) +
           limb({0, radius, 0}, {radius, radius * 2.6f, radius}, radius * 0.35f, radius * 0.22f,
                kBark, 4);
}

} // namespace kit
