/*
 * Compares the pixels a PixelCanvas holds after drawing with pixels worked out another way: by
 * walking a line step by step, by a formula for each pixel of a rectangle, from the font's glyph
 * bits, or from a second canvas that takes a slower path. Most tests start from a white canvas or
 * from Scribbled, set mode and pen, draw, and read back through PixelAt or ==. The random tests
 * use fixed seeds and name the failing step or ends in their messages. The last test also takes a
 * stamp before each step and checks that the changed pixels lie in tiles marked after it.
 */
#include "picture/pixel_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "picture/bitmap_font.h"
#include "picture/thick_line_raster.h"

namespace tremolas {
namespace {

constexpr ClientSize kSize{64, 48};
constexpr Colour kRed = Rgb(255, 0, 0);
// No channel is 0 or 255, so on white an XOR with this pen, (155, 105, 248), can be mistaken
// neither for Not, which gives black, nor for an untouched pixel.
constexpr Colour kOlive = Rgb(100, 150, 7);

using Pixels = std::set<std::pair<int, int>>;

// Dark means anything but white, so red or XORed pixels count too, while a line drawn in white
// would not be found.
Pixels DarkPixels(const PixelCanvas& canvas) {
  Pixels dark;
  for (int y = 0; y < canvas.Size().height; ++y) {
    for (int x = 0; x < canvas.Size().width; ++x) {
      if (canvas.PixelAt(x, y) != kWhite) dark.insert({x, y});
    }
  }
  return dark;
}

// Takes int so that tests can compute the ends freely, but the canvas has 16-bit coordinates: a
// value outside -32768 to 32767 would be changed by the cast.
void DrawLine(PixelCanvas& canvas, int x0, int y0, int x1, int y1) {
  canvas.MoveTo(static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0));
  canvas.LineTo(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
}

// Every pixel of the line by walking all its steps, then dropping those off
// the canvas: what the clipped rasteriser must give.
Pixels WalkedLine(int x0, int y0, int x1, int y1, ClientSize size) {
  // 64 bits because ends at opposite limits of the 16-bit range are 65535 apart, and the product 2
  // * i * m below then passes eight thousand million.
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  const std::int64_t m = std::min(std::llabs(dx), std::llabs(dy));
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  Pixels pixels;
  for (std::int64_t i = 0; i < n; ++i) {
    // Rounds i * m / n to the nearest integer, a half going away from the start. From (2, 40) to
    // (60, 31), n is 58 and m is 9: step 3 gives 112 / 116 = 0 and step 4 gives 130 / 116 = 1, so
    // the line leaves row 40 at x = 6. A line of zero length never enters the loop, so n is not
    // zero here.
    const std::int64_t k = (2 * i * m + n) / (2 * n);
    const std::int64_t x = x0 + (xMajor ? i * (dx < 0 ? -1 : 1) : k * (dx < 0 ? -1 : 1));
    const std::int64_t y = y0 + (xMajor ? k * (dy < 0 ? -1 : 1) : i * (dy < 0 ? -1 : 1));
    if (x >= 0 && y >= 0 && x < size.width && y < size.height) pixels.insert({int(x), int(y)});
  }
  return pixels;
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
};

class LineShapes : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineShapes, StartDrawnEndNotOnePixelPerStep) {
  const LineCase& c = GetParam();
  PixelCanvas canvas(kSize);
  DrawLine(canvas, c.x0, c.y0, c.x1, c.y1);
  const Pixels dark = DarkPixels(canvas);
  // The longer side gives the count, since the line takes one pixel per step along it: from x = 3
  // to 20 that is 17 pixels, columns 3 to 19. This holds only while the whole line is inside the
  // canvas.
  EXPECT_EQ(dark.size(), static_cast<std::size_t>(std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0))));
  EXPECT_EQ(dark.count({c.x0, c.y0}), 1u);
  EXPECT_EQ(dark.count({c.x1, c.y1}), 0u);
  EXPECT_EQ(dark, WalkedLine(c.x0, c.y0, c.x1, c.y1, kSize));
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. The ends lie inside the 64 by 48 canvas, as the pixel count in the test needs.
INSTANTIATE_TEST_SUITE_P(PixelCanvas, LineShapes,
                         ::testing::Values(LineCase{"horizontal", 3, 5, 20, 5}, LineCase{"leftwards", 20, 5, 3, 5},
                                           LineCase{"vertical", 7, 2, 7, 30}, LineCase{"upwards", 7, 30, 7, 2},
                                           LineCase{"diagonal", 1, 1, 30, 30}, LineCase{"shallow", 2, 40, 60, 31},
                                           LineCase{"steep", 50, 2, 43, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCanvas, ZeroLengthLineDrawsNothing) {
  PixelCanvas canvas(kSize);
  DrawLine(canvas, 9, 9, 9, 9);
  EXPECT_TRUE(DarkPixels(canvas).empty());
}

TEST(PixelCanvas, JoinedLinesTouchTheSharedPixelOnce) {
  PixelCanvas canvas(kSize);
  canvas.SetMode(DrawMode::Not);
  canvas.MoveTo(5, 5);
  canvas.LineTo(25, 5);
  canvas.LineTo(25, 20);
  // Not turns white into black once and back to white the second time, so black shows that only
  // the second line, which starts here, drew the corner.
  EXPECT_EQ(canvas.PixelAt(25, 5), kBlack);
}

// A canvas with some colour on it, so the modes have pixels to combine with.
PixelCanvas Scribbled() {
  // Nothing here is random, so two calls give equal canvases, and tests call it again to learn
  // what was under a shape.
  PixelCanvas canvas(kSize);
  canvas.SelectPen(kRed);
  for (int y = 0; y < 48; y += 3) DrawLine(canvas, 0, y, 63, 47 - y);
  canvas.TextOut(2, 30, "Gráfica");
  return canvas;
}

TEST(PixelCanvas, NotAndXorLinesDrawnTwiceRestoreThePixels) {
  // Both modes are their own inverse, so the second pass undoes the first even where the two lines
  // cross.
  for (const DrawMode mode : {DrawMode::Not, DrawMode::XorPen}) {
    PixelCanvas canvas = Scribbled();
    const PixelCanvas before = canvas;
    canvas.SetMode(mode);
    canvas.SelectPen(kOlive);
    for (int pass = 0; pass < 2; ++pass) {
      DrawLine(canvas, 1, 2, 60, 40);
      DrawLine(canvas, 63, 0, 0, 47);
    }
    // The pens and modes of the two canvases differ by now, so this can hold only because ==
    // leaves them out and looks at the pixels.
    EXPECT_TRUE(canvas == before) << static_cast<int>(mode);
  }
}

TEST(PixelCanvas, ModesCombinePenAndPixelExactly) {
  PixelCanvas canvas = Scribbled();
  const Colour under = canvas.PixelAt(10, 3);
  canvas.SelectPen(kOlive);
  canvas.SetMode(DrawMode::XorPen);
  // From x = 10 to 11 with the end left out is a single pixel. The three modes are applied to it
  // in turn, each on the result of the one before.
  DrawLine(canvas, 10, 3, 11, 3);
  EXPECT_EQ(canvas.PixelAt(10, 3), under ^ kOlive);
  canvas.SetMode(DrawMode::Not);
  DrawLine(canvas, 10, 3, 11, 3);
  EXPECT_EQ(canvas.PixelAt(10, 3), (under ^ kOlive) ^ kWhite);
  canvas.SetMode(DrawMode::CopyPen);
  DrawLine(canvas, 10, 3, 11, 3);
  EXPECT_EQ(canvas.PixelAt(10, 3), kOlive);
}

TEST(PixelCanvas, NopDrawsNothingButMovesThePosition) {
  PixelCanvas canvas(kSize);
  canvas.SetMode(DrawMode::Nop);
  DrawLine(canvas, 0, 0, 30, 0);
  EXPECT_TRUE(DarkPixels(canvas).empty());
  canvas.SetMode(DrawMode::CopyPen);
  // There is no MoveTo before this line, so its start at (30, 0) can come only from the line that
  // Nop did not draw.
  canvas.LineTo(30, 10);
  EXPECT_EQ(DarkPixels(canvas), WalkedLine(30, 0, 30, 10, kSize));
}

TEST(PixelCanvas, FarAwayLinesAreClippedToTheSamePixels) {
  const LineCase cases[] = {
      {"across", -30000, -20000, 30000, 20000},         {"steep across", -100, -32768, 90, 32767},
      {"through corner", -32768, 32767, 32767, -32768}, {"outside", -500, 100, 500, 3000},
      {"along top edge", -32768, 0, 32767, 0},          {"ends inside", 32767, 32767, 10, 10},
  };
  for (const LineCase& c : cases) {
    PixelCanvas canvas(kSize);
    DrawLine(canvas, c.x0, c.y0, c.x1, c.y1);
    // Clipping must keep the rounding of the full line: a line cut at the canvas edge and started
    // afresh there would step to its next row or column at other places. For the case that lies
    // outside, both sets are empty.
    EXPECT_EQ(DarkPixels(canvas), WalkedLine(c.x0, c.y0, c.x1, c.y1, kSize)) << c.name;
  }
}

TEST(PixelCanvas, RandomLinesAroundTheCanvasClipToTheWalkedPixels) {
  std::mt19937 random(20240601);
  // The range reaches about 150 pixels beyond the canvas on each side, so the lines include ones
  // that miss it, cross it or end in it.
  std::uniform_int_distribution<int> coordinate(-150, 210);
  for (int i = 0; i < 3000; ++i) {
    const int x0 = coordinate(random), y0 = coordinate(random);
    const int x1 = coordinate(random), y1 = coordinate(random);
    PixelCanvas canvas(kSize);
    DrawLine(canvas, x0, y0, x1, y1);
    ASSERT_EQ(DarkPixels(canvas), WalkedLine(x0, y0, x1, y1, kSize)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
  }
}

TEST(PixelCanvas, RectangleHasPenBorderWhiteInsideAndExcludesRightAndBottom) {
  PixelCanvas canvas = Scribbled();
  canvas.SelectPen(kOlive);
  canvas.Rectangle(4, 6, 20, 16);
  EXPECT_EQ(canvas.PixelAt(4, 6), kOlive);
  EXPECT_EQ(canvas.PixelAt(19, 15), kOlive);
  EXPECT_EQ(canvas.PixelAt(12, 6), kOlive);
  EXPECT_EQ(canvas.PixelAt(12, 10), kWhite);
  // Column 20 and row 16 are the right and bottom given to Rectangle; they lie just outside it and
  // keep what Scribbled drew.
  EXPECT_EQ(canvas.PixelAt(20, 10), Scribbled().PixelAt(20, 10));
  EXPECT_EQ(canvas.PixelAt(12, 16), Scribbled().PixelAt(12, 16));
}

TEST(PixelCanvas, RectangleCombinesBorderAndInsideByTheModeAsALineDoes) {
  struct Case {
    DrawMode mode;
    // Gives the pixel expected from the one underneath and the colour put on it, which is the pen
    // on the border and white inside.
    Colour (*combined)(Colour under, Colour colour);
  };
  const Case cases[] = {
      {DrawMode::CopyPen, [](Colour, Colour colour) { return colour; }},
      {DrawMode::Not, [](Colour under, Colour) { return under ^ kWhite; }},
      {DrawMode::XorPen, [](Colour under, Colour colour) { return under ^ colour; }},
      {DrawMode::Nop, [](Colour under, Colour) { return under; }},
  };
  struct Box {
    std::int16_t left, top, right, bottom;
  };
  // Inside the canvas, across each of its edges, one and two pixels wide or
  // high, and given by the opposite corners.
  const Box boxes[] = {{4, 6, 20, 16},   {-3, -2, 10, 9},  {50, 40, 70, 60}, {-5, 10, 80, 20},
                       {10, 10, 11, 20}, {10, 10, 12, 12}, {10, 10, 30, 11}, {20, 16, 4, 6}};
  const PixelCanvas under = Scribbled();
  for (const Case& c : cases) {
    for (const Box& box : boxes) {
      PixelCanvas canvas = Scribbled();
      canvas.SelectPen(kOlive);
      canvas.SetMode(c.mode);
      canvas.Rectangle(box.left, box.top, box.right, box.bottom);
      const int left = std::min(box.left, box.right);
      const int right = std::max(box.left, box.right);
      const int top = std::min(box.top, box.bottom);
      const int bottom = std::max(box.top, box.bottom);
      for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
          const bool inside = x >= left && x < right && y >= top && y < bottom;
          // The border belongs to the box as given, not to its visible part: for the box from (-3,
          // -2) to (10, 9), column 0 is inside and only column 9 and row 8 show a border. In a box
          // one or two pixels wide, all of it is border.
          const bool border = inside && (x == left || x == right - 1 || y == top || y == bottom - 1);
          const Colour expected =
              !inside ? under.PixelAt(x, y) : c.combined(under.PixelAt(x, y), border ? kOlive : kWhite);
          ASSERT_EQ(canvas.PixelAt(x, y), expected)
              << static_cast<int>(c.mode) << " box " << box.left << "," << box.top << " at " << x << "," << y;
        }
      }
      // The modes may combine only the three colour bytes. If Not or XorPen reached the fourth, it
      // would lose its 0xFF without PixelAt necessarily showing it.
      const std::span<const std::uint8_t> bytes = canvas.Bgrx();
      for (std::size_t i = PixelCanvas::kBytesPerPixel - 1; i < bytes.size(); i += PixelCanvas::kBytesPerPixel) {
        ASSERT_EQ(bytes[i], 0xFF) << "fourth byte of pixel " << i / PixelCanvas::kBytesPerPixel;
      }
    }
  }
}

// A rectangle drawn again redraws only what changed since: after any mix of
// lines, text and rectangles in every mode, pen and pixel ratio, the canvas
// is the one that redraws every rectangle whole (its pixels set anew before
// each one, so that it knows nothing of what it drew before).
TEST(PixelCanvas, ARectangleDrawnAgainGivesWhatDrawingItWholeGives) {
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> coordinate(-20, 84);
  std::uniform_int_distribution<int> pick(0, 99);
  // CopyPen stands twice so that it is picked in two steps of five.
  const DrawMode modes[] = {DrawMode::CopyPen, DrawMode::CopyPen, DrawMode::Not, DrawMode::XorPen, DrawMode::Nop};
  const Colour pens[] = {kBlack, kWhite, kOlive};
  for (const std::int32_t ratio : {1, 2, 3}) {
    PixelCanvas kept(kSize);
    PixelCanvas whole(kSize);
    for (PixelCanvas* c : {&kept, &whole}) c->SetPixelRatio(ratio);
    const std::int16_t clear[4] = {0, 0, kSize.width, kSize.height};
    for (int step = 0; step < 3000; ++step) {
      const int what = pick(random);
      const DrawMode mode = modes[pick(random) % 5];
      const Colour pen = pens[pick(random) % 3];
      const auto at = [&] { return static_cast<std::int16_t>(coordinate(random)); };
      // The random values are taken once per step, before the loops over the canvases; taken
      // inside them, the two canvases would be given different things to draw.
      const std::int16_t a = at(), b = at(), c = at(), d = at();
      for (PixelCanvas* canvas : {&kept, &whole}) {
        canvas->SetMode(mode);
        canvas->SelectPen(pen);
      }
      if (what < 40) {
        for (PixelCanvas* canvas : {&kept, &whole}) {
          canvas->MoveTo(a, b);
          canvas->LineTo(c, d);
        }
      } else if (what < 45) {
        for (PixelCanvas* canvas : {&kept, &whole}) canvas->TextOut(a, b, "Vista 3,5");
      } else {
        // Mostly the clearing rectangle of the whole canvas, sometimes another one.
        const bool again = what < 90;
        // Values of what from 45 to 89 give the whole canvas and from 90 to 99 the random corners.
        // The mode is still the one picked above, so under Not or XorPen this rectangle inverts or
        // tints rather than clears.
        const std::int16_t box[4] = {again ? clear[0] : a, again ? clear[1] : b, again ? clear[2] : c,
                                     again ? clear[3] : d};
        // Copied out first, so that SetPixels does not read from the bytes it is replacing. The
        // mode and pen set above have to outlast SetPixels, since the rectangle follows without
        // setting them again.
        const std::vector<std::uint8_t> pixels(whole.Bgrx().begin(), whole.Bgrx().end());
        whole.SetPixels(pixels);
        for (PixelCanvas* canvas : {&kept, &whole}) canvas->Rectangle(box[0], box[1], box[2], box[3]);
      }
      ASSERT_TRUE(kept == whole) << "ratio " << ratio << ", step " << step << ", operation " << what;
    }
  }
}

TEST(PixelCanvas, ClearingRectangleBeyondTheCanvasWhitensIt) {
  PixelCanvas canvas = Scribbled();
  canvas.SelectPen(kWhite);
  // The sides are 65535 long, more than 16 bits can hold as a signed number, so width and height
  // have to be worked out in a wider type.
  canvas.Rectangle(-32768, -32768, 32767, 32767);
  EXPECT_TRUE(canvas == PixelCanvas(kSize));
}

TEST(PixelCanvas, TextIsTheFontsGlyphsOnOpaqueWhite) {
  PixelCanvas canvas(kSize);
  // The border runs along row 0 and column 0, under the glyph, so a text that left its background
  // undrawn would show black there.
  canvas.Rectangle(0, 0, 64, 48);  // black border
  canvas.TextOut(0, 0, "á");
  const BitmapGlyph& glyph = kBitmapFontGlyphs[0xE1];
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int col = 0; col < kGlyphWidth; ++col) {
      // The highest bit of a glyph row is its leftmost column: column 0 reads bit 7.
      const bool ink = (glyph[row] >> (7 - col)) & 1;
      EXPECT_EQ(canvas.PixelAt(col, row), ink ? kBlack : kWhite) << row << "," << col;
    }
  }
  // If both letters had the same glyph, the loop above could not tell a lost accent.
  EXPECT_NE(glyph, kBitmapFontGlyphs['a']);
}

