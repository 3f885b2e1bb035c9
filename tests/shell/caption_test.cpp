/*
 * Checks the wording of the caption's three lines and where they are drawn. Standard gives the
 * inputs of one ordinary surface, and the tests change the fields they are about. Lengths are
 * measured after conversion to Windows-1252, one byte to a character; positions are read from a
 * Recording that DrawCaptionLines draws on.
 */
#include "shell/caption.h"

#include <gtest/gtest.h>

#include <string>

#include "picture/recording.h"
#include "picture/text_encoding.h"

namespace tremolas {
namespace {

CaptionInputs Standard() {
  return {.formulaText = "x*y*(x*y+0.7)",
          .xmin = -0.75L,
          .ymin = -0.75L,
          .sideX = 1.5L,
          .sideY = 1.5L,
          .viewpointX = 5,
          .viewpointY = 1,
          .viewpointZ = 4,
          .clientH = 452};
}

TEST(Caption, LinesOfTheDefaultSurface) {
  const auto lines = CaptionLines(Standard());
  EXPECT_EQ(lines[0], "Gráfica de la función  z= x*y*(x*y+0.7),");
  // The upper bounds are computed from corner and side: -0.75 + 1.5 = 0.75.
  EXPECT_EQ(lines[1], "en el rectángulo  -0.75 < x <  0.75,  -0.75 < y <  0.75 ,");
  EXPECT_EQ(lines[2], "vista desde el punto ( 5.0 ,  1.0 , 4.0) ");
}

TEST(Caption, ANumberTooWideForTenCharactersIsWrittenWithAnExponent) {
  CaptionInputs inputs = Standard();
  // Exactly ten characters, so it stays in plain form; with the side added the upper bound is
  // 1.00.
  inputs.xmin = -999999.99L;
  inputs.sideX = 1000000.99L;
  // Far beyond a double's range, so the sum, 5e399, has to be made and written in long double.
  inputs.ymin = -5e399L;
  inputs.sideY = 1e400L;
  inputs.viewpointX = 12345678.9L;
  // With its one decimal this would take twelve characters, -123456789.0, and so gets the
  // exponent.
  inputs.viewpointY = -123456789;
  const auto lines = CaptionLines(inputs);
  EXPECT_EQ(lines[1], "en el rectángulo  -999999.99 < x <  1.00,  -5.00e+399 < y < 5.00e+399 ,");
  EXPECT_EQ(lines[2], "vista desde el punto (12345678.9 , -1.2e+08 , 4.0) ");
}

TEST(Caption, TheThirdLineGivesTheMagnificationWhenItIsNotOne) {
  struct Case {
    Real magnification;
    const char* ending;
  };
  // The factor is rounded to two decimals with trailing zeros dropped, so 1.5625 gives 1.56 and 2
  // stays 2; 1.0001 rounds to 1 and is not mentioned.
  for (const Case c : {Case{1, ") "}, Case{1.25L, ") y ampliada 1.25 veces"}, Case{1.5625L, ") y ampliada 1.56 veces"},
                       Case{2, ") y ampliada 2 veces"}, Case{64, ") y ampliada 64 veces"}, Case{1.0001L, ") "},
                       Case{1.2L, ") y ampliada 1.2 veces"}}) {
    CaptionInputs inputs = Standard();
    inputs.magnification = c.magnification;
    const std::string line = CaptionLines(inputs)[2];
    EXPECT_TRUE(line.starts_with("vista desde el punto ( 5.0 ,  1.0 , 4.0)")) << line;
    EXPECT_TRUE(line.ends_with(c.ending)) << line;
  }
}

TEST(Caption, LongFormulaLineIsCutAt255Characters) {
  const std::string formula(230, 'x');
  CaptionInputs inputs = Standard();
  inputs.formulaText = formula;
  const std::string line = CaptionLines(inputs)[0];
  EXPECT_EQ(Utf8ToWindows1252(line).size(), 255u);
  // The 26 characters before the formula, its 230 and a comma make 257, cut to 255. In UTF-8 those
  // 255 are 257 bytes, as á and ó take two each.
  EXPECT_EQ(line, ("Gráfica de la función  z= " + formula).substr(0, 257));
}

TEST(Caption, CutCountsCharactersNotBytes) {
  // 26 + 228 = 254 characters, so just the first ñ still fits, with both its bytes.
  const std::string formula = std::string(228, 'x') + "ñññ";
  CaptionInputs inputs = Standard();
  inputs.formulaText = formula;
  const std::string line = CaptionLines(inputs)[0];
  EXPECT_EQ(Utf8ToWindows1252(line).size(), 255u);
  EXPECT_EQ(line.substr(line.size() - 2), "ñ");
}

// A parametric surface is told by its formulas and its intervals as typed.
TEST(Caption, LinesOfAParametricSurface) {
  CaptionInputs inputs = Standard();
  inputs.parametric =
      ParametricDefinition{{"(2+cos(v))*cos(u)", "(2+cos(v))*sin(u)", "sin(v)"}, "0", "2*pi", "-pi", "pi"};
  const auto lines = CaptionLines(inputs);
  EXPECT_EQ(lines[0], "Superficie  x= (2+cos(v))*cos(u),  y= (2+cos(v))*sin(u),  z= sin(v),");
  EXPECT_EQ(lines[1], "con  0 < u < 2*pi,  -pi < v < pi ,");
  EXPECT_EQ(lines[2], "vista desde el punto ( 5.0 ,  1.0 , 4.0) ");
  EXPECT_EQ(PictureTitle(*inputs.parametric), "x= (2+cos(v))*cos(u), y= (2+cos(v))*sin(u), z= sin(v)");
  // Three long formulas make the first line longer than a line may be.
  inputs.parametric->formulas = {std::string(100, 'u'), std::string(100, 'v'), "uñ" + std::string(100, 'v')};
  const std::string cut = CaptionLines(inputs)[0];
  EXPECT_EQ(Utf8ToWindows1252(cut).size(), 255u);
  // 227 characters come before the third formula; with u and ñ that is 229, which leaves room for
  // 26 of its 100 v.
  EXPECT_TRUE(cut.ends_with("uñ" + std::string(255 - 2 - 227, 'v'))) << cut;
}

TEST(Caption, DrawnAtTwentyAboveTheBottomInThreeRowsInPixelsOfTheRatio) {
  for (const std::int16_t ratio : {1, 2, 3}) {
    CaptionInputs inputs = Standard();
    inputs.clientH = 1000;
    inputs.pixelRatio = ratio;
    Recording recording;
    DrawCaptionLines(recording, inputs);
    const auto records = recording.Close().Records();
    const auto lines = CaptionLines(inputs);
    ASSERT_EQ(records.size(), 3u);
    const std::int16_t x = 20 * ratio;
    // Rows are 16 pixels apart times the ratio: at ratio 2, x is 40 and the rows are at 890, 922
    // and 954.
    EXPECT_EQ(records[0], PictureRecord(TextRecord{x, static_cast<std::int16_t>(1000 - 55 * ratio), lines[0]}));
    EXPECT_EQ(records[1], PictureRecord(TextRecord{x, static_cast<std::int16_t>(1000 - 39 * ratio), lines[1]}));
    EXPECT_EQ(records[2], PictureRecord(TextRecord{x, static_cast<std::int16_t>(1000 - 23 * ratio), lines[2]}));
  }
}

}  // namespace
}  // namespace tremolas
