#pragma once

#include "content/kit/mesh.h"
#include "content/kit/palette.h"

// What people have built, standing on the origin with its front toward +z. The figures are
// triangles.

namespace kit {

/// Round, of clay under thatch; a width of 45 suits a person; 210.
Mesh hut(float width, Color walls = kClay, Color roof = kStraw);
/// A boarded house on stilts, with a porch and a ladder; a width of 50 suits a person; 380.
Mesh stiltHouse(float width, Color walls = kWood, Color roof = kStraw);
/// Posts and two rails along x; 36 for every 14 units.
Mesh fence(float length, uint32_t seed = 1);
/// A deck of boards along z whose top is at y = 0, on piles that go `depth` down; 70 for every 20.
Mesh jetty(float length, float width, float depth, uint32_t seed = 1);
/// 180.
Mesh crate(float size, Color wood = kWood);
/// 140.
Mesh barrel(float height, Color staves = kWood, Color hoops = kIron);

/// Mossy blocks along x, with a ragged top; 12 for each block of 12 x 7.
Mesh ruinedWall(float length, float height, uint32_t seed = 1, Color stone = kSandstone);
/// Whole, or snapped off halfway; 180.
Mesh pillar(float height, bool broken = false, uint32_t seed = 1, Color stone = kSandstone);
/// A corbelled gate whose opening is `width` x `height`; 180.
Mesh gateway(float width, float height, uint32_t seed = 1, Color stone = kSandstone);
/// A stepped pyramid with a stair and a shrine, 0.7 of its width high; 310.
Mesh temple(float width, Color stone = kSandstone);
/// A giant carved face; 230.
Mesh stoneHead(float height, Color stone = kStone);

} // namespace kit
