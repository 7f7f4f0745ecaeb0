// The sky shaders melt the lowest 20 degrees into the haze, add the sun, and let what lies at a
// smaller radius cover the rest. A night vertex's u is how much it twinkles, and its v when.
#include "content/data/sky/skies.h"

#include "content/generator/recipe.h"
#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "game/render/backdrop.h"

namespace content {
namespace {

using namespace kit;

constexpr float kDomeRadius = 1000;
constexpr float kStarRadius = 950;
constexpr float kCloudRadius = 880;

struct Palette {
    Color low, middle, zenith;
    Color cloudBase, cloudTop;
    int cloudCount;
    float cloudStretch; ///< Width over height of a puff.
};

/// By kind.
constexpr Palette kPalettes[] = {
    {rgb(0x7CC4F7), rgb(0x4A9BEE), rgb(0x2C6FD6), rgb(0xD3E4F8), rgb(0xFAFAF7), 22, 1.5f},
    {rgb(0xF0908A), rgb(0x8E6BB4), rgb(0x3F4A98), rgb(0xFFC27E), rgb(0xD9718E), 20, 3.0f},
    {rgb(0xF3B4A8), rgb(0x84A8DC), rgb(0x4470BC), rgb(0xFFDDA8), rgb(0xF5B5BC), 18, 3.6f},
    {rgb(0x172650), rgb(0x0E1638), rgb(0x070A20), rgb(0x1B2850), rgb(0x34457A), 10, 3.0f},
};

Vec3 skyPoint(float turns, float degreesUp, float radius) {
    const float up = radians(degreesUp);
    return onCircle(turns, radius * std::cos(up)) + Vec3(0, radius * std::sin(up), 0);
}

/// Whole, since the helicopter looks down past the horizon.
Mesh dome(const Palette& palette) {
    static constexpr float kRings[] = {-90, -30, 0, 3, 7, 12, 18, 26, 38, 60, 90};
    constexpr int kRows = std::size(kRings) - 1;
    const auto point = [](float u, float v) {
        return skyPoint(-u, kRings[std::lround(v * kRows)], kDomeRadius);
    };
    return surface(16, kRows, point).painted([&](const Vertex& vertex) {
        const float height = vertex.position.y / kDomeRadius;
        return height < 0.45f ? mix(palette.low, palette.middle, ease(height, 0.1f, 0.45f))
                              : mix(palette.middle, palette.zenith, ease(height, 0.3f, 1));
    });
}

/// Wraps a flat drawing, whose units are degrees, on to the sky.
Mesh onSky(Mesh drawing, float turns, float degreesUp, float radius) {
    const Matrix frame = Matrix::facing(-skyPoint(turns, degreesUp, 1));
    for (Vertex& vertex : drawing.vertices) {
        const Vec3 flat = vertex.position * radians(1);
        vertex.position = frame.transformDirection({flat.x, flat.y, -1}).normalized() * radius;
    }
    return drawing;
}

/// A row of humps on a flat base.
Mesh cloud(const Palette& palette, float size, Random& random) {
    constexpr int kPuffs = 5;
    constexpr int kSides = 7;
    Mesh puffs;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float place = share(puff, kPuffs - 1) * 2 - 1;
        const float height = size * (1 - 0.6f * std::abs(place)) * random.between(0.7f, 1.1f);
        std::vector<Vec2> outline;
        for (int side = 0; side <= kSides; ++side) {
            const Vec3 rim = onCircle(share(side, kSides) / 2, height);
            outline.push_back({(rim.z * 0.8f + place * size * 1.3f) * palette.cloudStretch, rim.x});
        }
        puffs += polygon(outline);
    }
    // Colour depends on height alone, so it does not show which puff is in front.
    return puffs.painted([&](const Vertex& vertex) {
        return mix(palette.cloudBase, palette.cloudTop, vertex.position.y / size);
    });
}

Mesh clouds(const Palette& palette, uint32_t seed) {
    Random random(seed);
    Mesh all;
    for (int i = 0; i < palette.cloudCount; ++i) {
        const float turns = (float(i) + random.between(0, 0.6f)) / float(palette.cloudCount);
        const float degreesUp = 6 + 11 * float(i % 3) + random.between(0, 5);
        const float size = (2.4f + degreesUp / 10) / std::sqrt(palette.cloudStretch);
        all +=
            onSky(cloud(palette, size, random), turns, degreesUp, kCloudRadius - float(i % 3) * 40);
    }
    return all;
}

Mesh stars() {
    Random random(4);
    Mesh all;
    for (int i = 0; i < 320; ++i) {
        const float size = random.between(0.1f, 0.24f);
        const Color color = random.pick({kSnow, kIvory, kSky});
        Mesh star = polygon({{size, 0}, {0, size}, {-size, 0}, {0, -size}}, color);
        const Vec2 twinkle{random.between(0.2f, 0.7f), random.between(0, 1)};
        for (Vertex& vertex : star.vertices) {
            vertex.uv = twinkle;
        }
        const float turns = random.between(0, 1);
        all += onSky(star, turns, std::asin(random.between(0.1f, 1)) / radians(1), kStarRadius);
    }
    return all;
}

Mesh steady(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = {};
    }
    return mesh;
}

Mesh moon() {
    return onSky(disc(3.2f, kIvory, 20).turned({90, 0, 0}), 0.44f, 16, kStarRadius - 35);
}

} // namespace

_sSerial::_sShapeHeader* addSky(SceneBuilder& scene, int32_t kind) {
    const Palette& palette = kPalettes[kind - kSkyDay];
    const bool night = kind == kSkyNight;
    // The nearest comes first, so that what it covers is not shaded.
    Mesh sky = steady(clouds(palette, kind));
    if (night) {
        sky += steady(moon()) + stars();
    }
    sky += steady(dome(palette));
    const Look look{.twoSided = true, .shader = night ? shader::kNightSky : shader::kSky};
    return addModel(scene, "sky", {{sky, look}});
}

HVZ_RECIPE(skies) {
    for (const int32_t kind : {kSkyDay, kSkyEvening, kSkyDawn, kSkyNight}) {
        const std::string name = "sky0" + std::to_string(kind);
        SceneBuilder scene(name);
        scene.addSkeleton(name, {{.name = name, .model = addSky(scene, kind)}});
        out.add(Bank::Common, "sky/" + name + ".zfo", scene.bytes());
    }
}

} // namespace content
