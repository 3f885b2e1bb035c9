/*
 * Plays recorded drawings onto a PaletteCanvas and compares the result with a PixelCanvas that got
 * the same drawing, or with a scan of its own pixels. EveryMode covers the drawing modes, dashes
 * and clipping; AxisLines keeps to lines that scaling magnifies exactly. The last test draws
 * straight onto the canvas to fill its palette up to the limit.
 */
#include "picture/palette_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "picture/pixel_canvas.h"
#include "picture/recording.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{48, 40};

// Lines in every drawing mode, crossing each other, drawn twice, leaving
// the canvas, and text over them and cut at the edges.
Picture EveryMode() {
  Recording r;
  r.SelectPen(Rgb(0, 0, 255));
  r.MoveTo(2, 3);
  r.LineTo(45, 30);
  r.LineTo(10, 38);
  r.SetMode(DrawMode::XorPen);
  r.SelectPen(Rgb(100, 100, 100));
  // Seven lines, y from 1 to 37, with both ends outside the 48 pixels of width.
  for (std::int16_t y = 1; y < 40; y += 6) {
    r.MoveTo(-5, y);
    r.LineTo(60, static_cast<std::int16_t>(40 - y));
  }
  r.MoveTo(0, 20);
  r.LineTo(47, 20);
  // The second pass undoes the first where they overlap: on white, 255 ^ 100 is 155, and 155 ^ 100
  // is 255 again.
  r.MoveTo(0, 20);
  r.LineTo(30, 20);
  r.SetMode(DrawMode::Not);
  r.MoveTo(24, -3);
  r.LineTo(24, 44);
  r.MoveTo(4, 35);
  r.LineTo(40, 1);
  // Nop leaves the pixels alone but still moves the position, so the copy-mode line after it
  // starts at (47, 39), in red.
  r.SetMode(DrawMode::Nop);
  r.SelectPen(Rgb(255, 0, 0));
  r.MoveTo(0, 0);
  r.LineTo(47, 39);
  r.SetMode(DrawMode::CopyPen);
  r.LineTo(20, 5);
  r.TextOut(30, 12, "Aé");
  r.TextOut(-3, -4, "z");
  r.SetMode(DrawMode::XorPen);
  r.SelectPen(Rgb(0, 150, 0));
  r.MoveTo(28, 10);
  r.LineTo(46, 27);
  // Dashes that go on from one line to the next, and start again after a move.
  r.SetMode(DrawMode::CopyPen);
  r.SetLineStyle(LineStyle::kDashed);
  r.MoveTo(1, 33);
  r.LineTo(17, 36);
  r.LineTo(44, 34);
  r.MoveTo(3, 1);
  r.LineTo(3, 25);
  return r.Close();
}

// Horizontal and vertical lines only, which a scale magnifies exactly.
Picture AxisLines() {
  Recording r;
  r.SelectPen(Rgb(200, 200, 200));
  r.MoveTo(1, 2);
  r.LineTo(40, 2);
  r.LineTo(40, 30);
  r.SetMode(DrawMode::XorPen);
  r.SelectPen(Rgb(100, 100, 100));
  r.MoveTo(5, 35);
  r.LineTo(5, -4);
  // Drawn from right to left over the grey line of the same row: 200 ^ 100 gives 172 there.
  r.MoveTo(50, 2);
  r.LineTo(0, 2);
  r.SetMode(DrawMode::Not);
  r.MoveTo(0, 30);
  r.LineTo(47, 30);
  r.TextOut(8, 10, "Ñ!");
  return r.Close();
}

