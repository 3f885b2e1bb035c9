/*
 * Checks the two places where screen coordinates could leave 16 bits: the difference of two
 * pixels, which needs a wider type, and the rounding of a real point, which must stop at the ends
 * of the range. Both tests walk a table of named cases, and SCOPED_TRACE puts the name into any
 * failure.
 */
#include "surface/screen_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tremolas {
namespace {

constexpr std::int16_t kLowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kHighest = std::numeric_limits<std::int16_t>::max();

TEST(ScreenOffset, IsTheDifferenceWithoutWrappingAround) {
  struct Case {
    const char* name;
    ScreenPoint a;
    ScreenPoint b;
    ScreenOffset difference;
    // The sum of |x| and |y| with depth left out: (9, 18, 27) gives 9 + 18 = 27. At the far ends
    // it is 65535 + 65535 = 131070, beyond even an unsigned 16-bit number.
    std::int32_t taxicab;
  };
  const Case cases[] = {
      {"each component apart", {10, 20, 30}, {1, 2, 3}, {9, 18, 27}, 27},
      {"negative both ways", {1, 2, 3}, {10, 20, 30}, {-9, -18, -27}, 27},
      {"far ends of the range",
       {kHighest, kLowest, kHighest},
       {kLowest, kHighest, kLowest},
       {65535, -65535, 65535},
       131070},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenOffset d = c.a - c.b;
    EXPECT_EQ(d.x, c.difference.x);
    EXPECT_EQ(d.y, c.difference.y);
    EXPECT_EQ(d.depth, c.difference.depth);
    EXPECT_EQ(TaxicabLength(d), c.taxicab);
  }
}

// A real point takes its nearest pixel, halves to even, and a point beyond the
// 16-bit range stays at its end rather than wrapping round to the other side.
TEST(RealScreenPoint, RoundsToTheNearestPixelHeldToTheRange) {
  struct Case {
    const char* name;
    RealScreenPoint real;
    ScreenPoint pixel;
  };
  // Depth is rounded and held like x and y: 40000.2 becomes 32767.
  const Case cases[] = {
      {"nearest", {10.4L, 10.6L, -3.7L}, {10, 11, -4}},
      {"halves to even", {2.5L, 3.5L, -0.5L}, {2, 4, 0}},
      {"beyond the range", {1e9L, -1e9L, 40000.2L}, {kHighest, kLowest, kHighest}},
      {"infinite",
       {std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(), 0},
       {kHighest, kLowest, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToScreenPoint(c.real), c.pixel);
  }
}

}  // namespace
}  // namespace tremolas
