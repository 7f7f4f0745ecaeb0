/*
 * Builds a pyramid of five masses and reads a deck's pose back from it. The order of adding is a
 * contract: the spring table and placeDeck() address masses by index, so build() needs an empty
 * `msd`.
 */
#include "game/object/float/hull.h"

namespace {

constexpr float kRebound = 0.3f;
constexpr float kFriction = 0.8f;
constexpr float kReserve = 0.01f;
constexpr float kWaterDrag = 1.5f;

// Joins each pair of the five masses once. Corners 1 to 4 lie at (+x, +z), (-x, +z), (+x, -z) and
// (-x, -z), so {2, 3} and {4, 1} are the diagonals, while {1, 3} and {2, 4} are the long sides.
constexpr std::pair<int32_t, int32_t> kSprings[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                                    {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}};

} // namespace

void Hull::build(HvzObjModuleMSD& msd) const {
    addMass(msd, {0, size.y, 0}, topWeight);
    for (const float z : {size.z, -size.z}) {
        for (const float x : {size.x, -size.x})
            addMass(msd, {x, 0, z}, cornerWeight);
    }
    for (const auto& [first, second] : kSprings)
        join(msd, first, second);
}

HvzObjModuleMass* Hull::addMass(HvzObjModuleMSD& msd, const _sVector3d& position,
                                float weight) const {
    HvzObjModuleMass* mass =
        msd.addMass(position, weight, damping, kRebound, kFriction, kReserve, radius);
    mass->fWaterResist = kWaterDrag;
    mass->fBuoyancy = buoyancy;
    return mass;
}

void Hull::join(HvzObjModuleMSD& msd, int32_t first, int32_t second) const {
    msd.addSpring(msd.getMass(first), msd.getMass(second), stiffness, springDamping);
}

void Hull::placeDeck(const HvzObjModuleMSD& msd, HvzObjModulePhysicsCore& deck) {
    const auto at = [&](Mass mass) { return msd.getMass(mass)->position(); };
    // A sum of two corners, hence the half below. For the boat's hull at the origin, forward comes
    // out as (0, 0, 45) and up as (0, 10, 0).
    const _sVector3d front = at(kFrontLeft) + at(kFrontRight);
    const _sVector3d middle = (front + at(kRearLeft) + at(kRearRight)) * 0.25f;
    deck.mPosW = _sMatrix34::fromTranslation(middle);
    deck.setMatAxel(front * 0.5f - middle, at(kTop) - middle, 1);
}
