/*
 * Checks the matrix and quaternion code against results reached by a second route: hand-worked
 * numbers, a cofactor expansion, or the same product computed without aliasing. Random inputs come
 * from a Dice local to each test, so a failing round comes back on the next run. Exact comparison
 * is used where two calls must do the same arithmetic, and near() where rounding may differ.
 * Singular input has its own test, because there the identity and a false or zero result are the
 * contract.
 */
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "tests/engine/math/dice.h"
#include "tests/support/near.h"

using _sMath::kHalfPi;
using _sMath::PI;
using test::near;

namespace {

// Draws sixteen numbers row by row, so successive calls on one Dice give different matrices in a
// fixed sequence. Nothing keeps the result from being singular; callers that invert it must
// filter.
_sMatrix44 randomMatrix(Dice& dice) {
    _sMatrix44 matrix;
    for (auto& row : matrix.m) {
        for (float& element : row) {
            element = dice.number();
        }
    }
    return matrix;
}

/// Expands along `row`, over the columns that are not in `usedColumns`.
double cofactorDeterminant(const _sMatrix44& matrix, int row = 0, unsigned usedColumns = 0) {
    // With all four rows used, the empty product is 1, which ends the recursion.
    if (row == 4) {
        return 1;
    }
    double sum = 0;
    double sign = 1;
    for (int column = 0; column < 4; ++column) {
        // The sign flips only on free columns, since it follows the position in the remaining
        // minor and not in the full matrix. With column 0 used, columns 1, 2 and 3 get +, - and +.
        if (!(usedColumns >> column & 1)) {
            sum += sign * matrix(row, column) *
                   cofactorDeterminant(matrix, row + 1, usedColumns | 1u << column);
            sign = -sign;
        }
    }
    return sum;
}

} // namespace

TEST(Matrix, ProductsApplyTheRightOperandFirstAndMayOverwriteEither) {
    const _sMatrix34 placed =
        _sMatrix34::fromTranslation({1, 2, 3}) * _sMatrix34::rotationZ(kHalfPi);
    // The quarter turn takes (1, 0, 0) to (0, 1, 0), then the translation adds (1, 2, 3). In the
    // other order the result would be (-2, 2, 3).
    EXPECT_TRUE(near(placed.transformPoint({1, 0, 0}), {1, 3, 3}));
    EXPECT_TRUE(near(placed.transformDirection({1, 0, 0}), {0, 1, 0}));

    Dice dice;
    const _sMatrix44 a = randomMatrix(dice);
    const _sMatrix44 b = randomMatrix(dice);
    const _sVector4d v(1, 2, 3, 4);
    EXPECT_TRUE(near(((a * b) * v).xyz(), (a * (b * v)).xyz()));
    // The overloads for affine operands must equal the full product bit for bit, so a shortcut for
    // the fixed last row may not change the rounding.
    EXPECT_EQ(_sMatrix44().setMul(a, b.affine()), a * _sMatrix44(b.affine()));
    EXPECT_EQ(_sMatrix44().setMul(a.affine(), b.affine()), _sMatrix44(a.affine()) * b.affine());

    // The destination as the left operand, as the right one, and as both.
    _sMatrix44 full = a;
    // An implementation that writes elements before it has read all of its operands fails here, as
    // later sums would pick up finished results.
    EXPECT_EQ(full.setMul(full, b), a * b);
    full = b;
    EXPECT_EQ(full.setMul(a, full), a * b);
    full = a;
    EXPECT_EQ(full.setMul(full, full), a * a);
    full = a;
    EXPECT_EQ(full.setMul(full, b.affine()), a * b.affine());
    _sMatrix34 affine = a.affine();
    EXPECT_EQ(affine.setMul(affine, b.affine()), a.affine() * b.affine());
    affine = b.affine();
    EXPECT_EQ(affine.setMul(a.affine(), affine), a.affine() * b.affine());
    affine = a.affine();
    EXPECT_EQ(affine.setMul(affine, affine), a.affine() * a.affine());
}

TEST(Matrix, InvertsProjectionsMirrorsAndRandomMatrices) {
    std::vector<_sMatrix44> matrices = {
        {{1.5f, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, -101.0f / 99, -200.0f / 99}, {0, 0, -1, 0}},
        _sMatrix44(_sMatrix34::fromScale({-1, 1, 1}))};
    Dice dice;
    // Nearly singular matrices are passed over because inversion magnifies rounding beyond the
    // tolerances below. The two fixed matrices count towards the 500.
    while (matrices.size() < 500) {
        if (const _sMatrix44 matrix = randomMatrix(dice);
            std::abs(cofactorDeterminant(matrix)) > 0.1) {
            matrices.push_back(matrix);
        }
    }
    for (const _sMatrix44& matrix : matrices) {
        _sMatrix44 work = matrix;
        signed char index[4];
        // The decomposition overwrites its argument, hence the copy. Its return value is the
        // determinant with its sign; the mirror, for example, gives -1.
        ASSERT_NEAR(_sLUDecomp(work, index), cofactorDeterminant(matrix), 1e-5);
        ASSERT_TRUE(near(matrix * matrix.getInverse44(), _sMatrix44::unit));
        // The copy now holds factors, so it is restored before it serves as both source and
        // destination.
        work = matrix;
        ASSERT_EQ(work.setInverse44(work), matrix.getInverse44());
        if (const _sMatrix34 affine = matrix.affine(); std::abs(affine.determinant()) > 0.1f) {
            ASSERT_TRUE(near(affine * affine.inverse(), _sMatrix34::unit));
        }
    }
}

