/*
 * Checks a store of surface heights that outlives a single outline. Each cell has a tree whose
 * parts split into quarters, and heights are kept for named points of a part. Outlines are
 * bracketed by a start and an end call, and a cell that goes unused for long enough is dropped.
 */
#include "surface/cell_heights.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

using enum CellHeights::PartPoint;

TEST(CellHeights, APartKeepsItsPointsApartFromItsQuartersAndOtherCells) {
  CellHeights kept;
  kept.StartOutline(3);
  CellHeights::Tree& tree = kept.ForCell(1);
  const std::int32_t whole = tree.Whole();
  EXPECT_EQ(tree.Find(whole, kCentre), nullptr);
  tree.Keep(whole, kCentre, {1, 2, 3});
  const std::int32_t quarter = tree.Quarter(whole, 2);
  EXPECT_NE(quarter, whole);
  EXPECT_EQ(tree.Quarter(whole, 2), quarter) << "the same quarter again";
  tree.Keep(quarter, kWest, {4, 5, 6});
  kept.EndOutline();

  kept.StartOutline(3);
  // The tree is fetched again for the new outline; what the first one kept must still be there.
  CellHeights::Tree& again = kept.ForCell(1);
  const ContourHeights* centre = again.Find(again.Whole(), kCentre);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->z, 1);
  EXPECT_EQ(centre->east, 2);
  EXPECT_EQ(centre->north, 3);
  EXPECT_EQ(again.Find(again.Whole(), kWest), nullptr);
  ASSERT_NE(again.Find(again.Quarter(again.Whole(), 2), kWest), nullptr);
  EXPECT_EQ(again.Find(again.Quarter(again.Whole(), 2), kWest)->north, 6);
  EXPECT_EQ(again.Find(again.Quarter(again.Whole(), 1), kWest), nullptr);
  CellHeights::Tree& other = kept.ForCell(0);
  EXPECT_EQ(other.Find(other.Whole(), kCentre), nullptr);
}

TEST(CellHeights, ForgetsOnlyTheCellsThatNoneOfTheLastOutlinesLookedInto) {
  CellHeights kept;
  for (int outline = 0; outline < 20; ++outline) {
    kept.StartOutline(2);
    // Cell 0 is looked into by every outline; cell 1 only by the first, and
    // later only handed to its task, which finds nothing to subdivide.
    CellHeights::Tree& looked = kept.ForCell(0);
    // Keeping the point again in each outline is what counts as use; fetching the tree alone, as
    // for cell 1, does not.
    looked.Keep(looked.Whole(), kCentre, {});
    CellHeights::Tree& idle = kept.ForCell(1);
    if (outline == 0) idle.Keep(idle.Whole(), kCentre, {});
    kept.EndOutline();
  }
  kept.StartOutline(2);
  CellHeights::Tree& looked = kept.ForCell(0);
  EXPECT_NE(looked.Find(looked.Whole(), kCentre), nullptr);
  // Only the whole of cell 0 is left, so cell 1 has given up its part.
  EXPECT_EQ(kept.PartCount(), 1u);
}

}  // namespace
}  // namespace tremolas
