#pragma once

#include "content/kit/mesh.h"
#include "content/kit/palette.h"

// Plants and stones, standing on the origin and reaching a little below it for uneven ground. Each
// seed gives another one. Make a few and set down copies with `placed`. The figures are triangles.

namespace kit {

/// A forked trunk under a cloud of foliage; 200.
Mesh tree(float height, uint32_t seed = 1, Color foliage = kLeaf);
/// A forest giant with buttress roots, flat crowns and hanging vines; 320.
Mesh giantTree(float height, uint32_t seed = 1, Color foliage = kForestGreen);
/// For the backdrop; 40.
Mesh distantTree(float height, uint32_t seed = 1, Color foliage = kForestGreen);
/// 490.
Mesh palm(float height, uint32_t seed = 1, Color fronds = kLeaf);
/// A clump of canes; 440.
Mesh bamboo(float height, uint32_t seed = 1);
/// Bare and crooked; 90.
Mesh deadTree(float height, uint32_t seed = 1);

/// 340.
Mesh fern(float width, uint32_t seed = 1, Color color = kGrass);
/// A rosette of large leaves; 140.
Mesh broadLeaves(float width, uint32_t seed = 1, Color color = kLeaf);
/// 110, and 60 more with blossoms, which an alpha of 0 leaves out.
Mesh bush(float width, uint32_t seed = 1, Color color = kLeaf, Color blossoms = {});
/// A tuft of grass or, tall, of reeds; 14.
Mesh grass(float height, uint32_t seed = 1, Color color = kGrass);
/// 170.
Mesh flower(float height, Color petals = kPink);
/// 120.
Mesh mushroom(float height, Color cap = kScarlet);

/// One lump of foliage round the origin; 36.
Mesh foliage(const Vec3& radii, Color color, uint32_t seed = 1);
/// A large stone and two small ones, with `top` growing on them; 240.
Mesh boulders(float width, uint32_t seed = 1, Color stone = kStone, Color top = kMoss);
/// A tower of rock with a green top, for cliffs and the horizon; 70.
Mesh crag(float width, float height, uint32_t seed = 1, Color stone = kStone, Color top = kMoss);
/// A trunk that lies along x; 60.
Mesh fallenLog(float length, uint32_t seed = 1);

/// A mesh whose upward faces are painted over, as by moss, sand or snow.
Mesh overgrown(const Mesh& mesh, Color top);

} // namespace kit
