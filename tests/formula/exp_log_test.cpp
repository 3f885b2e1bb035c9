/*
 * Compares ExpOf, LnOf and PositivePowerOf with the standard library over a random sweep, then
 * pins their results at the ends of the 80-bit range. Near does the comparing wherever a rounding
 * allowance is needed.
 */
#include "formula/exp_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace tremolas {
namespace {

constexpr Real kUlp = std::numeric_limits<Real>::epsilon();

// |a − b| ≤ tolerance in 80 bits (EXPECT_NEAR works in double, whose range
// is far smaller).
::testing::AssertionResult Near(Real a, Real b, Real tolerance) {
  // Two equal infinities differ by NaN and fail here, so infinite results are compared with
  // EXPECT_EQ instead.
  if (std::abs(a - b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << static_cast<double>(a) << " and " << static_cast<double>(b) << " differ by "
                                       << static_cast<double>(std::abs(a - b) / b) << " relative";
}

// Sweeps arguments over many magnitudes and compares with the library.
TEST(ExpLog, AgreeWithTheLibraryToAFewUlps) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-12, 3);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 20000; ++i) {
    // Stays below 10 · 10^3 = 10000, so e^l neither overflows nor reaches zero.
    const Real magnitude = mantissa(random) * std::pow(10.0L, exponent(random));
    const Real l = (i % 2 ? -1 : 1) * magnitude;
    const Real e = std::exp(l);
    EXPECT_TRUE(Near(ExpOf(l), e, 4 * kUlp * e)) << "e^" << static_cast<double>(l);
    const Real ln = std::log(magnitude);
    // Near magnitude 1 the logarithm tends to 0 and a relative allowance with it; the added 4 ulps
    // keep a floor.
    EXPECT_TRUE(Near(LnOf(magnitude), ln, 4 * kUlp * std::abs(ln) + 4 * kUlp))
        << "ln " << static_cast<double>(magnitude);
    const Real b = l / 1000;
    const Real power = std::pow(magnitude, b);
    // The power's argument b · log2 base carries its own rounding into the result.
    const Real t = std::abs(b * std::log2(magnitude));
    // At base 10000 and b = 10, t is about 133, which allows some 270 ulps.
    EXPECT_TRUE(Near(PositivePowerOf(magnitude, b), power, (4 + 2 * t) * kUlp * power))
        << static_cast<double>(magnitude) << "^" << static_cast<double>(b);
  }
}

TEST(ExpLog, EndsOfTheRange) {
  const Real inf = std::numeric_limits<Real>::infinity();
  EXPECT_EQ(ExpOf(12000), inf);
  EXPECT_EQ(ExpOf(-12000), 0);
  EXPECT_EQ(ExpOf(-inf), 0);
  EXPECT_TRUE(std::isnan(ExpOf(std::nan(""))));
  EXPECT_EQ(PositivePowerOf(10, 5000), inf);
  EXPECT_EQ(PositivePowerOf(10, -5000), 0);
  EXPECT_EQ(PositivePowerOf(inf, 2), inf);
  EXPECT_EQ(LnOf(inf), inf);
  EXPECT_EQ(LnOf(1), 0);
  EXPECT_EQ(PositivePowerOf(2, 10), 1024);
  // Just under the overflow point of e^x, near 11356.
  EXPECT_TRUE(Near(ExpOf(11349), std::exp(11349.0L), 4 * kUlp * std::exp(11349.0L)));
}

}  // namespace
}  // namespace tremolas
