/*
 * Builds huts, a stilt house and wooden props from boxes, beams and turned profiles. The houses,
 * crate and barrel are modelled at a fixed size and scaled as a whole at the end, so their inner
 * measurements must agree with each other and with the final divisor. Fence and jetty are laid out
 * in the caller's units instead: the length decides how many posts or boards there are, and a
 * seeded generator makes them uneven.
 */
#include "content/kit/model/solids.h"
#include "content/kit/noise.h"
#include "content/kit/scenery/buildings.h"

#include <algorithm>

namespace kit {
namespace {

constexpr Color kDoorway = rgb(0x2A1D22);

int countOf(float length, float spacing) {
    // Rounds to the nearest count, so that the real spacing stays close to the wanted one: a
    // length of 24 at spacing 14 gives 2. The minimum of 1 keeps callers from dividing by zero on
    // short lengths.
    return std::max(_sMath::toInt(length / spacing + 0.5f), 1);
}

/// Walls of level boards in alternating shades.
Mesh boardedBox(const Vec3& size, int boards, Color wood) {
    Mesh mesh;
    const float height = size.y / float(boards);
    for (int i = 0; i < boards; ++i) {
        mesh += block({size.x, height, size.z}, darker(wood, i % 2 == 0 ? 0.14f : 0), 0.985f)
                    .moved({0, height * float(i), 0});
    }
    return mesh;
}

} // namespace

Mesh hut(float width, Color walls, Color roof) {
    // One layer of roof: a nearly flat underside, a thick rim and a slope up to the point at
    // `top`.
    const auto thatch = [roof](float radius, float eaves, float top, float shade) {
        return lathe({{0, eaves + 1}, {radius, eaves}, {radius - 0.6f, eaves + 1.6f}, {0, top}},
                     darker(roof, shade), 9);
    };
    // The profile points at 4 and 6.5 give the ivory stripe a ring of faces of its own, with its
    // middle at 5.25. The limits in the test below must move with them.
    const Mesh wall = lathe({{17.5f, -2}, {17, 4}, {16.8f, 6.5f}, {16, 22}}, walls, 9)
                          .turned({0, 20, 0})
                          .paintedFaces([=](const Vertex& face) {
                              return face.position.y > 4 && face.position.y < 6.5f ? kIvory : walls;
                          });
    const Mesh door = block({8.5f, 17, 2}, kDoorway).moved({0, 0, 15.7f}) +
                      block({1.4f, 18, 2.4f}, kBark).moved({4.8f, 0, 16}).paired() +
                      box({13, 1.5f, 2.6f}, kBark).moved({0, 17.4f, 16});
    // A nine-sided layer has a corner every 40 degrees, so turning the middle one by 20 sets its
    // corners over the flat sides of the lowest.
    const Mesh top = thatch(23, 19, 37, 0.16f) +
                     thatch(15.5f, 26.5f, 41, 0.07f).turned({0, 20, 0}) + thatch(8, 34, 45, 0);
    return (wall.faceted().shaded(0.15f) + door + top.faceted().mottled(0.07f)).scaled(width / 45);
}

Mesh stiltHouse(float width, Color walls, Color roof) {
    constexpr float kFloor = 13;
    // Stilts run from -4 up to the floor at 13. The thinner post stands on the front stilt and
    // rises to the eaves.
    const Mesh stilts =
        block({2.2f, kFloor + 4, 2.2f}, kBark).moved({18, -4, -14}).repeated(3, {0, 0, 17}) +
        block({1.5f, 21, 1.5f}, kBark).moved({18, kFloor, 20});
    // Rungs climb 3.8 and go back 1.8, which matches the rails: they go back 7.5 over a rise of
    // 16. Change both together.
    const Mesh ladder = beam({3.5f, -1, 29}, {3.5f, kFloor + 2, 21.5f}, 1, kBark).paired() +
                        box({7, 0.8f, 1}, kWood).moved({0, 3, 27.1f}).repeated(3, {0, 3.8f, -1.8f});
    const Mesh window = box({8, 7, 1}, kDoorway) + box({10, 1, 2}, kIvory).moved({0, -4, 0});
    const Mesh room =
        boardedBox({36, 21, 28}, 5, walls).moved({0, 0, -1}) +
        block({8.5f, 17, 1}, kDoorway).moved({-6, 0, 13}) + window.moved({9, 12, 13}) +
        window.placed({18, 12, -1}, 90).paired() +
        extrude({{-18, 21}, {18, 21}, {0, 35}}, 28, darker(walls, 0.2f)).moved({0, 0, -1});
    const Mesh slope =
        box({17, 1.8f, 44}, darker(roof, 0.12f)).turned({0, 0, -32}).moved({18, 22.5f, 2}) +
        box({17, 2, 46}, roof).turned({0, 0, -42}).moved({6, 31.6f, 2});
    const Mesh ridge = box({2.4f, 2.4f, 49}, kBark).moved({0, 37.6f, 2});
    const Mesh floor = box({41, 1.6f, 39}, lighter(kBark, 0.15f)).moved({0, -0.8f, 2.5f});
    // Stilts and ladder are measured from the ground, the rest from the floor, hence the lift. The
    // eaves reach about 25 to each side, so `width` spans the roof and not the walls.
    return (stilts.paired() + ladder +
            (floor + room + slope.paired() + ridge).moved({0, kFloor, 0}))
        .scaled(width / 50);
}

Mesh fence(float length, uint32_t seed) {
    const int spans = countOf(length, 14);
    Random random(seed);
    Mesh mesh;
    // One post more than there are spans; the last post starts no rails.
    for (int i = 0; i <= spans; ++i) {
        const float x = (share(i, spans) - 0.5f) * length;
        mesh += beam({x, -2, 0}, Vec3(x, 11, 0) + random.spread({0.7f, 0.8f, 0.5f}), 1.5f, kBark);
        for (const float height : {4.0f, 8.2f}) {
            if (i < spans) {
                // Rails run 1 past the posts at both ends to hide the joints. Their depth goes
                // from 0.9 to 1, so overlapping ends do not share a plane.
                const Vec3 from{x - 1, height + random.spread(0.6f), 0.9f};
                const Vec3 to{x + length / float(spans) + 1, height + random.spread(0.6f), 1};
                mesh += beam(from, to, 1.1f, kWood);
            }
        }
    }
    return mesh;
}

Mesh jetty(float length, float width, float depth, uint32_t seed) {
    const int boards = countOf(length, 6), bays = countOf(length, 24);
    Random random(seed);
    Mesh mesh;
    for (int i = 0; i < boards; ++i) {
        const Color wood = darker(kWood, random.between(0, 0.22f));
        mesh += box({width, 1, length / float(boards) * 0.92f}, wood)
                    .moved({random.spread(0.7f), -0.5f,
                            (share(2 * i + 1, 2 * boards) - 0.5f) * length});
    }
    // Piles rise 4 above the deck and stand 2 in from its ends. A length of 50 gives 2 bays, so 3
    // piles a side, at -23, 0 and 23.
    const Mesh pile =
        block({2.2f, depth + 4, 2.2f}, kBark).shaded().moved({width / 2, -depth, 2 - length / 2});
    return mesh + pile.repeated(bays + 1, {0, 0, (length - 4) / float(bays)}).paired();
}

Mesh crate(float size, Color wood) {
    const Color batten = darker(wood, 0.25f);
    // Each side brings just one corner post, and the ring of four supplies the others. The
    // diagonal at 4.7 lies between the box's face at 4.5 and the front of the battens at 4.95.
    const Mesh side =
        box({1.4f, 10, 1.4f}, batten).moved({4.35f, 0, 4.35f}) +
        box({8, 1.3f, 1.2f}, batten).moved({0, -4.3f, 4.35f}).repeated(2, {0, 8.6f, 0}) +
        Mesh::quad(11, 1.3f, darker(wood, 0.15f)).turned({0, 0, 45}).moved({0, 0, 4.7f});
    return (box({9, 9.4f, 9}, wood) + side.ring(4)).moved({0, 5, 0}).scaled(size / 10);
}

Mesh barrel(float height, Color staves, Color hoops) {
    const Mesh body = lathe({{3.1f, 0},
                             {3.7f, 1.8f},
                             {3.9f, 2.7f},
                             {4.1f, 5},
                             {3.9f, 7.3f},
                             {3.7f, 8.2f},
                             {3.1f, 10},
                             {0, 9.6f}});
    const auto colorOf = [=](const Vertex& face) {
        // Hoops are the rings of faces from 1.8 to 2.7 and from 7.3 to 8.2. Both have their middle
        // 2.75 from the barrel's, while the rings beside them lie at 1.15 and 4.1.
        const float fromMiddle = std::abs(face.position.y - 5);
        const bool isHoop = fromMiddle > 2.3f && fromMiddle < 3.2f;
        return isHoop ? hoops : darker(staves, _sMath::toInt(face.uv.x * 10) % 2 == 0 ? 0.12f : 0);
    };
    return body.paintedFaces(colorOf).scaled(height / 10);
}

} // namespace kit
