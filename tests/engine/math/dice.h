#pragma once

#include "engine/math/vector3.h"

#include <random>

/// Repeatable test inputs, apart from the game's generator.
class Dice {
public:
    /// In [-1, 1].
    float number() { return std::uniform_real_distribution<float>(-1, 1)(generator_); }
    _sVector3d vector() { return {number(), number(), number()}; }
    _sVector3d direction() { return vector().normalized(); }

private:
    std::mt19937 generator_;
};
