/*
 * Compares the matrix, vector, interpolation, spline and module helpers with results reached
 * another way: engine matrix products, closed formulas or plain numbers. Integer angles count
 * 65536 units to a turn, so 16384 is a quarter. The spline test takes the Hermite helper as its
 * reference, so an error in that helper shows up in both.
 */
#include "effect/kernel/fdk_module_helpers.h"
#include "effect/kernel/wd_interpolation.h"
#include "effect/kernel/wd_spline.h"
#include "engine/math/angle.h"
#include "tests/support/near.h"

namespace {

using Spline = WdInterpolationKBSpline;
using test::near;

// Points are column vectors: the last column holds the translation (4, 5, 6). The last row is not
// 0 0 0 1, so a product that skipped it would give a different result.
const WdMatrix kFull = {{1, 2, 0.5f, 4}, {-2, 1, 3, 5}, {0.25f, -1, 2, 6}, {0.1f, 0.2f, 0.3f, 1}};

TEST(WdMatrix, TransformsPostMultiplyAllFourRows) {
    const WdRotation r = {5000, -20000, 70000};
    const auto x = _sMatrix34::rotationX(_sMath::angleToRadians(r.x));
    const auto y = _sMatrix34::rotationY(_sMath::angleToRadians(r.y));
    const auto z = _sMatrix34::rotationZ(_sMath::angleToRadians(r.z));
    const KfVector v(2, -3, 4, 9);
    WdMatrix m;
    WdMatrixRotate(&m, &r, &kFull);
    EXPECT_TRUE(near(m, kFull * (z * y * x)));
    WdMatrixRotateZXY(&m, r.x, r.y, r.z, &kFull);
    EXPECT_TRUE(near(m, kFull * (x * y * z)));
    WdMatrixTranslate(&m, &v, &kFull);
    EXPECT_TRUE(near(m, kFull * _sMatrix34::fromTranslation(v.xyz())));
    WdMatrixScale(&m, &v, &kFull);
    EXPECT_TRUE(near(m, kFull * _sMatrix34::fromScale(v.xyz())));
    m = kFull;
    // Source and target are one matrix, so no entry may be overwritten while it is still to be
    // read.
    WdMatrixMul(&m, &m);
    EXPECT_TRUE(near(m, kFull * kFull));
}

TEST(WdMatrix, InverseGivesUpOnMirrors) {
    const WdMatrix affine(kFull.affine());
    WdMatrix m = affine;
    WdMatrixInvert(&m, &m);
    EXPECT_TRUE(near(m * affine, WdMatrix::unit));
    // Negating the first column takes the determinant from 15.375 to -15.375. The inverse then
    // comes out as the negated translation with a unit rotation.
    WdMatrixScaleX(&m, -1, &affine);
    WdMatrixInvert(&m);
    EXPECT_EQ(m, WdMatrix(_sMatrix34::fromTranslation({-4, -5, -6})));
}

TEST(WdVector, WritesWOnlyWhereItPromises) {
    const KfVector in(0, 3, 4, 7);
    KfVector out(0, 0, 0, 9);
    // A zero vector has no direction and becomes +X; the one-argument form leaves w alone.
    WdVectorUnit(&out);
    EXPECT_EQ(out, KfVector(1, 0, 0, 9));
    WdMatrixCalcPoint(&out, &kFull);
    // For the point (1, 0, 0), x = 1 + 4, y = -2 + 5 and z = 0.25 + 6.
    EXPECT_EQ(out, KfVector(5, 3, 6.25f, 9));
    WdMatrixGetRotateColumn(&out, &kFull, 3);
    EXPECT_EQ(out.w, 9);
    // The two-argument form does write w: neither the old 9 nor the source's 7 remains.
    WdVectorUnit(&out, &in);
    EXPECT_TRUE(near(out.xyz(), {0, 0.6f, 0.8f}));
    EXPECT_EQ(out.w, 0);
}

TEST(Interpolation, FormulasAndSteppedBezier) {
    const float ramp[] = {0, 1, 2, 3}, tangents[] = {0, 1, 2, -2}, squares[] = {0, 1, 4};
    EXPECT_FLOAT_EQ(WdInterpolationBezier4(ramp, 0.25f), 0.75f);
    // Ends 0 and 1 average to 0.5, and the tangents 2 and -2 add (2 + 2) / 8.
    EXPECT_FLOAT_EQ(WdInterpolationHermite(tangents, 0.5f), 1);
    EXPECT_FLOAT_EQ(WdInterpolationNeville3(squares, 1.5f), 2.25f);
    const float p[] = {3, -1, 5};
    // The first Next() gives the value at the start, 0.2, and the ninth the one at 1.0.
    WdInterpolationBezierAD3 stepped(p, 0.2f, 0.1f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(stepped.Next(), WdInterpolationBezier3(p, 0.2f + 0.1f * i), 1e-5f);
    }
}

TEST(Spline, InnerSegmentsFollowKochanekBartels) {
    constexpr float t = 0.3f, c = -0.4f, b = 0.2f;
    const float y[] = {0, 4, -2, 7};
    Spline::Key keys[4];
    for (int i = 0; i < 4; ++i) {
        Spline::SetKey(keys[i], 10.0f * i, 0, y[i], 0, t, c, b, 0, 0);
    }
    // With differences 4, -6 and 9, the tangent leaving key 1 is -1.344 and the one arriving at
    // key 2 is -2.016.
    const float leaving =
        (1 - t) * ((1 + c) * (1 + b) * (y[1] - y[0]) + (1 - c) * (1 - b) * (y[2] - y[1])) / 2;
    const float arriving =
        (1 - t) * ((1 - c) * (1 + b) * (y[2] - y[1]) + (1 + c) * (1 - b) * (y[3] - y[2])) / 2;
    const float segment[] = {y[1], y[2], leaving, arriving};
    const Spline spline(keys, 4);
    for (const float u : {0.1f, 0.5f, 0.8f}) {
        EXPECT_NEAR(spline.positionAt(10 + 10 * u).y, WdInterpolationHermite(segment, u), 1e-4f);
    }
    // Outside the keys the end values hold.
    EXPECT_EQ(spline.positionAt(-3).y, 0);
    EXPECT_NEAR(spline.positionAt(99).y, 7, 1e-3f);
}

TEST(Spline, EndsEasesAndShortKeyLists) {
    Spline::Key keys[3];
    for (int i = 0; i < 3; ++i) {
        Spline::SetKey(keys[i], 10.0f * i, 5 + 10.0f * i, 0, 0, 0, 0, 0, 0, 0);
    }
    Spline spline;
    EXPECT_EQ(spline.positionAt(1), _sVector3d::zero);
    const float expected[] = {5, 7.5f, 7.5f};
    for (uint32_t count = 1; count <= 3; ++count) {
        spline.Create(keys, count);
        EXPECT_NEAR(spline.positionAt(2.5f).x, expected[count - 1], 1e-4f);
    }
    keys[0].easeOut = 0.5f;
    spline.Create(keys, 3);
    EXPECT_EQ(spline.positionAt(10).x, 15) << "an ease out without an ease in, at the key";
    EXPECT_FLOAT_EQ(Spline::Ease(0.25f, 1, 1), 0.125f);
}

TEST(ModuleHelpers, WrapSineAndTable) {
    // The upper bound itself is not wrapped to the lower one, and an empty range gives its bound.
    const struct {
        float value, low, high;
        FDK_CLAMP mode;
        float result;
    } cases[] = {{-3, 0, 10, kFdkClampWrap, 7},  {13, 0, 10, kFdkClampWrap, 3},
                 {10, 0, 10, kFdkClampWrap, 10}, {5, 2, 2, kFdkClampWrap, 2},
                 {-3, 0, 10, kFdkClampLimit, 0}, {-3, 0, 10, kFdkClampNone, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(_fdkClampF32(c.value, c.low, c.high, c.mode), c.result);
    }
    EXPECT_FLOAT_EQ(_fdkSinValue(60, 0, 2, 1, 15), 3);
    EXPECT_FLOAT_EQ(_fdkSinValue(60, 0, 2, 1, 15 + 65536), 3) << "the product wraps";
    EXPECT_FLOAT_EQ(_fdkSinValue(0, -16384, 1, 0, 15), -1);
    // Index 257 wraps round to entry 1, which reads 128 as an integer and 128 / 256 as a float.
    EXPECT_EQ(_fdkGetEasyRndFloat(257), 0.5f);
    _fdkGetEasyRndIntegerAuto();
    _fdkGetEasyRndFloatAuto();
    _fdkResetEasyRndCursors();
    EXPECT_EQ(_fdkGetEasyRndIntegerAuto(), 128u) << "started over, both give entry 1 again";
    EXPECT_EQ(_fdkGetEasyRndFloatAuto(), 0.5f);
    WdRotation rotation;
    _fdkVectorToRotation(&rotation, 1, 1, 0);
    EXPECT_EQ(rotation, (WdRotation{-8192, 16384, 0}));
}

} // namespace
