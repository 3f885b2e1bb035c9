#include "picture/picture_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "picture/coordinate_text.h"
#include "picture/palette_canvas.h"
#include "picture/pixel_canvas.h"
#include "tests/picture/decimal_number_read.h"

namespace tremolas {
namespace {

constexpr std::int32_t kUnit = PicturePoint::kUnitsPerPixel;

TEST(PicturePoint, RealsRoundToTheNearest256thHalvesToEvenAndStayInTheSixteenBitRange) {
  struct Case {
    long double pixels;
    std::int32_t units;
  } const cases[] = {
      {0, 0},
      {1.25L, 320},
      {-1.25L, -320},
      {0.5L / kUnit, 0},           // half a unit rounds to the even unit 0
      {1.5L / kUnit, 2},           // and to 2
      {-1.5L / kUnit, -2},         //
      {0.51L / kUnit, 1},          //
      {2.5L, 640},                 // exactly halfway between pixels 2 and 3
      {2.5L + 0.3L / kUnit, 641},  // near it: a 256th on its own side
      {2.5L - 0.3L / kUnit, 639},  //
      {-2.5L - 0.3L / kUnit, -641},
      {100000, 32767 * kUnit},    // beyond the 16-bit range: held at its end
      {-100000, -32768 * kUnit},  //
      {std::numeric_limits<long double>::infinity(), 32767 * kUnit},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.pixels)));
    EXPECT_EQ(PicturePoint::Nearest(c.pixels, -c.pixels).x, c.units);
    if (c.pixels == c.pixels && c.units != 32767 * kUnit && c.units != -32768 * kUnit) {
      EXPECT_EQ(PicturePoint::Nearest(c.pixels, -c.pixels).y, -c.units);
    }
  }
}

// Rounding to a 256th and then to a pixel gives the pixel the real itself
// rounds to, so the screen draws exactly the pixels it drew from the reals.
TEST(PicturePoint, ThePixelOfTheNearestPointIsThePixelOfTheReal) {
  std::mt19937_64 random(17);
  std::uniform_int_distribution<std::int64_t> pixel(-3000, 3000);
  std::uniform_real_distribution<double> near(-0.01, 0.01);
  for (int i = 0; i < 20000; ++i) {
    // Near the halves, where rounding twice could go the other way.
    const long double x = static_cast<long double>(pixel(random)) + 0.5L + static_cast<long double>(near(random));
    ASSERT_EQ(PicturePoint::Nearest(x, 0).Pixel().x, std::llrint(x)) << static_cast<double>(x);
  }
}

TEST(PicturePoint, APointLiesInTheNearestPixelHalvesToEven) {
  struct Case {
    std::int32_t units;
    std::int16_t pixel;
  } const cases[] = {
      {0, 0},
      {127, 0},
      {128, 0},  // 0.5 to the even 0
      {129, 1},
      {384, 2},  // 1.5 to 2
      {640, 2},  // 2.5 to 2
      {-128, 0},
      {-129, -1},
      {-384, -2},  // -1.5 to -2
      {-640, -2},
      {-641, -3},
      {5 * kUnit, 5},
      {32767 * kUnit + 200, 32767},  // held in 16 bits
      {std::numeric_limits<std::int32_t>::min(), -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    const PixelPoint pixel = PicturePoint{c.units, c.units}.Pixel();
    EXPECT_EQ(pixel.x, c.pixel);
    EXPECT_EQ(pixel.y, c.pixel);
  }
  EXPECT_EQ(PicturePoint::AtPixel(-7, 9).Pixel(), (PixelPoint{-7, 9}));
}

TEST(CoordinateText, ThreeDecimalsTellEvery256thApartAndWholePixelsStayIntegers) {
  struct Case {
    std::int32_t units;
    const char* text;
  } const cases[] = {
      {0, "0"},       {256, "1"},         {-256, "-1"},         {128, "0.5"}, {64, "0.25"},
      {1, "0.004"},   {-1, "-0.004"},     {3, "0.012"},         {2, "0.008"}, {32, "0.125"},
      {255, "0.996"}, {8388352, "32767"}, {-8388608, "-32768"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoordinateText(c.units), c.text) << c.units;
  }
  // Read back at three decimals, every 256th of a pixel gives itself.
  for (std::int32_t units = -600; units <= 600; ++units) {
    const long double read = DecimalNumberRead(CoordinateText(units));
    EXPECT_EQ(std::llround(read * kUnit), units) << CoordinateText(units);
  }
}

// Lines between sub-pixel points are drawn as the lines between the pixels
// their ends lie in: the same pixels, the end pixel left out.
TEST(PixelCanvasRounding, ASubPixelLineIsTheLineBetweenThePixelsItsEndsLieIn) {
  struct Case {
    long double x0, y0, x1, y1;
    std::int16_t px0, py0, px1, py1;
  } const cases[] = {
      {2.4L, 3.6L, 20.49L, 3.51L, 2, 4, 20, 4},   {2.5L, 3.5L, 21.5L, 10.5L, 2, 4, 22, 10},  // halves to even
      {-3.5L, 0.5L, 10.5L, 30.5L, -4, 0, 10, 30}, {5.2L, 5.2L, 5.4L, 5.45L, 5, 5, 5, 5},  // within one pixel: nothing
      {30.7L, 40.1L, 0.3L, 0.6L, 31, 40, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.x0)) + "," + std::to_string(static_cast<double>(c.y0)));
    PixelCanvas subPixel({48, 48});
    subPixel.MoveTo(PicturePoint::Nearest(c.x0, c.y0));
    subPixel.LineTo(PicturePoint::Nearest(c.x1, c.y1));
    PixelCanvas whole({48, 48});
    whole.MoveTo(c.px0, c.py0);
    whole.LineTo(c.px1, c.py1);
    EXPECT_TRUE(subPixel == whole);

    PaletteCanvas palette({48, 48});
    palette.MoveTo(PicturePoint::Nearest(c.x0, c.y0));
    palette.LineTo(PicturePoint::Nearest(c.x1, c.y1));
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) ASSERT_EQ(palette.PixelAt(x, y), whole.PixelAt(x, y)) << x << "," << y;
    }
  }
}

// At a scale a file's canvas has finer pixels, and each point is drawn at the
// one of those it lies in: the brush's corner at the scaled point, rounded.
TEST(PixelCanvasRounding, AScaledCanvasRoundsThePointAtItsOwnPixels) {
  PaletteCanvas scaled({20, 20}, 4);
  scaled.MoveTo(PicturePoint::Nearest(2.25L, 3.125L));   // 9, 12.5 -> 12
  scaled.LineTo(PicturePoint::Nearest(12.25L, 3.125L));  // 49
  EXPECT_EQ(scaled.PixelAt(9, 12), kBlack);
  EXPECT_EQ(scaled.PixelAt(8, 12), kWhite);
  EXPECT_EQ(scaled.PixelAt(9, 11), kWhite);
  EXPECT_EQ(scaled.PixelAt(9, 15), kBlack);  // the brush is four pixels high
  EXPECT_EQ(scaled.PixelAt(9, 16), kWhite);
  EXPECT_EQ(scaled.PixelAt(48, 12), kBlack);  // the end's square is left out
  EXPECT_EQ(scaled.PixelAt(49, 12), kWhite);
}

}  // namespace
}  // namespace tremolas
