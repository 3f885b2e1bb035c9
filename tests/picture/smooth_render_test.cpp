#include "picture/smooth_render.h"

#include <gtest/gtest.h>

#include <new>
#include <set>

#include "picture/png_writer.h"
#include "picture/recording.h"
#include "tests/address_space_room.h"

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

PixelCanvas Smooth(const Picture& picture, std::int32_t scale = 1, std::int32_t ratio = 1) {
  std::optional<PixelCanvas> canvas = RenderSmoothPicture(picture, kSize, scale, ratio);
  EXPECT_TRUE(canvas.has_value());
  return canvas.value_or(PixelCanvas(ClientSize{}));
}

TEST(SmoothRender, CopiedLinesAndTheCaptionAreAntiAliased) {
  Recording lines;
  lines.MoveTo(5, 5);
  lines.LineTo(110, 40);
  const std::set<Colour> line = ColoursOf(Smooth(lines.Close()));
  EXPECT_GT(line.size(), 4u) << "greys between the line and the white";

  Recording caption;
  caption.TextOut(4, 40, "Gráfica");
  const PixelCanvas text = Smooth(caption.Close());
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

// At scale N and ratio R the canvas is N times the client size, a line
// covers the rows the exact pen covers (N R of them, from N times its row),
// and the caption the cells of the font drawn N R times larger.
TEST(SmoothRender, LinesAndCaptionAreAsThickAsTheScaleAndTheRatioMakeThem) {
  struct Case {
    std::int32_t scale;
    std::int32_t ratio;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{1, 2}, Case{3, 2}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", ratio " << c.ratio);
    Recording recording;
    recording.MoveTo(10, 20);
    recording.LineTo(100, 20);
    recording.TextOut(4, 40, "ab");
    const PixelCanvas canvas = Smooth(recording.Close(), c.scale, c.ratio);
    const std::int32_t n = c.scale;
    const std::int32_t thick = c.scale * c.ratio;
    ASSERT_EQ(canvas.Size(), (ClientSize{kSize.width * n, kSize.height * n}));
    EXPECT_EQ(canvas.PixelRatio(), thick);

    for (std::int32_t y = 0; y < 35 * n; ++y) {
      const bool onLine = y >= 20 * n && y < 20 * n + thick;
      EXPECT_EQ(canvas.PixelAt(50 * n, y), onLine ? kBlack : kWhite) << y;
    }
    const std::int32_t left = 4 * n;
    const std::int32_t top = 40 * n;
    bool inked = false;
    for (std::int32_t y = 35 * n; y < canvas.Size().height; ++y) {
      for (std::int32_t x = 0; x < canvas.Size().width; ++x) {
        const bool inCells = x >= left && x < left + 2 * 8 * thick && y >= top && y < top + 13 * thick;
        if (!inCells) {
          ASSERT_EQ(canvas.PixelAt(x, y), kWhite) << x << "," << y;
        }
        inked = inked || canvas.PixelAt(x, y) != kWhite;
      }
    }
    EXPECT_TRUE(inked);
  }
}

TEST(SmoothRender, NothingIsDrawnBeyondTheLargestSide) {
  Recording empty;
  EXPECT_FALSE(RenderSmoothPicture(empty.Close(), {kLargestSmoothSide / 2 + 1, 10}, 2).has_value());
  EXPECT_TRUE(RenderSmoothPicture(empty.Close(), {kLargestSmoothSide, 1}).has_value());
}

// A mesh of XorPen and Not lines, each coordinate `scale` times farther from
// the corner.
Picture Mesh(std::int16_t scale) {
  const auto at = [scale](int c) { return static_cast<std::int16_t>(c * scale); };
  Recording mesh;
  mesh.SetMode(DrawMode::XorPen);
  mesh.SelectPen(Rgb(128, 128, 128));
  mesh.MoveTo(at(3), at(70));
  mesh.LineTo(at(100), at(2));
  mesh.LineTo(at(110), at(75));
  mesh.SetMode(DrawMode::Not);
  mesh.MoveTo(at(0), at(30));
  mesh.LineTo(at(119), at(31));
  return mesh.Close();
}

// The mesh keeps the pixels the screen gives it, over white and over lines,
// at any scale and ratio.
TEST(SmoothRender, LinesInCombiningModesKeepTheirExactPixels) {
  struct Case {
    std::int16_t scale;
    std::int32_t ratio;
  };
  for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 1}, Case{2, 3}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << ", ratio " << c.ratio);
    const ClientSize scaled{kSize.width * c.scale, kSize.height * c.scale};
    EXPECT_EQ(Smooth(Mesh(1), c.scale, c.ratio), RenderPicture(Mesh(c.scale), scaled, c.scale * c.ratio));
  }

  // Over a horizontal line, whose pixels are whole in both renderings
  // (but for its ends, which the smooth line half covers).
  const auto over = [&](const Picture& drawn) {
    Recording recording;
    recording.MoveTo(0, 50);
    recording.LineTo(120, 50);
    recording.Append(drawn);
    return recording.Close();
  };
  const PixelCanvas smooth = Smooth(over(Mesh(1)));
  const PixelCanvas exact = RenderPicture(over(Mesh(1)), kSize);
  for (std::int32_t y = 0; y < kSize.height; ++y) {
    for (std::int32_t x = 1; x + 1 < kSize.width; ++x)
      ASSERT_EQ(smooth.PixelAt(x, y), exact.PixelAt(x, y)) << x << "," << y;
  }
}

// Room for half the canvas of a large picture: the smooth picture says that
// memory ran out, not that it cannot be drawn.
// Returns what the test's process exits with: 0 when so.
int RenderWithRoomForHalfTheCanvas() {
  constexpr ClientSize kLarge{6000, 6000};
  constexpr std::size_t kCanvasBytes = std::size_t{kLarge.width} * kLarge.height * PixelCanvas::kBytesPerPixel;
  Recording lines;
  lines.MoveTo(5, 5);
  lines.LineTo(5000, 4000);
  const Picture picture = lines.Close();
  if (!testing::LeaveAddressSpaceRoom(kCanvasBytes / 2)) return 2;
  try {
    (void)RenderSmoothPicture(picture, kLarge);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

TEST(SmoothRender, MemoryRunningOutIsToldAsSuch) {
  if (!testing::kAddressSpaceCanBeLimited) GTEST_SKIP() << "AddressSanitizer cannot run short of address space";
  EXPECT_EXIT(std::_Exit(RenderWithRoomForHalfTheCanvas()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tremolas
