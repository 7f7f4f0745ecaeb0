/*
 * Derives repeatable pseudo-random values from integer hashes. `Random` scrambles a stepping
 * counter, while `noise` hashes the eight corners of a point's cell and blends them, so it keeps
 * no state.
 */
#include "content/kit/noise.h"

namespace kit {
namespace {

constexpr uint32_t kGoldenStep = 0x9E3779B9;

uint32_t scramble(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

// Scrambling between the coordinates makes their order count, so swapping x and y gives another
// hash.
uint32_t hashCell(int32_t x, int32_t y, int32_t z, uint32_t seed) {
    const uint32_t column = scramble(seed * kGoldenStep + uint32_t(x));
    return scramble(scramble(column + uint32_t(y)) + uint32_t(z));
}

// A float holds 24 bits exactly, so the largest result stays just below 1.
float toFraction(uint32_t bits) {
    return float(bits >> 8) / float(1 << 24);
}

// Rounding down sends -0.25 to cell -1; truncation would merge it into cell 0.
int32_t cellOf(float coordinate) {
    return _sMath::toInt(std::floor(coordinate));
}

} // namespace

uint32_t Random::next() {
    // The step is odd, so the state takes all 2^32 values before it repeats.
    state_ += kGoldenStep;
    return scramble(state_);
}

float Random::between(float low, float high) {
    return _sMath::lerp(low, high, toFraction(next()));
}

uint32_t seedAt(const Vec3& point, uint32_t seed) {
    // The odd shift keeps round coordinates away from the cells' borders.
    const Vec3 fine = point * 512 + Vec3::one * 0.371f;
    return hashCell(cellOf(fine.x), cellOf(fine.y), cellOf(fine.z), seed);
}

float noise(const Vec3& point, uint32_t seed, int period) {
    const int32_t x = cellOf(point.x), y = cellOf(point.y), z = cellOf(point.z);
    const auto wrap = [period](int32_t cell) {
        // `%` keeps the sign of a negative cell, hence the second round: with period 4, cell -1
        // becomes 3.
        return period == 0 ? cell : (cell % period + period) % period;
    };
    const auto corner = [&](int dx, int dy, int dz) {
        return toFraction(hashCell(wrap(x + dx), wrap(y + dy), wrap(z + dz), seed)) * 2 - 1;
    };
    const auto edge = [&](int dy, int dz) {
        return _sMath::lerp(corner(0, dy, dz), corner(1, dy, dz), ease(point.x - float(x)));
    };
    const auto face = [&](int dz) {
        return _sMath::lerp(edge(0, dz), edge(1, dz), ease(point.y - float(y)));
    };
    return _sMath::lerp(face(0), face(1), ease(point.z - float(z)));
}

float fractalNoise(const Vec3& point, uint32_t seed, int layers, int period) {
    float sum = 0;
    float total = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const int fineness = 1 << layer;
        const float strength = 1 / float(fineness);
        // The period grows with the scaled point: 4 units are 8 cells in the second layer.
        // `layers` must be at least 1, or the division below is 0 / 0.
        sum += strength * noise(point * float(fineness), seed + uint32_t(layer), period * fineness);
        total += strength;
    }
    return sum / total;
}

} // namespace kit
