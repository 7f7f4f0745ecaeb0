// The practice range of the how-to-play demonstration: five straight stretches of level sand that
// the players walk, and the range itself, a backstop of boards with three targets, which the
// demonstration puts up ahead of them as they go. The stretches are never drawn: the
// demonstration shows the range alone, under an open sky.

#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/stage_set.h"
#include "game/collision/collision_type.h"
#include "game/core/how_to.h"
#include "game/core/stage_number.h"

#include <string>

namespace content {
namespace {

using namespace kit;

constexpr float kGroundWidth = 600;
constexpr float kMargin = 200;

Mesh groundAlong(const Path& course) {
    const auto point = [&](float u, float v) {
        const float distance = v * (course.length() + 2 * kMargin) - kMargin;
        const Vec3 beside = course.beside(distance, (0.5f - u) * kGroundWidth);
        return Vec3(beside.x, 0, beside.z);
    };
    return surface(8, 12, point, kSand).mottled();
}

/// A round target on a post, facing the players (+z).
Mesh target(float x) {
    Mesh face;
    const Color rings[] = {kSnow, kScarlet, kSnow, kScarlet, kLemon};
    for (int i = 0; i < 5; ++i) {
        const float radius = 6 - 1.2f * float(i);
        face += cylinder(radius, 0.3f + 0.1f * float(i), rings[i], 20)
                    .turned({90, 0, 0})
                    .moved({0, 0, 0.1f * float(i)});
    }
    return cylinder(0.5f, 10, kWood, 6).moved({x, 0, -1}) + face.moved({x, 14, 0});
}

Mesh range() {
    Mesh boards;
    for (int i = 0; i < 7; ++i) {
        boards += bevelledBox({17, 20, 1.6f}, 0.3f, i % 2 ? kWood : kBark)
                      .mottled()
                      .moved({(float(i) - 3) * 17.2f, 10, -12});
    }
    Mesh sandbags;
    for (int i = 0; i < 14; ++i) {
        sandbags +=
            ellipsoid({4.4f, 1.8f, 2.6f}, kStraw, 8).moved({(float(i) - 6.5f) * 8.6f, 1.6f, -8});
    }
    return disc(480, kSand, 32).mottled(0.1f) + boards + sandbags + target(-32) + target(0) +
           target(32);
}

Mesh sky() {
    return sphere(500, kSky, 16).gradient(rgb(0xBFE3F5), rgb(0x4A8FD0)).moved({0, -80, 0});
}

} // namespace

HVZ_RECIPE(practiceRange) {
    StageSet stage(kStage0);
    const Path course({{0, 0, 0}, {0, 0, -HowToSeq::kStretchLength}});
    for (int lesson = 0; lesson < HowToSeq::kLessonCount; ++lesson) {
        const Mesh ground = groundAlong(course);
        stage.area(HowToSeq::partOf(lesson), course)
            .model(ground, {.shader = shader::kGround})
            .land(ground, colli::kLand | colli::kSoil);
    }
    stage.addTo(out, Bank::Common);
    out.add(
        Bank::Common, HowToSeq::kRangeModel,
        modelFile("ny_howto_range", {{range(), {}}, {sky(), {.lit = false, .twoSided = true}}}));
}

} // namespace content