TEST(PaletteCanvas, GivesTheScreenCanvasColoursPixelForPixelAtEveryPixelRatio) {
  const Picture picture = EveryMode();
  for (const std::int32_t ratio : {1, 2}) {
    PixelCanvas screen(kSize);
    screen.SetPixelRatio(ratio);
    picture.PlayOnto(screen);
    PaletteCanvas file(kSize, 1, ratio);
    picture.PlayOnto(file);

    // The pixel ratio leaves the canvas size as it is, which lets both ratios be compared over the
    // same coordinates.
    ASSERT_EQ(file.Size(), kSize);
    EXPECT_FALSE(file.Overflowed());
    int notWhite = 0;
    for (int y = 0; y < kSize.height; ++y) {
      for (int x = 0; x < kSize.width; ++x) {
        ASSERT_EQ(file.PixelAt(x, y), screen.PixelAt(x, y)) << ratio << ": " << x << "," << y;
        notWhite += screen.PixelAt(x, y) != kWhite;
      }
    }
    // Two blank canvases would agree as well; this makes sure that something was drawn, and more
    // of it at ratio 2.
    EXPECT_GT(notWhite, 200 * ratio);
  }
}

TEST(PaletteCanvas, AtAScaleMagnifiesStraightLinesAndText) {
  const Picture picture = AxisLines();
  PixelCanvas screen(kSize);
  picture.PlayOnto(screen);
  for (const std::int32_t scale : {2, 3}) {
    PaletteCanvas file(kSize, scale);
    picture.PlayOnto(file);
    ASSERT_EQ(file.Size(), (ClientSize{kSize.width * scale, kSize.height * scale}));
    for (int y = 0; y < file.Size().height; ++y) {
      for (int x = 0; x < file.Size().width; ++x) {
        // The integer division maps a block of scale by scale pixels to one screen pixel: at scale
        // 3, x of 6, 7 and 8 all give 2.
        ASSERT_EQ(file.PixelAt(x, y), screen.PixelAt(x / scale, y / scale)) << scale << ": " << x << "," << y;
      }
    }
  }
}

// The counts kept while drawing are those of a scan of the pixels, through
// every mode, text, dashes, thick brushes and colours drawn and then erased.
TEST(PaletteCanvas, CountsThePixelsOfEachColourAsItDraws) {
  for (const auto& [picture, scale, ratio] :
       {std::tuple{EveryMode(), 1, 1}, std::tuple{EveryMode(), 3, 2}, std::tuple{AxisLines(), 2, 1}}) {
    PaletteCanvas canvas(kSize, scale, ratio);
    picture.PlayOnto(canvas);
    std::vector<std::size_t> scanned(canvas.Palette().size());
    // A row holds palette indexes, and at() throws for one beyond the palette.
    for (std::int32_t y = 0; y < canvas.Size().height; ++y) {
      for (const std::uint8_t index : canvas.Row(y)) ++scanned.at(index);
    }
    ASSERT_GT(scanned.size(), 4u);
    // Without such a colour the test would not show that counts go down again when pixels are
    // drawn over.
    EXPECT_NE(std::ranges::find(scanned, 0u), scanned.end()) << "a colour no longer on any pixel";
    for (std::size_t i = 0; i < scanned.size(); ++i) {
      EXPECT_EQ(canvas.PixelsOfColour(static_cast<std::uint8_t>(i)), scanned[i]) << scale << "x" << ratio << ": " << i;
    }
  }
}

TEST(PaletteCanvas, PaletteStartsWithWhiteAndFlagsTooManyColours) {
  PaletteCanvas canvas({300, 1});
  ASSERT_EQ(canvas.Palette().size(), 1u);
  EXPECT_EQ(canvas.Palette()[0], kWhite);
  for (std::int16_t x = 0; x < 254; ++x) {
    // 254 colours, none of them white or black thanks to the blue of 1. With white they make 255,
    // which leaves one place for the text's black; the grey below is the 257th and no longer fits.
    canvas.SelectPen(Rgb(0, static_cast<std::uint8_t>(x), 1));
    canvas.MoveTo(x, 0);
    canvas.LineTo(static_cast<std::int16_t>(x + 1), 0);
  }
  EXPECT_EQ(canvas.Palette().size(), 255u);
  canvas.TextOut(0, 0, "a");  // black is the 256th
  EXPECT_FALSE(canvas.Overflowed());
  canvas.SelectPen(Rgb(9, 9, 9));
  canvas.MoveTo(299, 0);
  canvas.LineTo(300, 0);
  EXPECT_TRUE(canvas.Overflowed());
}

}  // namespace
}  // namespace tremolas
