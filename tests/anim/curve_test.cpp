/*
 * Checks the curve evaluators against a slow reference and against values worked out by hand.
 * randomKeys makes the input, hermite is the reference, and expectHermite holds the single, packed
 * and compound forms against each other. The remaining tests cover the encoding of keys, the
 * attributes, frames outside the keys, and plots, which have a value for each frame.
 */
#include "anim/curves/anim_curve.h"
#include "anim/curves/curve_primitive.h"

#include <limits>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace oxa {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr auto kSpline = AnimSplineKey::kSPLINE;

template <class Key>
std::vector<Key> randomKeys(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1, 1);
    std::vector<Key> keys;
    uint16_t frame = 0;
    // Gives 2 to 200 keys from frame 0 on, 1 to 6 frames apart. The frames strictly rise, so no
    // segment has a span of 0.
    for (size_t count = 2 + random() % 199; keys.size() < count; frame += 1 + random() % 6) {
        // Drawn in a statement of its own because the order in which function arguments are
        // evaluated is not fixed, and the sequence should be.
        const float value = unit(random);
        keys.emplace_back(frame, value, unit(random), kSpline);
    }
    return keys;
}

/// A linear search and the textbook Hermite basis; `t` lies between the first and the last key.
template <class Key>
double hermite(const std::vector<Key>& keys, double t) {
    size_t i = 0;
    // A time exactly on a key stays in the segment that ends there, where s is 1. Past the last
    // key the search would run off the list.
    while (keys[i + 1].frame() < t)
        ++i;
    const Key &a = keys[i], &b = keys[i + 1];
    const double span = b.frame() - a.frame();
    const double s = (t - a.frame()) / span;
    const auto tangent = [span](const Key& key) {
        // A slope code is an angle, with 32767 for a right angle, so 16383 is a slope of about 1.
        // The span converts it from per frame to per segment, as s runs from 0 to 1.
        return span * std::tan(key.slopeCode() * std::numbers::pi / 2 / 32767);
    };
    return (2 * s * s * s - 3 * s * s + 1) * a.value() + (s * s * s - 2 * s * s + s) * tangent(a) +
           (3 * s * s - 2 * s * s * s) * b.value() + (s * s * s - s * s) * tangent(b);
}

template <class Object, class Compound, class Key, size_t N>
void expectHermite(const std::array<std::vector<Key>, N>& parts, const AnimCurvePrimitive& packed) {
    Compound compound;
    for (size_t i = 0; i < N; ++i)
        std::get<0>(compound.components[i]).keys = parts[i];

    // The components differ in length, so each is followed to its own last key and only its own
    // result is compared.
    for (size_t i = 0; i < N; ++i) {
        Object object;
        object._vecKeys = parts[i];
        for (float t = 0; t <= parts[i].back().frame(); t += 0.75f) {
            float fromPacked[N], fromCompound[N];
            packed.calcValue(t, fromPacked);
            compound.calcValue(t, fromCompound);
            ASSERT_NEAR(object.calcValue(t), hermite(parts[i], t), 1e-5) << t;
            // The reference may differ by rounding, but the three forms must agree to the last
            // bit.
            ASSERT_EQ(fromPacked[i], object.calcValue(t));
            ASSERT_EQ(fromCompound[i], object.calcValue(t));
        }
    }
}

float valueOf(std::vector<AnimSplineKey> keys, float frame) {
    AnimCurveFloat curve;
    curve._vecKeys = std::move(keys);
    return curve.calcValue(frame);
}

TEST(Curve, EveryKeyedFormIsAHermiteSpline) {
    std::mt19937 random(8);
    for (int round = 0; round < 20; ++round) {
        std::array<std::vector<AnimSplineKey>, 3> xyz;
        AnimCurveVec3Primitive vector;
        for (auto& keys : xyz) {
            keys = randomKeys<AnimSplineKey>(random);
            vector.keys.insert(vector.keys.end(), keys.begin(), keys.end());
        }
        // The ends are positions in the one joined list: 5 keys for x and 7 for y give 5 and 12,
        // and z has the rest.
        vector.xEnd = xyz[0].size();
        vector.yEnd = vector.xEnd + xyz[1].size();
        expectHermite<AnimCurveFloat, AnimCurveVec3Compound>(xyz, vector);

        std::array<std::vector<AnimSplineKeyShort>, 4> xyzw;
        AnimCurveQuaternionPrimitive rotation;
        for (auto& keys : xyzw) {
            keys = randomKeys<AnimSplineKeyShort>(random);
            rotation.keys.insert(rotation.keys.end(), keys.begin(), keys.end());
        }
        // Here the counts of x, y and z are packed together; w takes the keys that remain.
        rotation.packedCounts = rotation.packCounts(xyzw[0].size(), xyzw[1].size(), xyzw[2].size());
        expectHermite<AnimCurveShort, AnimCurveQuaternionCompound>(xyzw, rotation);
    }
}

