#include "platform/cabinet/gun_geometry.h"

#include "foundation/math/trigonometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// The cabinet's measures, in centimetres. Each gun sits on a pivot in front of the screen.
constexpr float kHalfWidth = 137.7f / 2;
constexpr float kHalfHeight = 77.8f / 2;
constexpr float kPivotDistance = 102.6f;
constexpr float kPivotFromCentre = 23.0f;
constexpr float kPivotBelowCentre = 19.7f;

constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kHorizontalTravel = 65.89f * kDegree;
constexpr float kVerticalTravel = 39.75f * kDegree;
constexpr float kAnalogRange = 65536;

/// Analog steps from the screen edge nearest to the pivot to a point. `pivot` and `point` are
/// measured from the screen centre toward that edge.
float stepsFromEdge(float edge, float pivot, float point, float travel) {
    const float edgeAngle = kiv::trig::atan2(kPivotDistance, edge - pivot);
    const float pointAngle = kiv::trig::atan2(kPivotDistance, point - pivot);
    return (pointAngle - edgeAngle) * kAnalogRange / travel;
}

uint16_t toReading(float steps) {
    if (std::isnan(steps)) {
        return GunTurn().horizontal;
    }
    return static_cast<uint16_t>(std::lround(std::clamp(steps, 0.0f, kAnalogRange - 1)));
}

} // namespace

GunTurn gunTurnToward(int side, float x, float y) {
    const float right = (2 * x / kScreenWidth - 1) * kHalfWidth;
    const float down = (2 * y / kScreenHeight - 1) * kHalfHeight;
    const float outward = side == 0 ? -right : right;
    const float across = stepsFromEdge(kHalfWidth, kPivotFromCentre, outward, kHorizontalTravel);
    const float up = stepsFromEdge(kHalfHeight, kPivotBelowCentre, down, kVerticalTravel);
    return {.horizontal = toReading(side == 0 ? across : kAnalogRange - across),
            .vertical = toReading(up)};
}

} // namespace platform
