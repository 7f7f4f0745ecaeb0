/*
 * Sorts the offsets of one axis by target type into the extent in view and the nearest target on
 * each side outside, then derives a turn from them. All `add` calls come before the questions, and
 * nothing is ever reset, so each step needs a new object.
 */
#include "game/player/camera/axis_framing.h"

#include <algorithm>

namespace {

// Fractions of the field.
constexpr float kUpperEdge = 0.49f;
constexpr float kLowerEdge = -0.48f;
constexpr float kWidestGroup = 0.98f;
// Lies within both edges, so a target brought to the rim counts as inside afterwards.
constexpr float kRestingPlace = 0.45f; ///< Where a target at the rim is put.

} // namespace

bool AxisFraming::add(float offset, int32_t type) {
    TypeExtent& extent = types_[type];
    if (offset <= kUpperEdge * field_ && offset >= kLowerEdge * field_) {
        extent.insideMax = std::max(extent.insideMax, offset);
        extent.insideMin = std::min(extent.insideMin, offset);
        hasInside_ = true;
        return true;
    }
    if (offset <= 0) {
        extent.nearestBelow = std::max(extent.nearestBelow, offset);
    } else {
        extent.nearestAbove = std::min(extent.nearestAbove, offset);
    }
    topOutsideType_ = std::max(topOutsideType_, type);
    return false;
}

float AxisFraming::turnToOutside() const {
    const auto top = types_.begin() + topOutsideType_;
    // Looks from the outside target's type upwards, so less important targets may be pushed out of
    // view. If none is found, the empty extent makes the group's width negative and the turn is
    // made in full.
    const auto found = std::find_if(top, types_.end(), [](auto& e) { return e.hasInside(); });
    const TypeExtent kept = found != types_.end() ? *found : TypeExtent{};
    const float rim = kRestingPlace * field_;
    const float widest = kWidestGroup * field_;

    // With a field of 1 and a target at -0.6, the turn is -0.15. If one at 0.4 must be kept, the
    // two span 1.0, more than 0.98, and there is no turn.
    if (std::fabs(top->nearestBelow) <= std::fabs(top->nearestAbove)) {
        return widest < kept.insideMax - top->nearestBelow ? std::max(0.0f, kept.insideMax - rim)
                                                           : top->nearestBelow + rim;
    }
    return widest < top->nearestAbove - kept.insideMin ? std::min(0.0f, kept.insideMin + rim)
                                                       : top->nearestAbove - rim;
}

float AxisFraming::turnToCentre(const DeadZone& deadZone) const {
    TypeExtent all;
    for (const TypeExtent& extent : types_) {
        all.insideMax = std::max(all.insideMax, extent.insideMax);
        all.insideMin = std::min(all.insideMin, extent.insideMin);
    }
    // With nothing inside, the untouched limits cancel out to a centre of 0, which gives no turn.
    const float centre = _sMath::lerp(all.insideMin, all.insideMax, 0.5f);
    const float size = std::fabs(centre);
    if (size <= deadZone.from) {
        return 0;
    }
    return size < deadZone.to ? centre * ((size - deadZone.from) / deadZone.span) : centre;
}
