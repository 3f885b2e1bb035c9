/*
 * Checks the map that decides what nearer edges hide. Each screen column has an upper and a lower
 * block of edge points, each point a row and a depth; InsertEdgePoint fills them,
 * BuildVisibilityMap does so from contour segments, and the VisibleAgainst tests read them. Clear
 * must come first, since it sets which columns exist and empties them. Rows grow downwards, so the
 * lower of two points has the larger row.
 */
#include "surface/visibility_map.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

struct Insert {
  std::int16_t row;
  std::int16_t depth;
};

TEST(InsertEdgePointTest, MergesWithinTheDepthBand) {
  struct Case {
    const char* name;
    bool upper;
    std::vector<Insert> inserts;
    std::vector<EdgePoint> expected;
  };
  // Depths that differ by at most 1 count as the same edge. In the last case 50 and 52 stay apart,
  // but 51 is within 1 of both, so both entries are overwritten with (130, 51). They are not
  // joined into one, and the count stays 2.
  const Case cases[] = {
      {"upper keeps the lower point", true, {{100, 50}, {120, 51}}, {{120, 51}}},
      {"lower keeps the higher point", false, {{100, 50}, {120, 51}}, {{100, 50}}},
      {"upper keeps a lower point it already has", true, {{120, 50}, {100, 51}}, {{120, 50}}},
      {"a depth difference of 2 is not merged", true, {{100, 50}, {120, 52}}, {{100, 50}, {120, 52}}},
      {"every entry in the band is merged", true, {{100, 50}, {90, 52}, {130, 51}}, {{130, 51}, {130, 51}}},
  };
  for (const Case& c : cases) {
    ColumnRecord record;
    for (const Insert& i : c.inserts) InsertEdgePoint(record, i.row, i.depth, c.upper);
    ASSERT_EQ(record.count, static_cast<int>(c.expected.size())) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(record.entries[i], c.expected[i]) << c.name;
  }
}

// Once a column is full, a new point can only take the place of the farthest entry, and only if
// that entry is more than 2 deeper.
TEST(InsertEdgePointTest, FullColumnReplacesItsFarthestEntryOnlyByAClearlyNearerPoint) {
  ColumnRecord record;
  // Depths 0, 3, ..., 54 and then 60 at index 19; none merges with another.
  for (int i = 0; i < ColumnRecord::kCapacity; ++i) {
    // Steps of 3 in depth exceed the merging band of 1, so each insert takes a new entry. The
    // extra 3 at the end opens a gap between 54 and 60 for the two points tried below.
    InsertEdgePoint(record, static_cast<std::int16_t>(i), static_cast<std::int16_t>(3 * i + (i == 19 ? 3 : 0)), true);
  }
  ASSERT_EQ(record.count, ColumnRecord::kCapacity);
  ASSERT_EQ(record.entries[19].depth, 60);

  InsertEdgePoint(record, 500, 58, true);  // 60 > 58 + 2 fails: dropped, and no merging is tried
  EXPECT_EQ(record.entries[19], (EdgePoint{19, 60}));
  EXPECT_EQ(record.entries[18], (EdgePoint{18, 54}));
  // Now 60 > 57 + 2 holds, so the farthest entry is replaced and the count stays at capacity.
  InsertEdgePoint(record, 500, 57, true);
  EXPECT_EQ(record.entries[19], (EdgePoint{500, 57}));
  EXPECT_EQ(record.count, ColumnRecord::kCapacity);
}

// The flag chooses both the block and the merging rule, and the two have to match. Only column 10
// gets an edge; its neighbours stay empty.
VisibilityMap MapWith(bool upper, std::int16_t row, std::int16_t depth) {
  VisibilityMap map;
  map.Clear(639);
  InsertEdgePoint(upper ? map.upper(10) : map.lower(10), row, depth, upper);
  return map;
}

TEST(VisibilityMapTest, UpperEdgesHideDeeperPointsBelowThem) {
  const VisibilityMap map = MapWith(true, 100, 50);
  // An upper edge at row 100, depth 50 hides from row 101 and depth 52 on, and both conditions
  // must hold. Row 100.9 or depth 51 is enough to stay visible, which keeps an edge from hiding
  // itself through rounding.
  EXPECT_FALSE(map.VisibleAgainstUpper(10, 101, 52));
  EXPECT_FALSE(map.VisibleAgainstUpper(10.4L, 101, 52)) << "the column is the nearest integer";
  EXPECT_TRUE(map.VisibleAgainstUpper(10.6L, 101, 52));
  EXPECT_TRUE(map.VisibleAgainstUpper(10, 100.9L, 52));
  EXPECT_TRUE(map.VisibleAgainstUpper(10, 101, 51));
  EXPECT_TRUE(map.VisibleAgainstLower(10, 101, 52)) << "the lower block is empty";
}