TEST(Matrix, WhatCannotBeInvertedGivesTheIdentity) {
    const _sVector4d row(1, 2, 3, 4);
    const _sVector4d nan(NAN, NAN, NAN, NAN);
    // A zero row, two proportional rows and NaN throughout. The last needs care in the code under
    // test, since every ordered comparison with NaN is false and a plain "too small" check lets it
    // through.
    for (const _sMatrix44& matrix :
         {_sMatrix44(row, {}, {0, 1, 0, 0}, {0, 0, 1, 0}),
          _sMatrix44(row, row * 2, {0, 1, 0, 0}, {0, 0, 1, 0}), _sMatrix44(nan, nan, nan, nan)}) {
        _sMatrix44 work = matrix;
        signed char index[4];
        EXPECT_EQ(_sLUDecomp(work, index), 0);
        // Starting from zero shows that the failing call itself writes the identity.
        _sMatrix44 out = _sMatrix44::zero;
        EXPECT_FALSE(matrix.getInverse44(out));
        EXPECT_EQ(out, _sMatrix44::unit);
        EXPECT_EQ(matrix.getInverse44(), _sMatrix44::unit);
    }

    _sMatrix44 zeroRow = _sMatrix44::unit;
    // Clearing the one non-zero element of row 2 leaves that row all zero.
    zeroRow.m[2][2] = 0;
    const _sMatrix44 before = zeroRow;
    signed char index[4];
    EXPECT_EQ(_sLUDecomp(zeroRow, index), 0);
    EXPECT_EQ(zeroRow, before) << "a matrix with a zero row is left as it is";

    const _sMatrix44 tiny(_sMatrix34::fromScale(0.001f));
    EXPECT_FLOAT_EQ(tiny.getInverse44()(0, 0), 1000);
    // The determinant is about 1e-9. getInverse44 still inverts such a matrix, while setInverse44
    // answers with the identity, so the two are not interchangeable for small scales.
    EXPECT_EQ(_sMatrix44().setInverse44(tiny), _sMatrix44::unit);
}

TEST(Matrix, ComposesAndLooksAtByTheColumnConvention) {
    const float half = std::sqrt(0.5f);
    // Scale comes first, then rotation, then translation. The x axis becomes (2, 0, 0), then (0,
    // 2, 0) after the quarter turn about z, which is the first column expected.
    EXPECT_TRUE(near(_sMatrix34::compose({1, 2, 3}, {0, 0, half, half}, {2, 1, 1}),
                     _sMatrix34({0, -1, 0, 1}, {2, 0, 0, 2}, {0, 0, 1, 3})));
    EXPECT_TRUE(near(_sMatrix34::rotationX(1), _sMatrix34::rotationAxis(_sVector3d::unitPX, 1)));
    EXPECT_TRUE(near(_sMatrix34::rotationY(1), _sMatrix34::rotationAxis(_sVector3d::unitPY, 1)));

    const _sMatrix34 view = _sMatrix34::lookAt({5, 0, 0}, {9, 0, 0}, _sVector3d::unitPY);
    // The view looks down its negative z axis: the point is 4 ahead of the eye, 1 up and 2 to the
    // right, hence (2, 1, -4).
    EXPECT_TRUE(near(view.transformPoint({9, 1, 2}), {2, 1, -4}));
    EXPECT_NEAR(_sMatrix34::facing(_sVector3d::unitPY).determinant(), 1, 1e-6f);
}

TEST(Quaternion, AgreesWithMatrices) {
    Dice dice;
    for (int round = 0; round < 200; ++round) {
        const _sVector3d axis = dice.direction();
        const float radians = dice.number() * PI;
        const _sVector3d v = dice.direction();
        const _sMatrix34 matrix = _sMatrix34::rotationAxis(axis, radians);
        const _sQuaternion q = _sQuaternion::fromAxisAngle(axis, radians);
        const _sQuaternion other = _sQuaternion::fromAxisAngle(v, 1);

        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored.
        ASSERT_NEAR(std::abs(dot(_sQuaternion::fromMatrix(matrix), q)), 1, 1e-5f);
        ASSERT_TRUE(near(q.rotate(v), matrix.transformDirection(v)));
        ASSERT_TRUE(
            near(_sMatrix34::fromQuaternion(q * other), matrix * _sMatrix34::rotationAxis(v, 1)));
        ASSERT_TRUE(near(_sQuaternion::fromArc(axis, v).rotate(axis), v));
        // Opposite vectors have no unique axis between them, and their cross product is zero, so
        // this half turn needs a perpendicular axis from elsewhere.
        ASSERT_TRUE(near(_sQuaternion::fromArc(v, -v).rotate(v), -v));
        // -q lies on the far side of the unit quaternion, so slerp has to take the shorter way.
        // For 2 radians a quarter of the way is 0.5 radians.
        ASSERT_TRUE(near(_sMatrix34::fromQuaternion(slerp(_sQuaternion::unit, -q, 0.25f)),
                         _sMatrix34::rotationAxis(axis, radians / 4)));
        // Equal ends have a zero angle between them, where the usual division by its sine would
        // give NaN.
        ASSERT_TRUE(near(_sMatrix34::fromQuaternion(slerp(q, q, 0.5f)), matrix));
    }
}
