#include "surface/cell_heights.h"

#include <gtest/gtest.h>

#include <vector>

namespace tremolas {
namespace {

using Points = std::vector<std::vector<CellHeights::Point>>;

TEST(CellHeights, FindsAPointKeptByTheLastOutlineByItsExactCoordinates) {
  CellHeights kept;
  EXPECT_EQ(kept.Find(0.25L, 0.5L), nullptr);
  kept.EndOutline(Points{{{0.25L, 0.5L, {1, 2, 3}}}, {}, {{0, 0.5L, {4, 5, 6}}}});
  const ContourHeights* found = kept.Find(0.25L, 0.5L);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->z, 1);
  EXPECT_EQ(found->east, 2);
  EXPECT_EQ(found->north, 3);
  EXPECT_EQ(kept.Find(0.5L, 0.25L), nullptr);
  EXPECT_EQ(kept.Find(0.25L + 0x1p-60L, 0.5L), nullptr) << "the last bit counts";
  EXPECT_NE(kept.Find(0, 0.5L), nullptr);
  EXPECT_EQ(kept.Find(-0.0L, 0.5L), nullptr) << "-0 is another point: f may tell them apart";
}

TEST(CellHeights, ForgetsOnlyWhatNoneOfTheLastOutlinesUsed) {
  CellHeights kept;
  kept.EndOutline(Points{{{1, 1, {}}, {2, 2, {}}}});
  for (int outline = 0; outline < 20; ++outline) {
    EXPECT_NE(kept.Find(1, 1), nullptr) << outline;
    kept.EndOutline({});
  }
  EXPECT_EQ(kept.Find(2, 2), nullptr);
  EXPECT_EQ(kept.size(), 1u);
}

}  // namespace
}  // namespace tremolas
