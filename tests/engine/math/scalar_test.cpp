/*
 * Pins down the edges of the scalar helpers: conversion outside the integer range, angle wrapping,
 * colour layout and the random sequence. The random tests share one global generator, so each
 * outcome depends on the draws and seedings before it.
 */
#include "engine/math/angle.h"
#include "engine/math/color.h"
#include "engine/math/random.h"

#include <array>
#include <bit>
#include <random>

#include <gtest/gtest.h>

using namespace _sMath;

TEST(Scalar, ToIntTruncatesAndIsDefinedForEveryFloat) {
    // 2147483520 is the largest float below 2^31. From there on values saturate, and NaN becomes
    // 0.
    const std::pair<float, int32_t> cases[] = {{1.9f, 1},
                                               {-1.9f, -1},
                                               {2147483520.0f, 2147483520},
                                               {2147483648.0f, INT32_MAX},
                                               {-3e9f, INT32_MIN},
                                               {INFINITY, INT32_MAX},
                                               {NAN, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(toInt(value), expected) << value;
    }
}

TEST(Angle, ConvertsAndWraps) {
    EXPECT_EQ(angleToRadians(kHalfTurn), PI);
    EXPECT_EQ(degreesToAngle(-90), -kQuarterTurn);
    EXPECT_EQ(atan2Angle(1, 0), kQuarterTurn);
    // The range is half-open: exactly half a turn comes out as the negative one.
    EXPECT_EQ(wrapAngle(kFullTurn + kHalfTurn), -kHalfTurn);
    EXPECT_EQ(turnBetween(kFullTurn - 10, 20), 30);
    // The plain difference is 2^32 - 1, too big for 32 bits; modulo 2^32 it is -1, the short way
    // round.
    EXPECT_EQ(turnBetween(INT32_MIN, INT32_MAX), -1);
    EXPECT_NEAR(wrapRadians(3 * PI2 + PI + 1), 1 - PI, 1e-5f);
}

TEST(Color, IsBlueFirstInMemoryAndRedFirstAsAVector) {
    using Bytes = std::array<uint8_t, 4>;
    const _sColor8 color(0x11223344u);
    EXPECT_EQ(std::bit_cast<Bytes>(color), (Bytes{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(color.argb(), 0x11223344u);
    EXPECT_EQ(_sColor8::red.toVector(), _sVector4d(1, 0, 0, 1));
    // Components are clamped, then truncated: 0.5 * 255 = 127.5 gives 127. NaN gives 0.
    EXPECT_EQ(_sColor8::fromVector({2, -1, 0.5f, NAN}), _sColor8(255, 0, 127, 0));
}

TEST(Random, FloatAndIntegerDrawsShareTheStandardSequence) {
    for (const uint32_t seed : {_sRandom::kDefaultSeed, 0xFFFFFFFFu}) {
        // No other test here draws, so the first round shows the unseeded state.
        if (seed != _sRandom::kDefaultSeed) {
            _sRandom::initRandMT(seed);
        }
        std::mt19937 reference(seed);
        uint32_t last = 0;
        for (int draw = 0; draw < 10000; ++draw) {
            // A float draw uses up exactly one 32-bit output, so mixing the kinds keeps both
            // generators in step.
            if (draw % 3 == 1) {
                ASSERT_EQ(_sRandom::getRandMT_F32(),
                          static_cast<float>(reference() / 4294967295.0));
            } else {
                last = reference();
                ASSERT_EQ(_sRandom::getRandMT_U32(), last);
            }
        }
        if (seed == _sRandom::kDefaultSeed) {
            // Draw 9999 is a multiple of 3, hence an integer draw, so `last` does hold the
            // 10,000th output.
            EXPECT_EQ(last, 4123659995u); // The published 10,000th value.
        }
    }
}

TEST(Random, StartsWithThePublishedValues) {
    // Seeding again rewinds the sequence, whatever was drawn before.
    _sRandom::initRandMT(_sRandom::kDefaultSeed);
    EXPECT_EQ(_sRandom::getRandMT_F32(), 0.81472367f); // 3499211612 / (2^32 - 1)
    EXPECT_EQ(_sRandom::getRandMT_U32(), 581869302u);
    EXPECT_EQ(_sRandom::getRandMT_U32(), 3890346734u);
}