TEST(VisibilityMapTest, LowerEdgesHideDeeperPointsAboveThem) {
  const VisibilityMap map = MapWith(false, 100, 50);
  // The mirror image of the upper rule: hidden at row 99 or less, again with a depth of at least
  // 52.
  EXPECT_FALSE(map.VisibleAgainstLower(10, 99, 52));
  EXPECT_TRUE(map.VisibleAgainstLower(10, 99.1L, 52));
  EXPECT_TRUE(map.VisibleAgainstLower(10, 99, 51));
  EXPECT_TRUE(map.VisibleAgainstUpper(10, 99, 52));
}

// The integer tests of whole points agree with the real tests everywhere
// near the edges, out to the ends of the 16-bit range and beyond the map.
TEST(VisibilityMapTest, WholePointsAreTestedAsTheirRealValues) {
  VisibilityMap map;
  map.Clear(20);
  // Two of the edges sit at the ends of the 16-bit range, where adding 1 or 2 to a row or depth
  // would overflow if it were done in 16 bits.
  for (const Insert edge : {Insert{100, 50}, Insert{-32768, 32767}, Insert{32767, -32768}, Insert{-5, -40}}) {
    InsertEdgePoint(map.upper(10), edge.row, edge.depth, true);
    InsertEdgePoint(map.lower(10), edge.row, edge.depth, false);
  }
  // The values crowd around the edges' rows and depths, where an off-by-one between the two
  // overloads would show, and include both ends of the range.
  constexpr std::int16_t kValues[] = {-32768, -32767, -41, -40, -39, -38, -6,  -5,  -4,  0,     48,   49,
                                      50,     51,     52,  53,  98,  99,  100, 101, 102, 32766, 32767};
  for (const std::int16_t x : {-1, 9, 10, 11, 21}) {
    for (const std::int16_t y : kValues) {
      for (const std::int16_t depth : kValues) {
        const ScreenPoint p{x, y, depth};
        // The first call takes whole coordinates and the second takes the same numbers as reals;
        // the two must decide alike. Columns -1 and 21 lie outside the map, where both have to
        // answer visible.
        ASSERT_EQ(map.VisibleAgainstUpper(p), map.VisibleAgainstUpper(x, y, depth)) << x << " " << y << " " << depth;
        ASSERT_EQ(map.VisibleAgainstLower(p), map.VisibleAgainstLower(x, y, depth)) << x << " " << y << " " << depth;
      }
    }
  }
}

TEST(VisibilityMapTest, ColumnsOutsideTheMapHideNothing) {
  VisibilityMap map;
  EXPECT_TRUE(map.VisibleAgainstUpper(0, 0, 0)) << "before the first clear";
  map.Clear(99);
  // Clear(99) provides columns 0 to 99, the last one included, and every one gets an edge. A
  // visible answer further down can thus only come from the column being outside the map.
  for (int column = 0; column <= 99; ++column) InsertEdgePoint(map.upper(column), 0, 0, true);
  EXPECT_FALSE(map.VisibleAgainstUpper(99, 10, 10));
  EXPECT_TRUE(map.VisibleAgainstUpper(100, 10, 10));
  EXPECT_TRUE(map.VisibleAgainstUpper(-1, 10, 10));
  // Neither 1e30 nor NaN can be converted to a column number, so the range has to be checked on
  // the real value before any conversion.
  EXPECT_TRUE(map.VisibleAgainstUpper(1e30L, 10, 10));
  EXPECT_TRUE(map.VisibleAgainstUpper(std::numeric_limits<Real>::quiet_NaN(), 10, 10));
}

TEST(VisibilityMapTest, ClearEmptiesEveryColumnAndServesAWiderClient) {
  VisibilityMap map;
  map.Clear(99);
  // Leaves marks in both blocks and in the prepared flag, so that the following Clear has
  // something to remove while it also widens the map.
  map.upper(5).prepared = true;
  InsertEdgePoint(map.upper(5), 1, 1, true);
  InsertEdgePoint(map.lower(99), 1, 1, false);
  map.Clear(3839);
  ASSERT_EQ(map.clientW(), 3839);
  for (int column = 0; column <= 3839; ++column) {
    ASSERT_EQ(map.upper(column).count, 0) << column;
    ASSERT_FALSE(map.upper(column).prepared) << column;
    ASSERT_EQ(map.lower(column).count, 0) << column;
  }
  ContourList list;
  // One level segment across the whole width proves that the newly added columns can be written,
  // up to the last one.
  list.AppendContourNode({{0, 10, 5}, {3839, 10, 5}, true, false});
  BuildVisibilityMap(list, map);
  EXPECT_EQ(map.upper(3839).count, 1);

  map.Clear(99);  // narrower again: the columns beyond are no longer served
  EXPECT_FALSE(map.HasColumn(100));
  // Column 3839 was given an edge at row 10, depth 5, which would hide this point if the column
  // were still consulted.
  EXPECT_TRUE(map.VisibleAgainstUpper(3839, 20, 20));
}

