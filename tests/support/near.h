/*
 * Gives gtest assertions that compare vectors and matrices within a tolerance, applied to the
 * distance between two vectors and to each element of two matrices. The failure message carries
 * the values, so a test needs no message of its own.
 */
#pragma once

#include "engine/math/matrix.h"

#include <gtest/gtest.h>

namespace test {

inline constexpr float kTolerance = 1e-4f;

/// For `EXPECT_TRUE(test::near(a, b))`. NaN is near nothing.
inline testing::AssertionResult near(const _sVector3d& a, const _sVector3d& b,
                                     float tolerance = kTolerance) {
    if (distance(a, b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

inline testing::AssertionResult near(const _sMatrix44& a, const _sMatrix44& b,
                                     float tolerance = kTolerance) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Negated rather than written with `>`: a NaN difference makes either comparison
            // false, and only this form then reports a failure. The first element out of tolerance
            // ends the search.
            if (!(std::abs(a(row, column) - b(row, column)) <= tolerance)) {
                return testing::AssertionFailure()
                       << "element (" << row << ", " << column << ") is " << a(row, column)
                       << ", not " << b(row, column);
            }
        }
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult near(const _sMatrix34& a, const _sMatrix34& b,
                                     float tolerance = kTolerance) {
    // Both sides are widened so that the 4x4 overload does the comparing.
    return near(_sMatrix44(a), _sMatrix44(b), tolerance);
}

} // namespace test
