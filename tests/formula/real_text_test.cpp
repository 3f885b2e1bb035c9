/*
 * Checks how reals become text: RealText must keep enough digits to read back the same value and
 * must give one fixed text for infinities and NaNs, while WithoutNegativeZero tidies the
 * fixed-width output of FieldText.
 */
#include "formula/real_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <limits>
#include <random>

namespace tremolas {
namespace {

TEST(RealText, WritesTwentyOneSignificantDigitsWithAPoint) {
  struct Case {
    Real value;
    const char* text;
  };
  // Trailing zeros are dropped, so 5.5 stays short, while 0.1 shows the tail of its nearest binary
  // value.
  const Case cases[] = {
      {5.5L, "5.5"},
      {2.25L, "2.25"},
      {-3, "-3"},
      {0.1L, "0.100000000000000000001"},
      {0.7L, "0.699999999999999999989"},
      {1e400L, "1.00000000000000000003e+400"},
      {-LDBL_MAX, "-1.18973149535723176502e+4932"},
      {LDBL_TRUE_MIN, "3.64519953188247460253e-4951"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealText(c.value), c.text);
}

TEST(RealText, EveryLongDoubleComesBackTheSame) {
  // The fixed seed repeats the same values every run, and exponents within 4900 of zero keep them
  // finite.
  std::mt19937_64 random(9);
  std::uniform_int_distribution<int> exponent(-4900, 4900);
  std::uniform_real_distribution<Real> mantissa(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const Real value = std::ldexp(mantissa(random), exponent(random));
    const std::string text = RealText(value);
    Real back = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc{}) << text;
    ASSERT_EQ(back, value) << text;
  }
}

TEST(RealText, ValuesThatAreNotFiniteAreAnOverflow) {
  for (const Real value : {std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(),
                           std::numeric_limits<Real>::quiet_NaN(), -std::numeric_limits<Real>::quiet_NaN()}) {
    EXPECT_EQ(RealText(value), kOverflowText);
  }
}

// A plane's curvatures come out as tiny negative values: they read 0.000.
TEST(WithoutNegativeZero, DropsOnlyTheSignOfAValueThatRoundedToZero) {
  struct Case {
    Real value;
    int width;
    const char* text;
  };
  // With three decimals -0.0004 rounds to zero and loses its sign, but -0.0006 becomes -0.001 and
  // keeps it. At width 6 a space takes the sign's place, so columns stay aligned.
  for (const Case c :
       {Case{-1e-12L, 6, " 0.000"}, Case{-0.0L, 6, " 0.000"}, Case{-0.0004L, 0, "0.000"}, Case{-0.0006L, 6, "-0.001"},
        Case{-2.5L, 6, "-2.500"}, Case{0.0L, 6, " 0.000"}, Case{-1e-12L, 10, "     0.000"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WithoutNegativeZero(FieldText(c.value, c.width, 3, 20), c.width), c.text);
  }
  // The digits before the exponent are not all zero, so the sign stays.
  EXPECT_EQ(WithoutNegativeZero("-1.000e-300", 0), "-1.000e-300");
}

}  // namespace
}  // namespace tremolas
