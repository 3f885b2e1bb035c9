#pragma once

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "formula/real.h"

namespace tremolas::testing {

// A real as its shortest round-trip text.
inline std::string RealText(Real value) {
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

// EXPECT_NEAR in long double: the difference is taken and compared at the
// precision the program computes in, not rounded to double first.
inline ::testing::AssertionResult RealNear(const char* aText, const char* bText, const char* toleranceText, Real a,
                                           Real b, Real tolerance) {
  const Real difference = std::fabs(a - b);
  if (difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << aText << " = " << RealText(a) << " and " << bText << " = " << RealText(b)
                                       << " differ by " << RealText(difference) << ", more than " << toleranceText
                                       << " = " << RealText(tolerance);
}

}  // namespace tremolas::testing

#define EXPECT_REAL_NEAR(a, b, tolerance) EXPECT_PRED_FORMAT3(::tremolas::testing::RealNear, a, b, tolerance)
#define ASSERT_REAL_NEAR(a, b, tolerance) ASSERT_PRED_FORMAT3(::tremolas::testing::RealNear, a, b, tolerance)
