#include "foundation/math/trigonometry.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace kiv::trig {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

/// FNV-1a over the bits of each result.
class BitHash {
public:
    template <class Value>
    void add(Value value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) {
            value_ = (value_ ^ byte) * 1099511628211ull;
        }
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

/// Equal bits, or both NaN.
bool same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Signed zeros, infinities and NaN give what the standard functions give.
TEST(Trigonometry, KeepsTheStandardAnswersAtTheEdges) {
    const float edges[] = {0.0f, -0.0f, kInf, -kInf, NAN, 1.0f, -1.0f, 2.0f};
    for (const float y : edges) {
        for (const float x : edges) {
            EXPECT_TRUE(same(atan2(y, x), std::atan2(y, x))) << "atan2(" << y << ", " << x << ")";
        }
        EXPECT_TRUE(same(atan(y), std::atan(y))) << "atan(" << y << ")";
        EXPECT_TRUE(same(acos(y), std::acos(y))) << "acos(" << y << ")";
        EXPECT_TRUE(same(asin(y), std::asin(y))) << "asin(" << y << ")";
    }
    EXPECT_TRUE(same(tan(0.0f), 0.0f) && same(tan(-0.0f), -0.0f));
    EXPECT_TRUE(std::isnan(tan(kInf)) && std::isnan(tan(-kInf)) && std::isnan(tan(float(NAN))));
    EXPECT_TRUE(std::isfinite(tan(3e38f)));
}

// Against the long double functions: floats within half a unit in the last place, plus the
// reference's own error, and doubles within a few units.
TEST(Trigonometry, IsAsCloseAsItsTypeAllows) {
    const auto ulp = [](auto value) {
        return std::nextafter(value, std::numeric_limits<decltype(value)>::infinity()) - value;
    };
    for (int i = -2000; i <= 2000; ++i) {
        const float x = float(i) / 200.0f + 0.0013f;
        const float c = float(i) / 2000.0f;
        const float y = float((i * 37) % 2001 - 1000) / 97.0f;
        const std::pair<float, long double> floats[] = {
            {atan2(y, x), atan2l(y, x)}, {atan(x), atanl(x)}, {acos(c), acosl(c)},
            {asin(c), asinl(c)},         {tan(x), tanl(x)},
        };
        for (const auto& [got, want] : floats) {
            EXPECT_LE(std::fabs(got - want), 0.51L * ulp(got)) << x << " " << y << " " << c;
        }
        const double dx = double(x) * 1.0000001, dc = double(c) * 0.9999999;
        const std::pair<double, long double> doubles[] = {
            {atan2(double(y), dx), atan2l(y, dx)},
            {atan(dx), atanl(dx)},
            {acos(dc), acosl(dc)},
            {asin(dc), asinl(dc)},
            {tan(dx), tanl(dx)},
        };
        for (const auto& [got, want] : doubles) {
            EXPECT_LE(std::fabs(got - want), 8 * ulp(std::fabs(got)))
                << dx << " " << y << " " << dc;
        }
    }
}

// The bits of a spread of results, pinned: a build whose arithmetic differs (another compiler's
// contraction, the old floating-point unit, a library call) gives other bits and fails here.
TEST(Trigonometry, GivesTheSameBitsInEveryBuild) {
    BitHash floats, doubles;
    for (int i = 0; i < 20000; ++i) {
        const float x = float(i - 10000) * 0.00731f;
        const float y = float((i * 7919) % 20000 - 10000) * 0.0123f;
        const float c = float(i - 10000) / 10000.0f;
        floats.add(atan2(y, x));
        floats.add(atan(x));
        floats.add(acos(c));
        floats.add(asin(c));
        floats.add(tan(x));
        doubles.add(atan2(double(y), double(x)));
        doubles.add(atan(double(x)));
        doubles.add(acos(double(c)));
        doubles.add(asin(double(c)));
        doubles.add(tan(double(x)));
    }
    EXPECT_EQ(floats.value(), 0x317671a2aa06392full);
    EXPECT_EQ(doubles.value(), 0xc1e612518f241a37ull);
}

} // namespace
} // namespace kiv::trig
