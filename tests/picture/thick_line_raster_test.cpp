/*
 * Checks the thick line rasteriser against a slow model that stamps a square brush at every step
 * of the thin line. Both sides give a map from pixel to count, so a missing pixel, an extra one
 * and one visited twice all make the maps differ. The same table of lines runs through the
 * parameterised tests, and a last test checks that consecutive pieces of a path join without
 * overlap.
 */
#include "picture/thick_line_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tremolas {
namespace {

using Counts = std::map<std::pair<int, int>, int>;

// Small enough for several lines of the table to cross the edges or miss the area altogether.
constexpr std::int32_t kWidth = 40;
constexpr std::int32_t kHeight = 30;

// Counts the visits to each pixel instead of noting them in a set, so that a pixel given twice
// shows up as 2.
Counts Thick(int x0, int y0, int x1, int y1, int thickness) {
  Counts counts;
  RasteriseThickLine(x0, y0, x1, y1, thickness, kWidth, kHeight, [&](std::int32_t x, std::int32_t y) {
    ++counts[{x, y}];
  });
  return counts;
}

// The thin line's pixels by walking every step, with no clipping.
std::vector<std::pair<int, int>> ThinSteps(int x0, int y0, int x1, int y1) {
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
  std::vector<std::pair<int, int>> steps;
  // The end point is left out, so a line from a point to itself has no steps and the division by 2
  // * n is never reached with n = 0.
  for (std::int64_t i = 0; i < n; ++i) {
    // Rounds i * m / n to the nearest integer, halves upwards. For the shallow line n = 36 and m =
    // 7: step 2 gives 64 / 72 = 0 and step 3 gives 78 / 72 = 1, the first change of row.
    const std::int64_t k = (2 * i * m + n) / (2 * n);
    const std::int64_t x = x0 + (xMajor ? i : k) * (dx < 0 ? -1 : 1);
    const std::int64_t y = y0 + (xMajor ? k : i) * (dy < 0 ? -1 : 1);
    steps.emplace_back(int(x), int(y));
  }
  return steps;
}

// The brush's squares at every step, less the square at the end, clipped:
// what the rasteriser must give, each pixel once.
Counts SweptSquares(int x0, int y0, int x1, int y1, int t) {
  Counts counts;
  for (const auto& [sx, sy] : ThinSteps(x0, y0, x1, y1)) {
    for (int x = sx; x < sx + t; ++x) {
      for (int y = sy; y < sy + t; ++y) {
        const bool inEnd = x >= x1 && x < x1 + t && y >= y1 && y < y1 + t;
        // Set to 1 rather than incremented, since neighbouring squares overlap. With thickness 3,
        // the single step from 10,10 to 11,10 keeps only column 10 in rows 10 to 12, as the end
        // square takes the rest.
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight && !inEnd) counts[{x, y}] = 1;
      }
    }
  }
  return counts;
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
};

const LineCase kLines[] = {
    {"horizontal", 3, 5, 20, 5},
    {"leftwards", 20, 5, 3, 5},
    {"vertical", 7, 2, 7, 25},
    {"upwards", 7, 25, 7, 2},
    {"diagonal", 1, 1, 25, 25},
    {"anti_diagonal", 30, 2, 10, 22},
    {"shallow", 2, 28, 38, 21},
    {"steep", 35, 1, 29, 28},
    {"shorter_than_brush", 10, 10, 12, 11},
    {"single_step", 10, 10, 11, 10},
    {"clipped_left_top", -15, -9, 12, 14},
    {"clipped_right", 30, 20, 70, 27},
    {"across_whole", -100, 40, 140, -20},
    {"outside", -30, -30, -5, -2},
    {"point", 5, 5, 5, 5},
};

class ThickLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ThickLines, ThicknessOneIsTheThinLine) {
  const LineCase& c = GetParam();
  Counts thin;
  RasteriseLine(c.x0, c.y0, c.x1, c.y1, kWidth, kHeight, [&](std::int32_t x, std::int32_t y) { ++thin[{x, y}]; });
  EXPECT_EQ(Thick(c.x0, c.y0, c.x1, c.y1, 1), thin);
}

TEST_P(ThickLines, CoversTheSweptSquaresLessTheEndOnce) {
  const LineCase& c = GetParam();
  for (const int t : {2, 3, 8}) {
    EXPECT_EQ(Thick(c.x0, c.y0, c.x1, c.y1, t), SweptSquares(c.x0, c.y0, c.x1, c.y1, t)) << "thickness " << t;
  }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RasteriseThickLine, ThickLines, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RasteriseThickLine, StraightPathJoinedEndToStartTouchesEachPixelOnce) {
  // A horizontal and a diagonal path, each cut at a pixel of the whole line.
  for (const auto& [from, cut, to] : {std::tuple{std::pair{2, 4}, std::pair{17, 4}, std::pair{33, 4}},
                                      std::tuple{std::pair{2, 2}, std::pair{12, 12}, std::pair{24, 24}}}) {
    Counts path = Thick(from.first, from.second, cut.first, cut.second, 3);
    // Counts are added, so a pixel drawn by both pieces would reach 2. The first piece leaves out
    // the square at the cut and the second begins with it.
    for (const auto& [pixel, count] : Thick(cut.first, cut.second, to.first, to.second, 3)) path[pixel] += count;
    EXPECT_EQ(path, Thick(from.first, from.second, to.first, to.second, 3));
  }
}

}  // namespace
}  // namespace tremolas