TEST(PixelCanvas, TextIgnoresTheModeAndClipsAtEveryEdge) {
  PixelCanvas canvas(kSize);
  canvas.SetMode(DrawMode::Nop);
  canvas.TextOut(-4, -6, "rectángulo");
  canvas.TextOut(60, 44, "rectángulo");
  // Row 32767 is the last a 16-bit coordinate holds, so the glyph's further rows can be reached
  // only in a wider type.
  canvas.TextOut(-32768, 32767, "x");
  EXPECT_FALSE(DarkPixels(canvas).empty());
}

TEST(PixelCanvas, ResetAttributesKeepsThePixels) {
  PixelCanvas canvas = Scribbled();
  canvas.SetMode(DrawMode::XorPen);
  canvas.ResetAttributes();
  // Scribbled leaves the red pen selected, and equality still holds after the pen went back to
  // black.
  EXPECT_TRUE(canvas == Scribbled());
  EXPECT_EQ(canvas.Mode(), DrawMode::CopyPen);
  EXPECT_EQ(canvas.Pen(), kBlack);
}

TEST(PixelCanvas, AtAPixelRatioLinesAreThatWideAndTheFontThatLarge) {
  PixelCanvas canvas(kSize);
  canvas.SetPixelRatio(3);
  // The ratio is set first and then checked, because neither Resize nor ResetAttributes may put it
  // back to 1.
  canvas.Resize(kSize);
  canvas.ResetAttributes();
  ASSERT_EQ(canvas.PixelRatio(), 3);
  canvas.SetMode(DrawMode::XorPen);
  canvas.SelectPen(kOlive);
  canvas.MoveTo(2, 40);
  canvas.LineTo(60, 31);
  canvas.LineTo(50, 2);
  // Where the sharp turn makes the two pieces overlap, the pen is undone.
  std::map<std::pair<int, int>, int> times;
  for (const auto& [from, to] :
       {std::pair{std::pair{2, 40}, std::pair{60, 31}}, std::pair{std::pair{60, 31}, std::pair{50, 2}}}) {
    RasteriseThickLine(from.first, from.second, to.first, to.second, 3, kSize.width, kSize.height,
                       [&](std::int32_t x, std::int32_t y) {
                         // Counts how often the two pieces cover a pixel. Under XorPen an even
                         // count leaves it white again, so only the odd ones are expected to be
                         // dark.
                         ++times[{x, y}];
                       });
  }
  Pixels odd;
  for (const auto& [pixel, count] : times) {
    if (count % 2 == 1) odd.insert(pixel);
  }
  // Makes sure the two pieces really overlap; without a pixel covered twice the comparison below
  // would say nothing about the turn.
  EXPECT_LT(odd.size(), times.size());
  EXPECT_EQ(DarkPixels(canvas), odd);

  PixelCanvas thin(kSize);
  thin.TextOut(0, 0, "Ñ");
  PixelCanvas large(kSize);
  large.SetPixelRatio(3);
  large.TextOut(5, 4, "Ñ");
  for (int y = 0; y < 3 * kGlyphHeight; ++y) {
    for (int x = 0; x < 3 * kGlyphWidth; ++x) {
      // Each pixel of the thin glyph becomes a block of three by three, while the text's corner
      // stays at (5, 4) unscaled: thin pixel (1, 0) fills columns 8 to 10 and rows 4 to 6.
      ASSERT_EQ(large.PixelAt(5 + x, 4 + y), thin.PixelAt(x / 3, y / 3)) << x << "," << y;
    }
  }
}

