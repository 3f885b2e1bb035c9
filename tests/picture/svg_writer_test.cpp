/*
 * Checks the SVG encoder by searching its text for exact fragments, so attribute order, spacing
 * and rounding are all pinned. Each test records its drawing, closes the recording and encodes it
 * with a paper style. The paper width over the client width gives the points per pixel, from which
 * stroke widths, dashes and the caption's place follow in pixels.
 */
#include "picture/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "picture/recording.h"

namespace tremolas {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SvgWriter, WhiteBackgroundLinesAsPathsAndEscapedText) {
  Recording recording;
  recording.MoveTo(1, 2);
  recording.LineTo(30, 2);
  recording.LineTo(30, 40);
  recording.SelectPen(Rgb(0, 150, 0));
  recording.MoveTo(5, 5);
  recording.LineTo(6, 7);
  // Nop moves the position without drawing, so no path may reach (60, 60).
  recording.SetMode(DrawMode::Nop);
  recording.LineTo(60, 60);
  recording.TextOut(20, 397, "z= x<y & \"á\"");
  // 80 mm wide: 226.77 points, 0.35433 points a pixel.
  const std::string svg = EncodeSvg(recording.Close(), {640, 452}, {.width = 226.771653543L}, "z= x<y");

  // Each line runs through the middle of its pixels.
  EXPECT_TRUE(Contains(svg, "stroke=\"#000000\" transform=\"translate(.5 .5)\" d=\"M1 2 L30 2 L30 40\""));
  EXPECT_TRUE(Contains(svg, "stroke=\"#009600\" transform=\"translate(.5 .5)\" d=\"M5 5 L6 7\""));
  EXPECT_FALSE(Contains(svg, "L60 60"));
  EXPECT_TRUE(Contains(svg, "z= x&lt;y &amp; &quot;á&quot;</text>"));
  EXPECT_TRUE(Contains(svg, "<title>z= x&lt;y</title>"));
  // 0.6 points in pixels of 0.35433 points.
  EXPECT_TRUE(Contains(svg, "stroke-width=\"1.6933\"")) << svg;
  // The caption's band under the 452 pixels: one line and a half at 1.25
  // times 9 points, 47.625 pixels; its line 1.25 times 9 points below the
  // picture, 1.5 times 9 points in, 9 points high and twelve cells of 5.4
  // points wide.
  EXPECT_TRUE(Contains(svg, "width=\"80mm\" height=\"62.4531mm\" viewBox=\"0 0 640 499.625\"")) << svg;
  EXPECT_TRUE(Contains(svg, "<rect width=\"640\" height=\"499.625\" fill=\"#ffffff\"/>"));
  // In pixels of 0.35433 points, 13.5 points are 38.1, and 11.25 points below row 452 give 483.75.
  // The 182.88 are 12 * 5.4 = 64.8 points: the caption counts as 12 characters, without the extra
  // byte of "á" or the length of the escapes.
  EXPECT_TRUE(Contains(svg,
                       "<text x=\"38.1\" y=\"483.75\" fill=\"#000000\" font-family=\"monospace\" font-size=\"25.4\" "
                       "textLength=\"182.88\" lengthAdjust=\"spacingAndGlyphs\""))
      << svg;
}

TEST(SvgWriter, WithoutCaptionThePageIsTheClientArea) {
  Recording recording;
  recording.LineTo(10, 10);
  recording.TextOut(20, 397, "z= x");
  // 453.54 points are 160 mm, so a pixel is 0.25 mm and the 452 rows make 113 mm, with no band
  // below.
  const std::string svg = EncodeSvg(recording.Close(), {640, 452}, {.width = 453.543307087L, .caption = false});
  EXPECT_TRUE(Contains(svg, "width=\"160mm\" height=\"113mm\" viewBox=\"0 0 640 452\"")) << svg;
  EXPECT_FALSE(Contains(svg, "<text"));
}

TEST(SvgWriter, DashedLinesAreDashedInPointsOnPaper) {
  Recording recording;
  recording.MoveTo(0, 5);
  recording.LineTo(10, 5);
  recording.SetLineStyle(LineStyle::kDashed);
  recording.LineTo(20, 5);
  recording.LineTo(20, 15);
  // Selecting a pen also returns to solid lines, even in the same colour, so the last line starts
  // a path of its own.
  recording.SelectPen(kBlack);
  recording.LineTo(30, 15);
  // 80 mm over 640 pixels: 3 and 2 points are 8.4667 and 5.6444 pixels.
  const std::string svg = EncodeSvg(recording.Close(), {640, 452}, {.width = 226.771653543L});
  EXPECT_TRUE(Contains(svg, "<path stroke=\"#000000\" transform=\"translate(.5 .5)\" d=\"M0 5 L10 5\"/>")) << svg;
  EXPECT_TRUE(Contains(svg,
                       "<path stroke=\"#000000\" stroke-dasharray=\"8.4667 5.6444\" "
                       "transform=\"translate(.5 .5)\" d=\"M10 5 L20 5 L20 15\"/>"))
      << svg;
  EXPECT_TRUE(Contains(svg, "<path stroke=\"#000000\" transform=\"translate(.5 .5)\" d=\"M20 15 L30 15\"/>")) << svg;
}

// White drawn by difference turns a channel d into 255 - d, which is what Not does. For pen
// channels of 0 or 255 difference equals exclusive-or: yellow over white leaves (0, 0, 255).
TEST(SvgWriter, InvertingModesBlendByDifference) {
  Recording recording;
  recording.SetMode(DrawMode::Not);
  recording.LineTo(10, 10);
  recording.SetMode(DrawMode::XorPen);
  recording.SelectPen(Rgb(255, 255, 0));
  recording.MoveTo(0, 5);
  recording.LineTo(10, 5);
  const std::string svg = EncodeSvg(recording.Close(), {20, 20}, {});
  EXPECT_TRUE(Contains(
      svg, "stroke=\"#ffffff\" style=\"mix-blend-mode:difference\" transform=\"translate(.5 .5)\" d=\"M0 0 L10 10\""));
  EXPECT_TRUE(Contains(
      svg, "stroke=\"#ffff00\" style=\"mix-blend-mode:difference\" transform=\"translate(.5 .5)\" d=\"M0 5 L10 5\""));
}

}  // namespace
}  // namespace tremolas
