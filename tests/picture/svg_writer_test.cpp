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
  recording.SetMode(DrawMode::Nop);
  recording.LineTo(60, 60);
  recording.TextOut(20, 397, "z= x<y & \"á\"");
  const std::string svg = EncodeSvg(recording.Close(), {640, 452}, "z= x<y");

  EXPECT_TRUE(Contains(svg, "width=\"640\" height=\"452\" viewBox=\"0 0 640 452\""));
  EXPECT_TRUE(Contains(svg, "<rect width=\"640\" height=\"452\" fill=\"#ffffff\"/>"));
  // Each line runs through the middle of its pixels.
  EXPECT_TRUE(Contains(svg, "stroke=\"#000000\" transform=\"translate(.5 .5)\" d=\"M1 2 L30 2 L30 40\""));
  EXPECT_TRUE(Contains(svg, "stroke=\"#009600\" transform=\"translate(.5 .5)\" d=\"M5 5 L6 7\""));
  EXPECT_FALSE(Contains(svg, "L60 60"));
  EXPECT_TRUE(Contains(svg, "z= x&lt;y &amp; &quot;á&quot;</text>"));
  EXPECT_TRUE(Contains(svg, "<text x=\"20\" y=\"408\""));
  // Twelve cells of eight pixels, whatever font the reader has.
  EXPECT_TRUE(Contains(svg, "textLength=\"96\" lengthAdjust=\"spacingAndGlyphs\""));
  EXPECT_TRUE(Contains(svg, "viewBox=\"0 0 640 452\">\n<title>z= x&lt;y</title>\n<rect"));
}

TEST(SvgWriter, InvertingModesBlendByDifference) {
  Recording recording;
  recording.SetMode(DrawMode::Not);
  recording.LineTo(10, 10);
  const std::string svg = EncodeSvg(recording.Close(), {20, 20});
  EXPECT_TRUE(Contains(
      svg, "stroke=\"#ffffff\" style=\"mix-blend-mode:difference\" transform=\"translate(.5 .5)\" d=\"M0 0 L10 10\""));
}

}  // namespace
}  // namespace tremolas