TEST(BuildVisibilityMapTest, RasterisesEachSegmentIntoItsBlock) {
  VisibilityMap map;
  map.Clear(20);
  ContourList list;
  // The segment runs backwards over three columns while its row and depth each grow by 6, so every
  // column to the left adds 2 to both. The expected list below holds these values from column 2 to
  // 5.
  list.AppendContourNode({{5, 10, 100}, {2, 16, 106}, true, false});  // right to left, upper
  list.AppendContourNode({{7, 0, 0}, {7, 50, 50}, true, false});      // vertical: nothing
  list.AppendContourNode({{-3, 40, 0}, {1, 44, 0}, false, true});     // starts left of the map
  list.AppendContourNode({{19, 30, 0}, {25, 30, 0}, false, false});   // ends right of the map
  BuildVisibilityMap(list, map);

  const EdgePoint expected[] = {{16, 106}, {14, 104}, {12, 102}, {10, 100}};  // columns 2..5
  for (int column = 2; column <= 5; ++column) {
    ASSERT_EQ(map.upper(column).count, 1) << column;
    EXPECT_EQ(map.upper(column).entries[0], expected[column - 2]) << column;
    EXPECT_EQ(map.lower(column).count, 0) << column;
  }
  EXPECT_EQ(map.upper(7).count, 0);
  EXPECT_EQ(map.upper(6).count, 0);
  // The part left of the map is cut off without shifting the rest: from row 40 at column -3, one
  // row per column gives 43 at column 0 and 44 at column 1.
  EXPECT_EQ(map.lower(0).entries[0], (EdgePoint{43, 0}));
  EXPECT_EQ(map.lower(1).entries[0], (EdgePoint{44, 0}));
  EXPECT_EQ(map.lower(2).count, 0);
  EXPECT_EQ(map.lower(20).entries[0], (EdgePoint{30, 0}));
  EXPECT_EQ(map.lower(19).count, 1);
}

// A border seen running steeply down a column, its depth growing by a unit a
// row: through the vertical segment the column holds one point of the run,
// its lowest, so that no point of the edge lies clearly behind and below
// another. What lies well behind it is still hidden.
TEST(BuildVisibilityMapTest, ASteepRunLeavesItsLowestPointInAColumnAndHidesNoPartOfItself) {
  VisibilityMap map;
  map.Clear(300);
  ContourList list;
  const ScreenPoint run[] = {{250, 152, 1687}, {249, 150, 1685}, {249, 148, 1683}, {248, 146, 1681}};
  // Each segment starts where the one before ended, and this joining is what lets the builder
  // treat the vertical piece in column 249 as part of one run.
  for (std::size_t i = 0; i + 1 < std::size(run); ++i)
    list.AppendContourNode({RealScreenPoint::From(run[i]), RealScreenPoint::From(run[i + 1]), true, true});
  BuildVisibilityMap(list, map);
  ASSERT_EQ(map.upper(249).count, 1);
  // Had (148, 1683) been kept as well, it would hide the run's own point (150, 1685), which lies 2
  // rows below and 2 deeper. Their depths differ by 2, so ordinary merging would not have joined
  // them.
  EXPECT_EQ(map.upper(249).entries[0], (EdgePoint{150, 1685}));
  for (const ScreenPoint& p : run) EXPECT_TRUE(map.VisibleAgainstUpper(p)) << p.x << "," << p.y;
  EXPECT_FALSE(map.VisibleAgainstUpper({249, 160, 1700}));

  // The same segments apart, not joined end to start, are rasterised one by one.
  VisibilityMap apart;
  apart.Clear(300);
  ContourList separate;
  separate.AppendContourNode({RealScreenPoint::From(run[0]), RealScreenPoint::From(run[1]), true, true});
  // The second segment is reversed and the vertical piece is left out, so no end meets a start.
  // Column 249 then receives both of its points as separate entries.
  separate.AppendContourNode({RealScreenPoint::From(run[3]), RealScreenPoint::From(run[2]), true, true});
  BuildVisibilityMap(separate, apart);
  EXPECT_EQ(apart.upper(249).count, 2);
}

}  // namespace
}  // namespace tremolas
