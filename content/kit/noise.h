#pragma once

#include "content/kit/basics.h"

#include <initializer_list>

namespace kit {

/// Random numbers that depend on nothing but the seed. Draw once per statement, or within braces:
/// the order of a call's arguments is the compiler's choice.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed) {}

    uint32_t next();
    /// From `low` up to, but without, `high`.
    float between(float low, float high);
    /// From -`reach` to `reach`.
    float spread(float reach) { return between(-reach, reach); }
    Vec3 spread(const Vec3& reach) { return {spread(reach.x), spread(reach.y), spread(reach.z)}; }
    /// From 0 to `count` - 1.
    int below(int count) { return int(next() % uint32_t(count)); }
    bool chance(float probability) { return between(0, 1) < probability; }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(int(choices.size()))];
    }

private:
    uint32_t state_;
};

/// A seed that is the same for points which differ only by rounding, and unrelated for others.
uint32_t seedAt(const Vec3& point, uint32_t seed);

/// Smooth noise from -1 to 1 with about one bump per unit. With a `period` it repeats after that
/// many units on each axis.
float noise(const Vec3& point, uint32_t seed = 1, int period = 0);

/// Several layers of `noise`, each twice as fine and half as strong; still from -1 to 1.
float fractalNoise(const Vec3& point, uint32_t seed = 1, int layers = 3, int period = 0);

} // namespace kit