// The columns of row `y` that are not white, as a text of '#' and '.'.
std::string RowInk(const PixelCanvas& canvas, std::int32_t y) {
  std::string row;
  for (std::int32_t x = 0; x < canvas.Size().width; ++x) row += canvas.PixelAt(x, y) == kWhite ? '.' : '#';
  return row;
}

TEST(PixelCanvas, DashedLinesGoOnFromOneLineToTheNextAndStartAgainAfterAMove) {
  PixelCanvas canvas({30, 6});
  canvas.SetLineStyle(LineStyle::kDashed);
  // Two lines that join are dashed as one: six pixels drawn, four left.
  canvas.MoveTo(0, 1);
  canvas.LineTo(13, 1);
  canvas.LineTo(30, 1);
  // The second line starts at step 13 of the pattern of ten, three pixels into the second dash,
  // and draws the other three before the gap. A pattern begun anew at the join would draw six.
  EXPECT_EQ(RowInk(canvas, 1), "######....######....######....");
  // A move elsewhere starts with a dash again; going backwards too.
  canvas.MoveTo(29, 3);
  // Ends at -1 because the end is left out, so column 0 is still drawn. The first dash covers
  // columns 29 to 24, which is why the row ends in ink when read from the left.
  canvas.LineTo(-1, 3);
  EXPECT_EQ(RowInk(canvas, 3), "....######....######....######");
  // A new pen is solid.
  canvas.SelectPen(kBlack);
  // The pen is the black the canvas already had, so choosing the same colour again also ends the
  // dashes.
  canvas.MoveTo(0, 5);
  canvas.LineTo(30, 5);
  EXPECT_EQ(RowInk(canvas, 5), std::string(30, '#'));
}

