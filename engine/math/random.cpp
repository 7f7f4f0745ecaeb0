#include "engine/math/random.h"

#include "engine/math/scalar.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

// The parameters of std::mt19937, whose state words are twice as wide on a 64-bit machine.
using Generator =
    std::mersenne_twister_engine<uint32_t, 32, 624, 397, 31, 0x9908B0DF, 11, 0xFFFFFFFF, 7,
                                 0x9D2C5680, 15, 0xEFC60000, 18, 1812433253>;

/// Made at first use, so that static objects may draw.
Generator& generator() {
    static Generator instance(_sRandom::kDefaultSeed);
    return instance;
}

} // namespace

void _sRandom::initRandMT(uint32_t seed) {
    generator().seed(seed);
}

uint32_t _sRandom::getRandMT_U32() {
    return generator()();
}

float _sRandom::getRandMT_F32() {
    return static_cast<float>(getRandMT_U32() / static_cast<double>(Generator::max()));
}

int32_t _sRandom::index(int32_t count) {
    const int32_t drawn = _sMath::toInt(getRandMT_F32() * static_cast<float>(count));
    return count > 0 ? std::min(drawn, count - 1) : 0;
}

uint64_t _sRandom::fingerprint() {
    std::ostringstream state;
    state << generator();
    uint64_t hash = 14695981039346656037ull;
    for (const char c : state.str()) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}
