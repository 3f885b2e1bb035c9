#include "picture/smooth_render.h"

#include <gtest/gtest.h>

#include <set>

#include "picture/png_writer.h"
#include "picture/recording.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{120, 80};

std::set<Colour> ColoursOf(const PixelCanvas& canvas) {
  std::set<Colour> colours;
  for (std::int32_t y = 0; y < canvas.Size().height; ++y) {
    for (std::int32_t x = 0; x < canvas.Size().width; ++x) colours.insert(canvas.PixelAt(x, y));
  }
  return colours;
}

TEST(SmoothRender, CopiedLinesAndTheCaptionAreAntiAliased) {
  Recording lines;
  lines.MoveTo(5, 5);
  lines.LineTo(110, 40);
  const std::set<Colour> line = ColoursOf(RenderSmoothPicture(lines.Close(), kSize));
  EXPECT_GT(line.size(), 4u) << "greys between the line and the white";

  Recording caption;
  caption.TextOut(4, 40, "Gráfica");
  const PixelCanvas text = RenderSmoothPicture(caption.Close(), kSize);
  EXPECT_GT(ColoursOf(text).size(), 4u);
  // Within the cells the screen's font covers, and not beyond them.
  for (std::int32_t y = 0; y < kSize.height; ++y) {
    for (std::int32_t x = 0; x < kSize.width; ++x) {
      const bool inCells = x >= 4 && x < 4 + 7 * 8 && y >= 40 && y < 40 + 13;
      if (!inCells) {
        EXPECT_EQ(text.PixelAt(x, y), kWhite) << x << "," << y;
      }
    }
  }
}

// The mesh keeps the pixels the screen gives it, over white and over lines.
TEST(SmoothRender, LinesInCombiningModesKeepTheirExactPixels) {
  Recording mesh;
  mesh.SetMode(DrawMode::XorPen);
  mesh.SelectPen(Rgb(128, 128, 128));
  mesh.MoveTo(3, 70);
  mesh.LineTo(100, 2);
  mesh.LineTo(110, 75);
  mesh.SetMode(DrawMode::Not);
  mesh.MoveTo(0, 30);
  mesh.LineTo(119, 31);
  const Picture picture = mesh.Close();
  EXPECT_EQ(RenderSmoothPicture(picture, kSize), RenderPicture(picture, kSize));

  // Over a horizontal line, whose pixels are whole in both renderings
  // (but for its ends, which the smooth line half covers).
  const auto over = [&](const Picture& drawn) {
    Recording recording;
    recording.MoveTo(0, 50);
    recording.LineTo(120, 50);
    recording.Append(drawn);
    return recording.Close();
  };
  const PixelCanvas smooth = RenderSmoothPicture(over(picture), kSize);
  const PixelCanvas exact = RenderPicture(over(picture), kSize);
  for (std::int32_t y = 0; y < kSize.height; ++y) {
    for (std::int32_t x = 1; x + 1 < kSize.width; ++x)
      ASSERT_EQ(smooth.PixelAt(x, y), exact.PixelAt(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace tremolas
