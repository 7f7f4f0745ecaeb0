#include "game/player/ride/seats.h"

#include "engine/math/angle.h"

#include <array>
#include <span>

namespace {

/// 0 looks back; -1 and 1 look ahead.
float lookFraction(int32_t cameraYaw) {
    return float(_sMath::wrapAngle(cameraYaw)) / 32767;
}

/// Out to the rail for all but the last bit of the turn at either end.
float leanOut(float look, float rail) {
    constexpr float kLeanedFrom = 0.1f;
    constexpr float kLeanedTo = 0.92f;
    constexpr float kReturn = 0.08f;
    const float turned = std::fabs(look);
    float lean = 1;
    if (turned < kLeanedFrom) {
        lean = turned / kLeanedFrom;
    } else if (turned >= kLeanedTo) {
        lean = 1 - (turned - kLeanedTo) / kReturn;
    }
    return (look < 0 ? rail : -rail) * lean;
}

float boatEyeHeight(float turned) {
    const double fromAhead = 1.0 - double(turned);
    if (turned < 0.04f) {
        return 14; // Looking astern, they sit up to see over the motor.
    }
    if (turned < 0.14f) {
        return 14 - (turned - 0.04f) / 0.1f * 6;
    }
    if (fromAhead >= 0.14) {
        return 8;
    }
    return fromAhead < 0.03 ? 10 : float(10 - (fromAhead - 0.03) / 0.11 * 2);
}

/// Along the straight lines from one point to the next, `blend` of the whole way; past the end the
/// last line runs on.
_sVector3d alongTheWay(std::span<const _sVector3d> way, float blend) {
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        length += distance(way[i - 1], way[i]);
    }
    float left = blend * length;
    for (size_t i = 1; i < way.size(); ++i) {
        const float leg = distance(way[i - 1], way[i]);
        if (left <= leg || i + 1 == way.size()) {
            return leg > 0 ? way[i - 1] + (way[i] - way[i - 1]) * (left / leg) : way[i];
        }
        left -= leg;
    }
    return way.back();
}

} // namespace

_sVector3d jeepSeat(int32_t cameraYaw) {
    const float look = lookFraction(cameraYaw);
    const double fromAhead = 1.0 - double(std::fabs(look));
    // Looking ahead, they rise to see over the windscreen.
    const float height = fromAhead >= 0.18 ? 20 : float(23 - (fromAhead - 0.05) / 0.13 * 3);
    return {leanOut(look, 6), height, 15 * std::fabs(look) - 15.5f};
}

_sVector3d boatSeat(int32_t cameraYaw) {
    const float look = lookFraction(cameraYaw);
    return {leanOut(look, 5.5f), boatEyeHeight(std::fabs(look)), 55 * std::fabs(look) - 23};
}

_sVector3d helicopterSeat(int32_t subMode) {
    switch (subMode) {
    case kHeliRightDoor:
        return {-7, 20, 0};
    case kHeliLeftDoor:
        return {7, 20, 0};
    case kHeliBelow:
        return {0, -10, 0};
    case kHeliOutside:
        return {40, 20, 0};
    case kHeliLeftSeat:
        return {5, 20, 0};
    default:
        return {0, 20, 0};
    }
}

_sVector3d helicopterSeatOnTheWay(const _sVector3d& from, const _sVector3d& to, float blend) {
    // The hull's floor is at the ride's origin and its skids stand out to 10.5 on either side: the
    // model is built round the seats.
    constexpr float kUnderTheHull = 0;
    constexpr float kBesideTheDoor = 14;
    const bool fromTheCabin = from.y > kUnderTheHull;
    if (fromTheCabin == (to.y > kUnderTheHull)) {
        return from * (1 - blend) + to * blend;
    }
    // Out of the door on the cabin's seat's side, down or up beside the hull, and in under it.
    const _sVector3d& inTheCabin = fromTheCabin ? from : to;
    const float side = inTheCabin.x < 0 ? -kBesideTheDoor : kBesideTheDoor;
    const std::array<_sVector3d, 4> way = {from, {side, from.y, from.z}, {side, to.y, to.z}, to};
    return alongTheWay(way, blend);
}
