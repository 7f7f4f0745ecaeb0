/*
 * Inverts 4 x 4 matrices by splitting them into triangular factors with row pivoting, then solving
 * for each column of the identity. Rows are never moved in storage: `index` lists which row stands
 * at each position, and both stages must read the factors through it. A zero determinant means
 * that the factors may be incomplete and must not be solved.
 */
#include "engine/math/matrix44.h"

#include <algorithm>

namespace {

constexpr int kOrder = 4;
constexpr int kNoPivot = -1;

float largestMagnitude(const float (&row)[kOrder]) {
    return std::max({std::abs(row[0]), std::abs(row[1]), std::abs(row[2]), std::abs(row[3])});
}

/// The first position from `column` on whose element is largest relative to its row.
int choosePivot(const _sMatrix44& a, const signed char* index, const float* scale, int column) {
    // Starting below zero lets a weight of 0 be chosen, so kNoPivot remains only if no weight
    // compares greater, as with NaN. Rows (2, 100, 0, 0) and (1, 1, 0, 0) weigh 0.02 and 1 in
    // column 0, so the second wins.
    int chosen = kNoPivot;
    float best = -1;
    for (int position = column; position < kOrder; ++position) {
        const int row = static_cast<unsigned char>(index[position]);
        const float weight = std::abs(a(row, column)) * scale[row];
        if (weight > best) {
            best = weight;
            chosen = position;
        }
    }
    return chosen;
}

void eliminateBelow(_sMatrix44& a, const signed char* index, int column) {
    const int pivotRow = static_cast<unsigned char>(index[column]);
    for (int position = column + 1; position < kOrder; ++position) {
        const int row = static_cast<unsigned char>(index[position]);
        const float factor = a(row, column) / a(pivotRow, column);
        // The element would become 0, so its place keeps the factor for solveInverse. With pivot 2
        // and element 6 the factor is 3, and a 7 above which the pivot row has 2 becomes 1.
        a(row, column) = factor;
        for (int c = column + 1; c < kOrder; ++c) {
            a(row, c) -= factor * a(pivotRow, c);
        }
    }
}

/// Forward and back substitution of each column of the identity.
_sMatrix44 solveInverse(const _sMatrix44& factors, const signed char* index) {
    _sMatrix44 x;
    for (int j = 0; j < kOrder; ++j) {
        for (int p = 0; p < kOrder; ++p) {
            // The right-hand side is reordered like the rows. The lower factor has an implied
            // diagonal of 1, hence no division in this pass.
            float y = index[p] == j ? 1.0f : 0.0f;
            for (int k = 0; k < p; ++k) {
                y -= factors(index[p], k) * x(k, j);
            }
            x(p, j) = y;
        }
        // Runs from the last position up, because each value needs those after it, already final
        // in `x`.
        for (int p = kOrder - 1; p >= 0; --p) {
            float y = x(p, j);
            for (int k = p + 1; k < kOrder; ++k) {
                y -= factors(index[p], k) * x(k, j);
            }
            x(p, j) = y / factors(index[p], p);
        }
    }
    return x;
}

} // namespace

float _sLUDecomp(_sMatrix44& a, signed char* index) {
    float scale[kOrder];
    for (int row = 0; row < kOrder; ++row) {
        index[row] = static_cast<signed char>(row);
        const float largest = largestMagnitude(a.m[row]);
        if (largest == 0) {
            return 0;
        }
        scale[row] = 1 / largest;
    }

    float determinant = 1;
    for (int column = 0; column < kOrder; ++column) {
        const int chosen = choosePivot(a, index, scale, column);
        if (chosen == kNoPivot) {
            return 0;
        }
        if (chosen != column) {
            std::swap(index[chosen], index[column]);
            // Each exchange of two rows flips the sign of the determinant.
            determinant = -determinant;
        }
        const float pivot = a(index[column], column);
        determinant *= pivot;
        // Must come before eliminateBelow, which divides by the pivot.
        if (pivot == 0) {
            return determinant;
        }
        eliminateBelow(a, index, column);
    }
    return determinant;
}

namespace _sSerial {

_sMatrix44 _sMatrix44::getInverse44() const {
    // The decomposition overwrites its input, so it works on a copy.
    _sMatrix44 factors = *this;
    signed char index[kOrder];
    return _sLUDecomp(factors, index) != 0 ? solveInverse(factors, index) : unit;
}

// Stricter than the overload that returns a matrix: a tiny nonzero determinant is inverted there
// but gives `unit` and false here. `out` may be this matrix, as it is written last.
bool _sMatrix44::getInverse44(_sMatrix44& out) const {
    _sMatrix44 factors = *this;
    signed char index[kOrder];
    const bool invertible = std::abs(_sLUDecomp(factors, index)) > _sMath::EPSILON;
    out = invertible ? solveInverse(factors, index) : unit;
    return invertible;
}

_sMatrix44& _sMatrix44::setInverse44(const _sMatrix44& source) {
    source.getInverse44(*this);
    return *this;
}

} // namespace _sSerial
