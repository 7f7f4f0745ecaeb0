/*
 * Assembles old masonry from simple solids. The wall, pillar and gateway use `ashlar` for their
 * blocks, with one Random per call behind the stains and shifts, so a seed repeats its result; the
 * temple and the head use no randomness. Surfaces that should carry moss pass through `overgrown`,
 * and parts that must keep their own colour are added after it. The pillar, temple and head are
 * built to fixed figures and scaled as the last step.
 */
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/scenery/buildings.h"
#include "content/kit/scenery/plants.h"

#include <algorithm>

namespace kit {
namespace {

// Colours the shrine's doorway and the head's eye sockets and mouth, which are thin boxes set on
// the surface, not holes cut into it.
constexpr Color kHollow = rgb(0x241F2B);

/// A block that time has shifted and stained, standing on `at`.
Mesh ashlar(const Vec3& at, const Vec3& size, Color stone, Random& random) {
    // These draws come from the caller's sequence, so adding or dropping one block changes the
    // look of all that follow it.
    const Color stained = mix(stone, kMoss, random.chance(0.2f) ? 0.3f : 0);
    const Color shade = darker(stained, random.between(0, 0.2f));
    return block(size, shade, 0.96f).shaded(0.12f).placed(at, random.spread(3));
}

} // namespace

Mesh ruinedWall(float length, float height, uint32_t seed, Color stone) {
    // The block size is stretched to fill the wall: 60 x 21 gives 5 columns and 3 courses of
    // exactly 12 x 7. At least one of each keeps the divisions below from dividing by zero.
    const int columns = std::max(_sMath::toInt(length / 12), 1);
    const int courses = std::max(_sMath::toInt(height / 7), 1);
    const Vec3 size(length / float(columns), height / float(courses), 8);
    Random random(seed);
    Mesh mesh;
    // Every course lies within the one below, so no block hangs in the air.
    float from = -length / 2;
    // The count can run out before the courses do, so `height` is an upper limit; a wall one block
    // long gets a single course.
    int count = columns;
    for (int course = 0; course < courses && count > 0; ++course) {
        for (int i = 0; i < count; ++i) {
            mesh += ashlar({from + (float(i) + 0.5f) * size.x, float(course) * size.y - 0.5f, 0},
                           size, stone, random);
        }
        // A course is one or two blocks shorter than the last. Starting half a block in keeps the
        // joints staggered; when two go, the start may move in by one and a half instead, which
        // puts the gap on the left.
        const int lost = random.below(2);
        from += size.x * (0.5f + (random.chance(0.3f) ? float(lost) : 0));
        count -= 1 + lost;
    }
    // A smaller block lies in front of the wall, sunk 2 units into the ground as if fallen.
    mesh += ashlar({length * 0.3f, -2, 10}, size * 0.8f, stone, random);
    return overgrown(mesh, kMoss);
}

Mesh pillar(float height, bool broken, uint32_t seed, Color stone) {
    Random random(seed);
    // The figures below add up to 50: the base ends at 4, four drums of 10.5 reach 46, and the
    // capital adds 4. Broken, two drums end near 25.
    const float unit = height / 50;
    Mesh mesh = ashlar({0, -1, 0}, {13, 5, 13}, stone, random);
    const int drums = broken ? 2 : 4;
    for (int i = 0; i < drums; ++i) {
        const Color shade = darker(stone, random.between(0, 0.16f));
        const float radius = 4.8f - 0.2f * float(i);
        Mesh drum = lathe({{radius - 0.3f, 0}, {radius, 0.7f}, {radius - 0.2f, 10.5f}, {0, 10.5f}},
                          shade, 8);
        if (broken && i == drums - 1) {
            // Shears only the points above 5, so the top slants by about 3 units either way while
            // the foot still sits flat on the drum below.
            drum = drum.deformed(
                [](const Vec3& p) { return p + Vec3(0, p.y > 5 ? p.x * 0.7f : 0, 0); });
        }
        mesh += drum.faceted().placed({0, 4 + 10.5f * float(i), 0}, random.spread(8));
    }
    if (!broken) {
        mesh += block({9, 4, 9}, stone, 1.45f).moved({0, 46, 0});
    }
    return overgrown(mesh, kMoss).scaled(unit);
}

Mesh gateway(float width, float height, uint32_t seed, Color stone) {
    constexpr int kCourses = 5;
    Random random(seed);
    const float pier = width * 0.3f, course = height / kCourses;
    Mesh mesh;
    for (const float side : {1.0f, -1.0f}) {
        for (int i = 0; i < kCourses; ++i) {
            // The top course grows inward only. With a width of 40 the pier is 12 and the overhang
            // 4.8: the inner edge moves from 20 to 15.2 and the outer stays at 32.
            const float overhang = i == kCourses - 1 ? pier * 0.4f : 0;
            const float breadth = pier * (i == 0 ? 1.2f : 1) + overhang;
            mesh += ashlar({side * (width + pier - overhang) / 2, course * float(i) - 0.5f, 0},
                           {breadth, course, i == 0 ? pier * 1.2f : pier}, stone, random);
        }
    }
    mesh +=
        ashlar({0, height - 0.5f, 0}, {width + pier * 2.5f, course, pier * 1.2f}, stone, random);
    mesh +=
        ashlar({0, height + course - 0.5f, 0}, {width * 0.9f, course * 0.7f, pier}, stone, random);
    // Lies just proud of the lintel, whose face is at 0.6 of the pier. It joins after the moss so
    // that it stays gold, and `ring` puts a second one on the back.
    const Mesh sun = cone(course * 0.7f, course * 0.25f, kGold, 8).faceted().turned({90, 0, 0});
    return overgrown(mesh, kMoss) + sun.moved({0, height + course * 0.6f, pier * 0.62f}).ring(2);
}

Mesh temple(float width, Color stone) {
    constexpr int kTiers = 4, kSteps = 12;
    // Laid out for a width of 100: the tiers reach 48 and the shrine adds 14 + 3 + 6, which makes
    // 71.
    constexpr float kTierHeight = 12, kTop = kTiers * kTierHeight;
    Mesh tiers;
    for (int i = 0; i < kTiers; ++i) {
        const float side = 100 - 18 * float(i);
        tiers += (block({side, kTierHeight - 2, side}, stone, 0.9f).shaded(0.25f) +
                  block({side * 0.93f, 2, side * 0.93f}, lighter(stone, 0.15f))
                      .moved({0, kTierHeight - 2, 0}))
                     .moved({0, kTierHeight * float(i), 0});
    }
    const Mesh step = block({18, kTop / kSteps, 12}, lighter(stone, 0.2f)).shaded(0.2f);
    // Twelve steps of 4 climb the same 48 units. Each is 12 deep but set back only 3.1, so they
    // overlap and leave no gaps behind the treads.
    const Mesh stair =
        step.moved({0, 0, 52}).repeated(kSteps, {0, kTop / kSteps, -3.1f}) +
        beam({10.5f, 0, 58}, {10.5f, kTop, 20.5f}, 4.5f, darker(stone, 0.15f)).paired();
    const Mesh shrine = block({28, 14, 26}, stone, 0.95f) +
                        block({9, 11, 2}, kHollow, 0.8f).moved({0, 0, 12.4f}) +
                        block({32, 3, 30}, kRust).moved({0, 14, 0}) +
                        block({24, 6, 22}, stone, 0.6f).moved({0, 17, 0});
    return (overgrown(tiers, kMoss) + stair + shrine.moved({0, kTop, 0})).scaled(width / 100);
}

Mesh stoneHead(float height, Color stone) {
    const Color carved = lighter(stone, 0.12f);
    // Modelled for +x only; `paired` supplies the other half. The teal box sits 0.4 further out
    // than the dark one, or it would be hidden inside it.
    const Mesh side = box({6, 2.6f, 1}, kHollow).moved({5.6f, 24, 10.8f}) +
                      box({2, 2, 1}, kTeal).moved({5.2f, 24, 11.2f}) +
                      box({9, 2.6f, 4}, carved).turned({0, 0, 8}).moved({5.4f, 27, 11}) +
                      block({3, 15, 5}, darker(stone, 0.1f)).moved({12.6f, 13, 0});
    const Mesh face = bevelledBox({24, 36, 22}, 3, stone).moved({0, 16, 0}).shaded() +
                      side.paired() + block({7.5f, 12, 8}, carved, 0.4f).moved({0, 15, 11}) +
                      bevelledBox({13, 5.5f, 4}, 1.2f, carved).moved({0, 9, 11}) +
                      box({10, 1, 1}, kHollow).moved({0, 9, 12.7f});
    // Ends at 32 + 8 = 40, the height that the final scaling divides by. Only this part gets moss,
    // so the features stay bare.
    const Mesh crown = block({24, 8, 22}, darker(stone, 0.12f), 1.12f).moved({0, 32, 0});
    return (face + overgrown(crown, kMoss)).scaled(height / 40);
}

} // namespace kit
