#include "foundation/math/trigonometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kiv::trig {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kQuarterPi = kPi / 4;
constexpr double kSixthPi = kPi / 6;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTanTwelfthPi = 0.267949192431122706473; // 2 - sqrt(3)
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pi/2 in three parts, the first two of 33 bits, so that k times either is exact for |k| < 2^20.
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiMiddle = 6.07710050630396597660e-11;
constexpr double kHalfPiLow = 2.02226624879595063154e-21;

/// Horner's rule over the coefficients of the powers 0, 1, 2... of `x`.
template <size_t kCount>
double polynomial(const std::array<double, kCount>& coefficients, double x) {
    double sum = 0;
    for (size_t i = kCount; i-- > 0;) {
        sum = sum * x + coefficients[i];
    }
    return sum;
}

/// (-1)^k / (2k + 1): the series of the arc tangent, over the even powers.
constexpr std::array<double, 16> kArcTangentSeries = [] {
    std::array<double, 16> terms{};
    for (size_t k = 0; k < terms.size(); ++k) {
        terms[k] = (k % 2 == 0 ? 1.0 : -1.0) / double(2 * k + 1);
    }
    return terms;
}();

/// (-1)^k / (2k + 1)! and (-1)^k / (2k)!: the series of the sine and the cosine.
constexpr std::array<double, 13> kSineSeries = [] {
    std::array<double, 13> terms{};
    double factorial = 1;
    for (size_t k = 0; k < terms.size(); ++k) {
        factorial *= k == 0 ? 1 : double(2 * k) * double(2 * k + 1);
        terms[k] = (k % 2 == 0 ? 1.0 : -1.0) / factorial;
    }
    return terms;
}();
constexpr std::array<double, 13> kCosineSeries = [] {
    std::array<double, 13> terms{};
    double factorial = 1;
    for (size_t k = 0; k < terms.size(); ++k) {
        factorial *= k == 0 ? 1 : double(2 * k - 1) * double(2 * k);
        terms[k] = (k % 2 == 0 ? 1.0 : -1.0) / factorial;
    }
    return terms;
}();

/// For 0 <= t <= 1. Above tan(pi/12) the argument is moved down by pi/6, where the series gains
/// more than four digits a term.
double arcTangentOfUnit(double t) {
    const bool isMoved = t > kTanTwelfthPi;
    if (isMoved) {
        t = (t * kSqrt3 - 1) / (kSqrt3 + t);
    }
    const double angle = t * polynomial(kArcTangentSeries, t * t);
    return isMoved ? kSixthPi + angle : angle;
}

/// For 0 <= value, infinity included.
double arcTangentOfPositive(double value) {
    return value > 1 ? kHalfPi - arcTangentOfUnit(1 / value) : arcTangentOfUnit(value);
}

/// sqrt(1 - value^2), for |value| <= 1.
double complement(double value) {
    return std::sqrt((1 - value) * (1 + value));
}

} // namespace

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const double across = std::fabs(y);
    const double along = std::fabs(x);
    double angle = 0;
    if (across == 0) {
        angle = 0;
    } else if (std::isinf(across) && std::isinf(along)) {
        angle = kQuarterPi;
    } else if (along == 0 || std::isinf(across)) {
        angle = kHalfPi;
    } else if (!std::isinf(along)) {
        angle = arcTangentOfPositive(across / along);
    }
    if (std::signbit(x)) {
        angle = kPi - angle;
    }
    return std::copysign(angle, y);
}

float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

double atan(double value) {
    if (std::isnan(value)) {
        return value;
    }
    return std::copysign(arcTangentOfPositive(std::fabs(value)), value);
}

float atan(float value) {
    return static_cast<float>(atan(static_cast<double>(value)));
}

double acos(double cosine) {
    if (!(std::fabs(cosine) <= 1)) {
        return std::isnan(cosine) ? cosine : kNaN;
    }
    return atan2(complement(cosine), cosine);
}

float acos(float cosine) {
    return static_cast<float>(acos(static_cast<double>(cosine)));
}

double asin(double sine) {
    if (!(std::fabs(sine) <= 1)) {
        return std::isnan(sine) ? sine : kNaN;
    }
    return atan2(sine, complement(sine));
}

float asin(float sine) {
    return static_cast<float>(asin(static_cast<double>(sine)));
}

// The argument less the nearest multiple k of pi/2 lies within pi/4, where the sine and cosine
// series are short; an odd k turns the tangent into minus the cotangent. Beyond 2^20 times pi/2 the
// products with k are no longer exact, and what is left is taken down again.
double tan(double radians) {
    if (!std::isfinite(radians)) {
        return radians - radians;
    }
    constexpr double kLargestWhole = 0x1p62;
    constexpr int kMostSteps = 8;
    double rest = radians;
    bool isOdd = false;
    for (int step = 0; step < kMostSteps && std::fabs(rest) > kQuarterPi; ++step) {
        const double k = std::floor(rest * kTwoOverPi + 0.5);
        rest = ((rest - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
        isOdd = isOdd != (std::fabs(k) < kLargestWhole && static_cast<int64_t>(k) % 2 != 0);
    }
    const double square = rest * rest;
    const double sine = rest * polynomial(kSineSeries, square);
    const double cosine = polynomial(kCosineSeries, square);
    return isOdd ? -cosine / sine : sine / cosine;
}

float tan(float radians) {
    return static_cast<float>(tan(static_cast<double>(radians)));
}

} // namespace kiv::trig
