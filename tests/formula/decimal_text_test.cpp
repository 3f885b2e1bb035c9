/*
 * Checks which texts ParseDecimalText takes as numbers, what it does at the limits of Real, and
 * that ConvertDecimal gives the same value as a literal.
 */
#include "formula/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tremolas {
namespace {

struct AcceptedNumber {
  const char* text;
  Real value;
};

TEST(ParseDecimalText, AcceptsTheNumberSyntax) {
  // Reading stops at a space after the number, so "12 34" is 12. An underscore acts as a minus,
  // "+-5" and "-+5" are both -5, and a lone "-" or a double one gives 0 and no refusal.
  const AcceptedNumber cases[] = {
      {" +5", 5}, {"12 34", 12}, {"-.5", -0.5L}, {"_3", -3},     {"+-5", -5}, {"-+5", -5},
      {"-", 0},   {"--5", 0},    {"0.5", 0.5L},  {".25", 0.25L}, {"007", 7},  {"1.5 x", 1.5L},
  };
  for (const AcceptedNumber& c : cases) {
    const std::optional<Real> value = ParseDecimalText(c.text);
    ASSERT_TRUE(value.has_value()) << "«" << c.text << "»";
    EXPECT_EQ(*value, c.value) << "«" << c.text << "»";
  }
}

TEST(ParseDecimalText, RefusesWhatIsNoNumber) {
  // A point needs a digit after it, though not before: "5." is refused where ".5" is accepted.
  for (const char* text : {"5.", "5-", "1,5", "1e3", "", "   ", ".", "1.2.3", "5. 2", "+", "x", "5+"}) {
    EXPECT_FALSE(ParseDecimalText(text).has_value()) << "«" << text << "»";
  }
}

TEST(ParseDecimalText, ANumberBeyondTheLargestRealIsRefusedOneBelowTheSmallestIsZero) {
  // 10^5000 is beyond the extended Real, whose largest value is near 1.19e4932, while 10^4000
  // below still fits.
  const std::string huge = "1" + std::string(5000, '0');
  EXPECT_FALSE(ParseDecimalText(huge).has_value());
  EXPECT_FALSE(ParseDecimalText("-" + huge + ".5").has_value());
  const std::optional<Real> large = ParseDecimalText("1" + std::string(4000, '0'));
  ASSERT_TRUE(large.has_value());
  EXPECT_EQ(*large, 1e4000L);
  const std::optional<Real> tiny = ParseDecimalText("0." + std::string(5000, '0') + "1");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0);
}

TEST(ConvertDecimal, ConvertsExactlyAsTheLibraryDoes) {
  EXPECT_EQ(ConvertDecimal("0.7"), 0.7L);
  EXPECT_EQ(ConvertDecimal("-123.456"), -123.456L);
  EXPECT_EQ(ConvertDecimal("--5"), 0);
  EXPECT_EQ(ConvertDecimal("-"), 0);
}

}  // namespace
}  // namespace tremolas
