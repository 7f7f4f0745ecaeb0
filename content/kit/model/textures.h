#pragma once

#include "content/kit/basics.h"
#include "content/kit/image.h"

#include <functional>

// Procedural pictures. Those that stand for a material tile in both directions. A texture costs
// time for every pixel that it covers, so use one only where vertex colours will not do.

namespace kit {

/// The square picture whose colour at (u, v), each from 0 to 1, is `colorAt`.
Image picture(int size, const std::function<Color(float u, float v)>& colorAt);

/// Soft patches between two colours, about `patches` across: earth, moss, cloud, hide.
Image blotches(Color dark, Color light, int patches = 4, uint32_t seed = 1, int size = 64);
/// `count` pairs of crisp bands, leaning by `slant` pairs over the picture's height.
Image stripes(Color first, Color second, int count = 4, int slant = 0, int size = 64);
/// Round spots in staggered rows; `count` should be even.
Image spots(Color ground, Color spot, int count = 4, int size = 64);
/// Upright boards with grain and dark gaps.
Image planks(Color wood, int count = 4, int size = 128);
/// Courses of blocks of varying shade; `courses` should be even.
Image masonry(Color stone, Color mortar, int courses = 4, int size = 128);
/// Water with a net of bright crests.
Image ripples(Color water, Color crest, int size = 128);
/// The normal map of a surface raised by `height(u, v)` (0 to 1) at most `depth` pictures deep: for
/// `Look::normalMap`. Its height should tile like the texture's.
Image normalMap(int size, const std::function<float(float u, float v)>& height, float depth);
/// A disc whose alpha fades from the centre to the rim; `hardness` is the solid share of it.
Image softDisc(Color color, float hardness = 0, int size = 64);

} // namespace kit
