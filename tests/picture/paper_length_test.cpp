/*
 * Checks how lengths typed as text become numbers, and how numbers become text again.
 * ParsePaperLength and ParsePoints give points, ParseTexWidth gives an amount with its base, which
 * TexLength writes out for TeX, and DecimalNumber formats in fixed point. Accepted texts are
 * compared by value, and refused ones must give no value at all.
 */
#include "picture/paper_length.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "picture/decimal_number.h"

namespace tremolas {
namespace {

struct LengthCase {
  std::string_view text;
  std::optional<long double> points;
};

TEST(PaperLength, LengthsAreANumberAndAUnitInPointsOfAnInch72th) {
  // 72 points make an inch, so 12cm is 12 * 72 / 2.54, about 340.157, and 200in is 14400. Both
  // ends of the range are tried: 200in and 1cm pass here, 201in and 9mm are refused below.
  for (const LengthCase& c : {
           LengthCase{"12cm", 12 * 72 / 2.54L},
           LengthCase{"4.5in", 324},
           LengthCase{"340pt", 340},
           LengthCase{"340bp", 340},
           LengthCase{"60mm", 60 * 72 / 25.4L},
           LengthCase{"3pc", 36},
           LengthCase{".5in", 36},
           LengthCase{"200in", 14400},
           LengthCase{"1cm", 72 / 2.54L},
       }) {
    SCOPED_TRACE(c.text);
    const std::optional<long double> points = ParsePaperLength(c.text);
    ASSERT_TRUE(points.has_value());
    // EXPECT_NEAR compares doubles, hence the casts from long double.
    EXPECT_NEAR(static_cast<double>(*points), static_cast<double>(*c.points), 1e-9);
  }
  // Not lengths, or beyond the page sizes a reader opens.
  for (const std::string_view text :
       {"",      "12",     "cm",  "12 cm", " 12cm",  "12cm ", "12km",  "12CM", "1.2.3cm",        "-3cm",        "+3cm",
        "1e2pt", "0x10pt", "inf", "nancm", "12,5cm", "9mm",   "201in", "0cm",  "0.5\\linewidth", "12cm}\\input"}) {
    EXPECT_FALSE(ParsePaperLength(text).has_value()) << text;
  }
}

TEST(PaperLength, ATexWidthIsALengthOrAFractionOfTheTextsWidth) {
  struct Case {
    std::string_view text;
    TexWidth width;
    std::string_view tex;
  };
  // The last field is the text TexLength must write, not the one read: inches and centimetres come
  // out in bp, 340.1574803 is rounded to five decimals, and a bare \textwidth gets the factor 1.
  for (const Case& c : {
           Case{"4.5in", {324, TexWidth::Base::kPoints}, "324bp"},
           Case{"12cm", {12 * 72 / 2.54L, TexWidth::Base::kPoints}, "340.15748bp"},
           Case{"0.5\\linewidth", {0.5L, TexWidth::Base::kLineWidth}, "0.5\\linewidth"},
           Case{"\\textwidth", {1, TexWidth::Base::kTextWidth}, "1\\textwidth"},
           Case{".8\\textwidth", {0.8L, TexWidth::Base::kTextWidth}, "0.8\\textwidth"},
       }) {
    SCOPED_TRACE(c.text);
    const std::optional<TexWidth> width = ParseTexWidth(c.text);
    ASSERT_TRUE(width.has_value());
    EXPECT_EQ(width->base, c.width.base);
    EXPECT_NEAR(static_cast<double>(width->amount), static_cast<double>(c.width.amount), 1e-9);
    EXPECT_EQ(TexLength(*width), c.tex);
  }
  // Whatever else would reach TeX: other commands, other text after the
  // width, no fraction or one too large.
  for (const std::string_view text : {"", "8", "\\", "0.5\\", "\\columnwidth", "0\\linewidth", "11\\linewidth",
                                      "1\\input", "\\linewidth;", "0.5 \\linewidth", "-1\\linewidth", "1cm}"}) {
    EXPECT_FALSE(ParseTexWidth(text).has_value()) << text;
  }
}

TEST(PaperLength, PointsAreANumberWithOrWithoutItsUnitWithinBounds) {
  // Compared exactly with the long double 0.6L; a value that had passed through a double would
  // differ where long double is wider.
  EXPECT_EQ(ParsePoints("0.6", 0.05L, 20), 0.6L);
  EXPECT_EQ(ParsePoints("9pt", 5, 72), 9);
  EXPECT_EQ(ParsePoints("72", 5, 72), 72);
  // 4.9 and 73 lie just outside the bounds of 5 and 72, while 72 itself is accepted above.
  for (const std::string_view text : {"", "pt", "4.9", "73", "9 pt", "9mm", "-9", "nan"}) {
    EXPECT_FALSE(ParsePoints(text, 5, 72).has_value()) << text;
  }
}

TEST(DecimalNumber, FixedPointWithoutTrailingZerosOrANegativeZero) {
  EXPECT_EQ(DecimalNumber(0.5L, 4), "0.5");
  EXPECT_EQ(DecimalNumber(2, 4), "2");
  // Rounded to three places this is zero, and the minus sign must go with the digits.
  EXPECT_EQ(DecimalNumber(-0.00001L, 3), "0");
  EXPECT_EQ(DecimalNumber(-12.34567L, 3), "-12.346");
  // Too large for a 64-bit integer; the zeros before the point are kept and no exponent appears.
  EXPECT_EQ(DecimalNumber(1e20L, 2), "100000000000000000000");
}

}  // namespace
}  // namespace tremolas
