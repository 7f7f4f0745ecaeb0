/*
 * Writes three unlit star-shaped marks, one for each surface material, that differ only in rim
 * colour, number of points and sideways stretch.
 */
#include "content/generator/recipe.h"
#include "content/kit/modelling.h"

using namespace kit;

namespace {

/// A dark hole in a ragged star of `rim`, which fades outwards. It lies flat, facing up.
Mesh bulletMark(Color rim, int points, float stretch) {
    const auto star = [&](float u, float v) {
        // At the edge, v = 1, the reach swings between 1 at a tip and 0.5 at a notch.
        const float reach = v * (0.75f + 0.25f * std::cos(u * float(points) * _sMath::PI2));
        return Vec3(-std::sin(u * _sMath::PI2) * reach * stretch, 0,
                    std::cos(u * _sMath::PI2) * reach);
    };
    // Two columns per point put vertices right on the tips and notches: with 6 points, u = 1/12
    // gives cos(pi).
    return surface(2 * points, 3, star)
        .painted([&](const Vertex& vertex) {
            return ramp({kInk, kInk, rim.withAlpha(220), rim.withAlpha(0)}, vertex.uv.y);
        })
        .doubleSided();
}

} // namespace

HVZ_RECIPE(bulletMarks) {
    const std::pair<std::string, Mesh> marks[] = {{"bullet_metal", bulletMark(kCharcoal, 6, 1)},
                                                  {"bullet_wood", bulletMark(kStraw, 4, 1.5f)},
                                                  {"bullet_rock", bulletMark(kIvory, 5, 1.1f)}};
    for (const auto& [name, mesh] : marks)
        out.add(content::Bank::Common, "object/" + name + ".zfo",
                modelFile(name, mesh, {.lit = false}));
}
