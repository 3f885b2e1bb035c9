/*
 * Checks that the difference of two ScreenPoints holds the full spread of 16-bit coordinates, and
 * that TaxicabLength adds the sizes of x and y and leaves depth out.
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
    std::int32_t taxicab;
  };
  // In the first case 9 + 18 = 27, without the depth of 27. In the last, 32767 - (-32768) = 65535,
  // and two of these make 131070.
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

}  // namespace
}  // namespace tremolas
