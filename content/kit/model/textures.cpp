/*
 * Makes pictures from functions of (u, v). picture() evaluates such a function once per pixel, and
 * the patterns differ only in the function they pass. Tiling rests on whole numbers of cells
 * across the picture and on noise that repeats with it.
 */
#include "content/kit/model/textures.h"

#include "content/kit/noise.h"
#include "content/kit/palette.h"

#include <algorithm>

namespace kit {
namespace {

float fraction(float value) {
    // Rounds toward minus infinity, so a pattern carries on unbroken below zero: -0.25 gives 0.75.
    return value - std::floor(value);
}

/// The distance to the nearest whole number.
float toSeam(float value) {
    return 0.5f - std::abs(fraction(value) - 0.5f);
}

float tilingNoise(float u, float v, int patches, uint32_t seed, int layers = 3) {
    // The patch count serves as both scale and repeat, which makes opposite edges meet.
    return fractalNoise(Vec3(u, v, 0) * float(patches), seed, layers, patches);
}

/// One shade of a colour for each cell of a grid.
Color shadeOfCell(Color color, float column, float row) {
    // The seed comes from the cell's whole-number corner, so all its pixels draw the same shade.
    Random random(seedAt({std::floor(column), std::floor(row), 0}, 1));
    return mix(darker(color, 0.16f), lighter(color, 0.12f), random.between(0, 1));
}

} // namespace

Image picture(int size, const std::function<Color(float, float)>& colorAt) {
    return Image::generate(size, size, [&](int x, int y) {
        // Samples pixel centres: the first of 64 pixels lies at 0.5/64, not at 0.
        return colorAt((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
    });
}

Image blotches(Color dark, Color light, int patches, uint32_t seed, int size) {
    return picture(size, [=](float u, float v) {
        return mix(dark, light, ease(tilingNoise(u, v, patches, seed), -0.5f, 0.5f));
    });
}

Image stripes(Color first, Color second, int count, int slant, int size) {
    // One pixel measured in band pairs, 0.0625 for 4 pairs on 64 pixels. Edges are softened by
    // this much to either side.
    const float texel = share(count, size);
    return picture(size, [=](float u, float v) {
        const float across = toSeam(u * float(count) + v * float(slant) + 0.25f);
        return mix(first, second, ease(across, 0.25f - texel, 0.25f + texel));
    });
}

Image spots(Color ground, Color spot, int count, int size) {
    constexpr float kRadius = 0.28f;
    const float texel = share(count, size);
    return picture(size, [=](float u, float v) {
        const float row = v * float(count);
        // Shifts each row by half a column. After an even number of rows the shift is whole, so
        // top and bottom match.
        const float column = u * float(count) + std::floor(row) / 2;
        const float reach = std::hypot(fraction(column) - 0.5f, fraction(row) - 0.5f);
        return mix(spot, ground, ease(reach, kRadius - texel, kRadius + texel));
    });
}

Image planks(Color wood, int count, int size) {
    return picture(size, [=](float u, float v) {
        const float board = u * float(count);
        // The grain varies faster across a board than along it, which draws it out into upright
        // streaks.
        const float grain = noise({board * 8, v * 2, 0}, 1, 2) * 0.5f +
                            swing(board * 5 + tilingNoise(u, v, 4, 2)) * 0.5f;
        const Color face = darker(shadeOfCell(wood, board, 0), 0.07f * (1 + grain));
        return mix(darker(wood, 0.65f), face, ease(toSeam(board), 0.01f, 0.06f));
    });
}

Image masonry(Color stone, Color mortar, int courses, int size) {
    // Bricks are twice as wide as a course is high: 4 courses have 2 bricks each.
    const int bricks = courses / 2;
    const float across = float(bricks);
    return picture(size, [=](float u, float v) {
        const float row = v * float(courses);
        // Wraps the brick that a shifted course cuts at the picture's edge, so both halves share a
        // shade. With 4 courses, in row 1, u = 0.9 gives 2.3 and wraps to 0.3, the same brick as u
        // = 0.1.
        const float column = std::fmod(u * across + std::floor(row) / 2, across);
        const float wear = tilingNoise(u, v, 8, 3);
        const Color face =
            darker(shadeOfCell(stone, column, row), 0.08f * (wear + 2 * fraction(row)));
        // The distance across is doubled because a brick is twice as wide as high; this keeps the
        // mortar equally thick both ways.
        const float inset = std::min(toSeam(column) * 2, toSeam(row)) + wear * 0.03f;
        return mix(mortar, face, ease(inset, 0.02f, 0.08f));
    });
}

Image ripples(Color water, Color crest, int size) {
    return picture(size, [=](float u, float v) {
        // Crests follow the lines where the noise crosses zero, and fade out by 0.1 on either
        // side.
        const float line = 1 - ease(std::abs(tilingNoise(u, v, 5, 4, 2)), 0, 0.1f);
        const float depth = 0.1f * (1 + tilingNoise(u, v, 3, 7, 2));
        return mix(darker(water, depth), crest, 0.55f * line);
    });
}

Image softDisc(Color color, float hardness, int size) {
    return picture(size, [=](float u, float v) {
        const float reach = std::hypot(2 * u - 1, 2 * v - 1);
        // The cap of 0.95 leaves a rim to fade over even at a hardness of 1.
        return mix(color, color.withAlpha(0), ease(reach, std::min(hardness, 0.95f), 1));
    });
}

Image normalMap(int size, const std::function<float(float, float)>& height, float depth) {
    const float step = 1.0f / float(size);
    return picture(size, [&](float u, float v) {
        // Slopes come from neighbours one pixel away, so at the borders `height` is called
        // slightly below 0 and above 1.
        const float slopeU = (height(u + step, v) - height(u - step, v)) / (2 * step);
        const float slopeV = (height(u, v + step) - height(u, v - step)) / (2 * step);
        const Vec3 normal = Vec3(-slopeU * depth, -slopeV * depth, 1).normalized();
        const auto toByte = [](float x) {
            // Maps -1 to 1 onto 0 to 255; a flat surface becomes (128, 128, 255).
            return uint8_t(_sMath::toInt(std::round(x * 127.5f + 127.5f)));
        };
        return Color{toByte(normal.x), toByte(normal.y), toByte(normal.z), 255};
    });
}

} // namespace kit
