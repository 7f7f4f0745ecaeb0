/*
 * Computes each far model from formulas, pairs it with a look and adds it to the caller's scene
 * under a fixed name. The same two rings of peaks serve twice: in green for stage 3, and in night
 * colours for a model file of their own, which the recipe writes.
 */
#include "content/data/sky/skies.h"
#include "content/generator/recipe.h"
#include "content/kit/modelling.h"
#include "content/kit/scenery/terrain.h"
#include "content/kit/scenery/water.h"
#include "game/core/stage_number.h"

namespace content {
namespace {

using namespace kit;

/// A closed range of peaks up to `height` above the ride, whose foot lies far below it.
Mesh ridge(float radius, float height, Color foot, Color top, uint32_t seed) {
    constexpr float kDepth = 1200;
    const auto point = [=](float u, float v) {
        // The noise is sampled on a circle, so that u = 0 and u = 1 give the same peak and the
        // ring closes without a step.
        const float peak = height * (0.6f + 0.9f * fractalNoise(onCircle(u, 4.5f), seed));
        const float fold = noise(onCircle(u, 9) + Vec3(0, v * 3, 0), seed);
        // Steep at the foot and flat at the crest: v = 0.5 already gives 0.75 of the climb.
        const float rise = 1 - (1 - v) * (1 - v);
        return onCircle(-u, radius * (1 + 0.3f * v + 0.04f * fold)) +
               Vec3(0, _sMath::lerp(-kDepth, peak, rise), 0);
    };
    const auto colorOf = [=](const Vertex& vertex) {
        return mix(foot, top, vertex.position.y / height + 0.3f);
    };
    return surface(64, 4, point).faceted().paintedFaces(colorOf);
}

// The outer ring is more than twice as high as the inner one, so that it shows above it.
Part mountains(Color foot, Color top) {
    return {ridge(2000, 330, foot, top, 3) + ridge(2700, 760, foot, top, 8),
            {.shader = shader::kScenery}};
}

Mesh river() {
    return heightField(
               4000, 20, [](float, float) { return 0.0f; }, kWater)
        .painted(mix(kWater, kForestGreen, 0.3f))
        .welded();
}

/// Its rings widen outwards, so that each covers about as much of the screen as the next.
Mesh ocean() {
    constexpr float kRadius = 5600;
    // Cubing v puts the first of the 14 rings about 2 units out and leaves about 1116 units
    // between the last two.
    const auto point = [](float u, float v) { return onCircle(-u, kRadius * v * v * v); };
    Mesh sea = surface(24, 14, point, mix(kWater, kDeepWater, 0.55f));
    for (Vertex& vertex : sea.vertices) {
        vertex.normal = Vec3::unitPY;
    }
    return sea;
}

} // namespace

_sSerial::_sShapeHeader* addFarModel(SceneBuilder& scene, int32_t stage) {
    switch (stage) {
    case kStage3:
        return addModel(scene, "st3_parts04_far",
                        {mountains(mix(kForestGreen, kNavy, 0.4f), kForestGreen)});
    case kStage5:
        return addModel(scene, "river01", {{river(), waterLook()}});
    case kStage6:
        return addModel(scene, "ocean01", {{ocean(), waterLook()}});
    default:
        return nullptr;
    }
}

HVZ_RECIPE(nightHills) {
    out.add(Bank::Common, "sky/sky04b.zfo", modelFile("sky04b", {mountains(kInk, kNavy)}));
}

} // namespace content
