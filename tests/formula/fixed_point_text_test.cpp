/*
 * Checks fixed-decimal text: rounding, padding on the left, and values too long for the width,
 * which are written whole.
 */
#include "formula/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace tremolas {
namespace {

TEST(FixedPointText, RoundsAndRightAlignsInTheMinimumWidth) {
  struct Case {
    Real value;
    int width, decimals;
    const char* text;
  };
  // Exact binary ties go to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38.
  const Case cases[] = {
      {-0.75L, 5, 2, "-0.75"},
      {0.75L, 5, 2, " 0.75"},
      {5, 4, 1, " 5.0"},
      {123.456L, 5, 2, "123.46"},
      {-12.25L, 4, 1, "-12.2"},
      {0.04L, 4, 1, " 0.0"},
      {0.125L, 6, 2, "  0.12"},
      {0.375L, 6, 2, "  0.38"},
      {-0.0004L, 6, 3, "-0.000"},
      {5.8L, 4, 1, " 5.8"},
      {2.25L, 4, 1, " 2.2"},
      {1234.5678L, 6, 3, "1234.568"},
      {1e30L, 6, 3, "1000000000000000000024696061952.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedPointText(c.value, c.width, c.decimals), c.text) << c.text;
}

TEST(FixedPointText, WritesTheLargestValuesWhole) {
  const std::string largest = FixedPointText(-LDBL_MAX, 6, 3);
  // A sign, 4933 integer digits, then the point and three decimals.
  ASSERT_EQ(largest.size(), 1 + 4933 + 4u);
  EXPECT_EQ(largest.substr(0, 10), "-118973149");
  EXPECT_EQ(largest.substr(largest.size() - 4), ".000");
}

}  // namespace
}  // namespace tremolas