TEST(Curve, CodesTruncateTowardZero) {
    // A slope of 1 is half a right angle, 16383.5, which is cut to 16383. The negative one shows
    // that the cut is toward zero, as rounding down would give -16384.
    EXPECT_EQ(AnimSplineKey(0, 0, 1, kSpline).slopeCode(), 16383);
    EXPECT_EQ(AnimSplineKey(0, 0, -1, kSpline).slopeCode(), -16383);
    EXPECT_EQ(AnimSplineKeyShort(0, -0.5f, 0, kSpline).value(), -16383 / 32767.0f);
    // Keys and rotations are written back from their decoded values.
    for (int code = INT16_MIN; code <= INT16_MAX; ++code)
        ASSERT_EQ(encode<int16_t>(decode(static_cast<int16_t>(code))), code);
}

TEST(Curve, AttributesShapeTheSegmentThatTheyStart) {
    const auto halfway = [](int attribute) {
        return valueOf({{0, 2, 1, AnimSplineKey::KEY_ATTRIBUTE(attribute)},
                        {8, 4, 0, AnimSplineKey::kREVERSE_SLOPE}},
                       4);
    };
    // Halfway between 2 and 4 is 3, and the start slope of 1 over 8 frames adds 8 / 8 = 1.
    // Reversing that slope takes 1 away instead, which gives 2.
    EXPECT_NEAR(halfway(kSpline), 4, 1e-3);
    EXPECT_EQ(halfway(AnimSplineKey::kCONSTANT), 2);
    EXPECT_NEAR(halfway(AnimSplineKey::kREVERSE_SLOPE), 2, 1e-3);
    EXPECT_EQ(halfway(12), halfway(AnimSplineKey::kREVERSE_SLOPE));
}

TEST(Curve, KeysWrapInOneFrameAndHoldTheFirstValueWhereThereIsNoSegment) {
    const std::vector<AnimSplineKey> keys = {{2, 1, 0, kSpline}, {10, 3, 0, kSpline}};
    // After the last key the curve returns to the first value within one frame: from 3 at frame 10
    // to 1 at 11, so 2 halfway.
    EXPECT_EQ(valueOf(keys, 10.5f), 2);
    EXPECT_EQ(valueOf(keys, 11), 1);
    // At s = 2 the blend weight is 3 * 4 - 2 * 8 = -4, so the value is 3 + (1 - 3) * -4 = 11.
    EXPECT_EQ(valueOf(keys, 12), 11); // The cubic goes on unclamped.
    for (const float frame : {1.0f, -1.0f, kNaN}) {
        EXPECT_EQ(valueOf(keys, frame), 1);
        EXPECT_EQ(valueOf({}, frame), 0);
    }
    EXPECT_EQ(valueOf({keys[1]}, 20), 3);
    // Two keys on one frame have no span to divide by; the second key's value is the result.
    EXPECT_EQ(valueOf({{5, 1, 1, kSpline}, {5, 3, 1, kSpline}}, 6), 3);

    // x has no key, y one and z none.
    AnimCurveVec3Primitive sparse;
    sparse.keys = {keys[1]};
    sparse.yEnd = 1;
    for (const float frame : {-1.0f, kNaN, 20.0f}) {
        float v[3];
        sparse.calcValue(frame, v);
        EXPECT_EQ((std::vector(v, v + 3)), (std::vector<float>{0, 3, 0})) << frame;
    }
}

TEST(Curve, PlotsAreLinearAndCyclic) {
    AnimCurveFloatPlot plot;
    EXPECT_EQ(plot.calcValue(0), 0);
    plot._vecVals = {8, 1, 2, 4};
    // The last value leads back to the first: 3.25 is a quarter of the way from 4 to 8, thus 5.
    // Frames from 4 on are not wrapped by the remainder: 9 gives the first value, 8, as do
    // negative frames and NaN.
    const float cases[][2] = {{2, 2}, {1.5f, 1.5f}, {3.25f, 5}, {4, 8},
                              {9, 8}, {-0.5f, 8},   {1e30f, 8}, {kNaN, 8}};
    for (const auto [frame, value] : cases)
        EXPECT_EQ(plot.calcValue(frame), value) << frame;

    AnimCurveShortPlot codes;
    codes._vecVals = {0, 32767};
    // The codes are decoded to 0 and 1 before they are blended.
    EXPECT_EQ(codes.calcValue(0.5f), 0.5f);
    EXPECT_EQ(codes.calcValue(1), 1);
}

} // namespace
} // namespace oxa