TEST(PixelCanvas, AtAPixelRatioDashesAreThatMuchLonger) {
  PixelCanvas canvas({40, 4});
  canvas.SetPixelRatio(2);
  canvas.SetLineStyle(LineStyle::kDashed);
  canvas.MoveTo(0, 0);
  canvas.LineTo(40, 0);
  // Twelve pixels drawn and eight left, twice the six and four of ratio 1; the ends given to the
  // line are not scaled.
  EXPECT_EQ(RowInk(canvas, 0), "############........############........");
}

TEST(PixelCanvas, SizeOnlyCanvasKeepsSizeAndAttributesAndNoPixels) {
  PixelCanvas canvas({4000, 3000}, CanvasStorage::kSizeOnly);
  EXPECT_TRUE(canvas.Bgrx().empty());
  canvas.SetMode(DrawMode::XorPen);
  canvas.SelectPen(kRed);
  DrawLine(canvas, -10, 5, 5000, 2000);
  canvas.Rectangle(0, 0, 4000, 3000);
  canvas.TextOut(10, 10, "abc");
  // The left border of the rectangle passes through this pixel, and red XORed with white is not
  // white, so a canvas that stored pixels would give another colour.
  EXPECT_EQ(canvas.PixelAt(0, 5), kWhite);
  EXPECT_EQ(canvas.Mode(), DrawMode::XorPen);
  EXPECT_EQ(canvas.Pen(), kRed);
  canvas.Resize({8000, 10});
  EXPECT_EQ(canvas.Size(), (ClientSize{8000, 10}));
  EXPECT_TRUE(canvas.Bgrx().empty());
}

