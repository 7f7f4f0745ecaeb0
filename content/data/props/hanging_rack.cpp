/*
 * Models the posts and bar as one scenery mesh, then places each string under the bar as its own
 * numbered arrangement.
 */
#include "content/data/props/hanging_rack.h"

#include "content/kit/game_shaders.h"
#include "content/kit/modelling.h"

namespace content::props {

using namespace kit;

namespace {

/// A string of five links hangs about 14 below its point.
constexpr float kBarHeight = 30;
constexpr float kStringsApart = 7;

} // namespace

void hangingRack(AreaSet& area, const Vec3& at, float yawDegrees,
                 std::initializer_list<int32_t> strings) {
    // One more gap than strings keeps the end ones off the posts: three strings give 14, hanging
    // at -7, 0 and 7.
    const float half = kStringsApart * (float(strings.size()) + 1) / 2;
    Mesh rack;
    for (const float x : {-half, half}) {
        rack += limb({x, 0, 0}, {x, kBarHeight + 1.5f, 0}, 0.8f, 0.6f, kBark);
    }
    rack += limb({-half - 1, kBarHeight, 0}, {half + 1, kBarHeight, 0}, 0.5f, 0.5f, kWood);
    area.model(rack.placed(at, yawDegrees), {.shader = shader::kScenery});
    // Strings are placed separately from the mesh, so their points need the rack's turn and
    // position too.
    const Matrix frame = rotation({0, yawDegrees, 0}).withTranslation(at);
    float x = -half;
    for (const int32_t number : strings) {
        x += kStringsApart;
        area.place(number, frame.transformPoint({x, kBarHeight - 0.5f, 0}), yawDegrees);
    }
}

} // namespace content::props
