#pragma once

#include <cstdint>

/// The program's one random generator, MT19937. For the main thread only.
///
/// The game never seeds it, so every run sees the same sequence. Make one draw per statement: the
/// order in which operands and arguments are evaluated is the compiler's choice.
class _sRandom {
public:
    static constexpr uint32_t kDefaultSeed = 5489;

    /// Restarts the sequence.
    static void initRandMT(uint32_t seed);

    static uint32_t getRandMT_U32();

    /// One draw as a float in [0, 1]. It can be exactly 1, so it does not scale to an index.
    static float getRandMT_F32();

    /// One float draw, mapped to [low, high].
    static float range(float low, float high) { return low + (high - low) * getRandMT_F32(); }

    /// One float draw as an index in [0, count - 1]; 0 when `count` is not positive.
    static int32_t index(int32_t count);

    /// A digest of where the sequence stands, for telling runs apart. It draws nothing.
    static uint64_t fingerprint();
};
