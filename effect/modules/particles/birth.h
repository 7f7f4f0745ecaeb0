#pragma once

#include "effect/modules/records/particles.h"

#include <optional>

// Where and how particles and lines start. The order of the random draws is part of the behaviour.

namespace fdm {

/// One draw from the program's generator.
float drawBetween(const Range& range);
/// One draw from the fixed table.
float _getBetweenValue(const Range& range);
/// From -1 to 1.
float drawSigned();
Vec3 drawSignedVector();

/// A draw for each axis.
template <class Draw>
Vec3 drawVector(const Range (&ranges)[3], Draw draw) {
    return {draw(ranges[0]), draw(ranges[1]), draw(ranges[2])};
}

/// Nothing when the volume hangs on the camera and there is none.
std::optional<Vec3> birthCentre(const BirthVolume& volume);

/// Lines and particles draw a point inside a sphere in different orders.
enum class SphereDraw { DirectionFirst, DistanceFirst };

/// A random point of the shape, from its centre.
Vec3 drawBirthOffset(BirthShape shape, const BirthVolume& volume, SphereDraw order);

} // namespace fdm