// Whatever a canvas draws, every pixel it changes lies in a tile it marks as
// changed since before: lines of every mode, style and width, far ends,
// text, rectangles drawn whole and again, new pixels.
TEST(PixelCanvas, EveryChangedPixelLiesInATileMarkedChanged) {
  std::mt19937 random(22);
  for (const std::int32_t ratio : {1, 2, 3}) {
    PixelCanvas canvas({150, 90});
    canvas.SetPixelRatio(ratio);
    const auto coordinate = [&random](int from, int to) {
      return static_cast<std::int16_t>(std::uniform_int_distribution<int>(from, to)(random));
    };
    for (int step = 0; step < 400; ++step) {
      const PixelCanvas before = canvas;
      // Taken after the previous step's drawing and before this one's, so a tile marked by an
      // earlier step alone does not count.
      const TileChanges::Stamp since = canvas.Changes().Now();
      const unsigned what = random() % 10;
      constexpr DrawMode kModes[] = {DrawMode::CopyPen, DrawMode::XorPen, DrawMode::Not};
      canvas.SetMode(kModes[random() % 3]);
      canvas.SelectPen(random() % 2 == 0 ? kBlack : kOlive);
      if (what < 6) {
        // Has to follow SelectPen, which makes the line solid again; the other way round no dashed
        // line would be tested.
        canvas.SetLineStyle(what == 0 ? LineStyle::kDashed : LineStyle::kSolid);
        const bool far = what == 1;
        const std::int16_t x = coordinate(far ? -3000 : -5, far ? 3000 : 155);
        const std::int16_t y = coordinate(-5, 95);
        canvas.MoveTo(x, y);
        if (what >= 4) {
          // Short lines, as most of a picture's are.
          canvas.LineTo(static_cast<std::int16_t>(x + coordinate(-9, 9)),
                        static_cast<std::int16_t>(y + coordinate(-9, 9)));
        } else {
          canvas.LineTo(coordinate(-5, 155), coordinate(far ? -3000 : -5, far ? 3000 : 95));
        }
      } else if (what < 8) {
        // The same clearing rectangle again and again touches only what was drawn since.
        canvas.SetMode(what == 6 ? DrawMode::CopyPen : kModes[random() % 3]);
        canvas.SelectPen(kBlack);
        // Fixed corners and a black pen, so that successive rectangles can match and the canvas
        // may redraw only what changed between them.
        canvas.Rectangle(2, 3, 140, 85);
      } else if (what == 8) {
        canvas.TextOut(coordinate(-20, 150), coordinate(-10, 90), "z=x*y ñ");
      } else {
        PixelCanvas other({150, 90});
        DrawLine(other, 0, step % 90, 149, 89 - step % 90);
        canvas.SetPixels(other.Bgrx());
      }
      for (std::int32_t y = 0; y < 90; ++y) {
        for (std::int32_t x = 0; x < 150; ++x) {
          // The check goes one way only: a tile may be marked though no pixel in it changed, but a
          // changed pixel in an unmarked tile fails.
          if (canvas.PixelAt(x, y) == before.PixelAt(x, y)) continue;
          ASSERT_TRUE(canvas.Changes().ChangedAfter(x / TileChanges::kTileWidth, y / TileChanges::kTileHeight, since))
              << "ratio " << ratio << ", step " << step << " (" << what << "), pixel " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tremolas
