#include "tools/surface_point_pick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/decimal_text.h"
#include "tests/closed_form_surfaces.h"
#include "tests/real_near.h"
#include "tool_fixture.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;

TEST(PrepareColumn, CachesTheExtremeRowAndSortsByDepthOnce) {
  ColumnRecord record;
  record.count = 4;
  record.entries = {EdgePoint{50, 30}, {20, 10}, {80, 30}, {60, 5}};
  EXPECT_EQ(PrepareColumn(record, ExtremeRow::kSmallest), 20);
  EXPECT_TRUE(record.prepared);
  // Nearest first, in the order the exchange sort leaves entries of equal depth.
  const std::array<EdgePoint, 4> sorted{EdgePoint{60, 5}, {20, 10}, {80, 30}, {50, 30}};
  EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), record.entries.begin()));
  // Prepared: the cached row comes back and nothing moves, even if asked the other extreme.
  record.entries[0] = {99, 99};
  EXPECT_EQ(PrepareColumn(record, ExtremeRow::kLargest), 20);
  EXPECT_EQ(record.entries[0], (EdgePoint{99, 99}));

  ColumnRecord lower;
  lower.count = 3;
  lower.entries = {EdgePoint{50, 3}, {90, 2}, {70, 1}};
  EXPECT_EQ(PrepareColumn(lower, ExtremeRow::kLargest), 90);
}

class PickTest : public ::testing::Test {
 protected:
  ComputedSurface surface{"x*y*(x*y+0.7)"};
  ToolSurface tools = surface.tools();
};

// Points in plain view: the pick finds them again. (A point hidden behind
// another sheet would give the nearer one.)
TEST_F(PickTest, FindsTheParameterPointSeenAtThePixel) {
  for (const Vector2 p : {Vector2{0, 0}, Vector2{0.3L, -0.2L}, Vector2{-0.5L, 0.6L}, Vector2{0.7L, 0.7L}}) {
    const ScreenPoint pixel = surface.PixelOf(p.x, p.y);
    const PickOutcome pick = PickSurfacePoint(tools, pixel.x, pixel.y, 1);
    ASSERT_EQ(pick.result, PickResult::kHit) << p.x << ", " << p.y;
    // Within the pixel's footprint: the picked point projects back to it.
    const ScreenPoint back = surface.PixelOf(pick.point.x, pick.point.y);
    EXPECT_LE(std::abs(back.x - pixel.x) + std::abs(back.y - pixel.y), 1) << p.x << ", " << p.y;
    EXPECT_REAL_NEAR(pick.point.x, p.x, 0.01L);
    EXPECT_REAL_NEAR(pick.point.y, p.y, 0.01L);
  }
}

// The surface point whose exact projection is the pixel's centre, found
// from a point near it by Newton's method on the projection.
Vector2 SeenAtThePixel(ComputedSurface& surface, Vector2 near, std::int16_t col, std::int16_t row) {
  const ViewSetup& view = surface.picture.view;
  const auto offset = [&](Vector2 q) {
    const RawProjection raw = view.ProjectRaw({q.x, q.y, surface.formula.EvalSurface(q.x, q.y)});
    return Vector2{raw.u - view.offU - col, raw.v - view.offV - row};
  };
  Vector2 q = near;
  for (int i = 0; i < 30; ++i) {
    constexpr Real h = 1e-7L;
    const Vector2 f = offset(q);
    const Vector2 fx = (offset(q + Vector2{h, 0}) - f) / h;
    const Vector2 fy = (offset(q + Vector2{0, h}) - f) / h;
    const Real det = fx.x * fy.y - fy.x * fx.y;
    q = q - Vector2{(fy.y * f.x - fy.x * f.y) / det, (fx.x * f.y - fx.y * f.x) / det};
  }
  return q;
}

// The readout shows the picked point's coordinates to three decimals: the
// bisection along the line of sight narrows it to well within that.
TEST_F(PickTest, ThePickedPointLiesOnTheLineOfSightThroughThePixelsCentre) {
  Real worst = 0;
  for (int i = 0; i < 24; ++i) {
    const Vector2 p{-0.6L + 0.05L * i, 0.5L - 0.04L * i};
    const ScreenPoint pixel = surface.PixelOf(p.x, p.y);
    const PickOutcome pick = PickSurfacePoint(tools, pixel.x, pixel.y, 1);
    ASSERT_EQ(pick.result, PickResult::kHit) << p.x << ", " << p.y;
    const Vector2 truth = SeenAtThePixel(surface, pick.point, pixel.x, pixel.y);
    worst = std::max(worst, L1Length(pick.point - truth));
  }
  EXPECT_LT(worst, 0.001L);
}

TEST_F(PickTest, ColumnsWithoutDataAnswerZeroAndTouchNothing) {
  for (const std::int16_t col : {std::int16_t{0}, std::int16_t{-5}, std::int16_t(surface.metrics.clientW)}) {
    EXPECT_EQ(PickSurfacePoint(tools, col, 200, 1).result, PickResult::kOutside) << col;
  }
  EXPECT_FALSE(surface.picture.map.upper(0).prepared);
  // A client area wider than the map was built for: no records to read.
  ToolSurface wider{surface.graph(), surface.picture, 4000};
  EXPECT_EQ(PickSurfacePoint(wider, 3000, 200, 1).result, PickResult::kOutside);
}

TEST_F(PickTest, MissesOffTheSurfaceAndOnEmptyColumns) {
  const ScreenPoint vertex = surface.PixelOf(0, 0);
  EXPECT_EQ(PickSurfacePoint(tools, vertex.x, 2, 1).result, PickResult::kMiss) << "above every upper edge";
  EXPECT_EQ(PickSurfacePoint(tools, vertex.x, 450, 1).result, PickResult::kMiss) << "below every lower edge";
  EXPECT_EQ(PickSurfacePoint(tools, 3, 200, 1).result, PickResult::kMiss) << "an empty column";
}

TEST_F(PickTest, LayerTwoMissesWhereOneSheetIsSeen) {
  const ScreenPoint pixel = surface.PixelOf(0.3L, -0.2L);
  EXPECT_EQ(PickSurfacePoint(tools, pixel.x, pixel.y, 1).result, PickResult::kHit);
  EXPECT_EQ(PickSurfacePoint(tools, pixel.x, pixel.y, 2).result, PickResult::kMiss);
}

TEST_F(PickTest, PickingTwiceGivesTheSamePoint) {
  const ScreenPoint pixel = surface.PixelOf(0.2L, 0.4L);
  const PickOutcome first = PickSurfacePoint(tools, pixel.x, pixel.y, 1);
  const ColumnRecord upper = surface.picture.map.upper(pixel.x);
  const PickOutcome second = PickSurfacePoint(tools, pixel.x, pixel.y, 1);
  EXPECT_EQ(first.point.x, second.point.x);
  EXPECT_EQ(first.point.y, second.point.y);
  EXPECT_TRUE(
      std::equal(upper.entries.begin(), upper.entries.end(), surface.picture.map.upper(pixel.x).entries.begin()));
}

// A column written by hand: two sheets, the nearer between rows 100 and 150,
// the farther between rows 200 and 300. The rectangle is made wide enough to
// hold the points of these made-up depths.
class HandMadeColumnTest : public PickTest {
 protected:
  static constexpr std::int16_t kCol = 320;

  HandMadeColumnTest() {
    DomainSample& domain = surface.picture.sample;
    domain.xmin = domain.ymin = -1e6L;
    domain.sideX = domain.sideY = 2e6L;
    ColumnRecord& upper = surface.picture.map.upper(kCol);
    upper = {};
    upper.count = 2;
    upper.entries[0] = {200, 900};
    upper.entries[1] = {100, 700};
    ColumnRecord& lower = surface.picture.map.lower(kCol);
    lower = {};
    lower.count = 2;
    lower.entries[0] = {150, 800};
    lower.entries[1] = {300, 1000};
  }
};

TEST_F(HandMadeColumnTest, LayersSelectTheSheetsInTurn) {
  // Row 120: only the near pair (100, 150) covers it.
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 120, 1).result, PickResult::kHit);
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 120, 2).result, PickResult::kMiss);
  // Row 140: after the near pair neither (200, 150) nor (200, 300) covers it.
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 140, 2).result, PickResult::kMiss);
  // Row 250: not the near pair, the far one.
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 250, 1).result, PickResult::kHit);
}

TEST_F(HandMadeColumnTest, AClickOnAContourRowTakesItsPointWithoutBisection) {
  const ViewSetup& view = surface.picture.view;
  for (const auto& [row, depth] : {std::pair{100, 700}, std::pair{150, 800}}) {
    const std::uint64_t before = surface.formula.evaluationCount();
    const PickOutcome pick = PickSurfacePoint(tools, kCol, static_cast<std::int16_t>(row), 1);
    ASSERT_EQ(pick.result, PickResult::kHit) << row;
    EXPECT_EQ(surface.formula.evaluationCount(), before) << row;
    // The point lies on the line of sight at the contour point's depth,
    // which depends on x and y alone.
    const std::optional<ScreenPoint> p = view.ProjectPoint({pick.point.x, pick.point.y, 0});
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->depth, depth) << row;
  }
}

TEST_F(HandMadeColumnTest, ARefinementThatCannotNarrowIsAMiss) {
  // With no depth scale every contour point lies at an infinite ray parameter.
  surface.picture.view.depthScale = 0;
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 120, 1).result, PickResult::kMiss) << "bisection";
  EXPECT_EQ(PickSurfacePoint(tools, kCol, 100, 1).result, PickResult::kMiss) << "exact row";
}

// Near the domain's edge, seen low or at a grazing angle, the bisection
// along the line of sight can end beyond the rectangle: from (4.5, 0, 0.4)
// nearly half a side beyond it over the monkey saddle. Every pick of the
// picture, every other pixel, gives a point of the closed rectangle or a
// miss; points just beyond the border are taken onto it, not missed.
TEST(PickNearTheBorder, EveryHitLiesInTheClosedRectangleAndTheBorderIsKept) {
  struct Case {
    const char* name;
    const char* formula;
    SurfaceInputs inputs;
  };
  const auto typed = [](Real cx, Real cy, Real sx, Real sy, Point3 viewpoint) {
    return SurfaceInputs{cx, cy, sx, sy, viewpoint, false};
  };
  const Case cases[] = {
      {"monkey saddle off centre, grazing", "x^3-3*x*y^2", typed(1.5L, -0.6L, 1.5L, 1, {4.5L, 0, 0.4L})},
      {"monkey saddle off centre, from a corner", "x^3-3*x*y^2", typed(1.5L, -0.6L, 1.5L, 1, {4.5L, -2, 0.4L})},
      {"monkey saddle off centre, low", "x^3-3*x*y^2", typed(0.7L, -0.4L, 1.5L, 1, {3.5L, 1.5L, 0.6L})},
      {"saddle, grazing", "x^2-y^2", typed(1.5L, -0.6L, 1.5L, 1, {4.5L, -2, 0.1L})},
      {"waves, low", "sin(3*x)*cos(2*y)", typed(1, 1, 2, 1.5L, {5, 3, 1.2L})},
      {"default surface, automatic", "x*y*(x*y+0.7)", SurfaceInputs{0, 0, 1.5L, 1.5L, {}, true}},
  };
  int onBorder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComputedSurface surface(c.formula, c.inputs);
    ToolSurface tools = surface.tools();
    const DomainSample& d = surface.picture.sample;
    const Real xmax = d.xmin + d.sideX;
    const Real ymax = d.ymin + d.sideY;
    int hits = 0;
    for (std::int16_t row = 0; row < 452; row += 2) {
      for (std::int16_t col = 1; col < 639; col += 2) {
        const PickOutcome pick = PickSurfacePoint(tools, col, row, 1);
        if (pick.result != PickResult::kHit) continue;
        ++hits;
        const Vector2 p = pick.point;
        ASSERT_TRUE(p.x >= d.xmin && p.x <= xmax && p.y >= d.ymin && p.y <= ymax)
            << "pixel " << col << ", " << row << " gives " << p.x << ", " << p.y;
        onBorder += p.x == d.xmin || p.x == xmax || p.y == d.ymin || p.y == ymax;
      }
    }
    EXPECT_GT(hits, 200);
  }
  EXPECT_GT(onBorder, 50);
}

// A plane over a rectangle 1e20 or 1e400 wide is picked wherever the same
// plane over a small one is, each hit at the point seen at its pixel.
TEST(PickOnAHugeRectangle, HitsWhereASmallOneDoes) {
  const auto hitsOver = [](const std::string& side) {
    const Real s = *ParseDecimalText(side);
    ComputedSurface surface("x+y", SurfaceInputs{0, 0, s, s, {}, true});
    ToolSurface tools = surface.tools();
    int hits = 0;
    for (std::int16_t row = 4; row < 452; row += 8) {
      for (std::int16_t col = 4; col < 639; col += 8) {
        const PickOutcome pick = PickSurfacePoint(tools, col, row, 1);
        if (pick.result != PickResult::kHit) continue;
        ++hits;
        const ScreenPoint seen = surface.PixelOf(pick.point.x, pick.point.y);
        EXPECT_LE(std::abs(seen.x - col) + std::abs(seen.y - row), 2)
            << side.size() << " digits, " << col << "," << row;
      }
    }
    return hits;
  };
  const int small = hitsOver("4");
  ASSERT_GT(small, 500);
  for (const std::string& side : {"1" + std::string(20, '0'), "1" + std::string(400, '0')}) {
    EXPECT_GE(hitsOver(side), small * 9 / 10) << side.size() << " digits";
  }
}

// The torus seen through the view a flat graph's box gives: the pick along
// the line of sight finds the point drawn at the pixel on the nearest sheet,
// and the sheets behind it at the deeper layers.
TEST(PickAlongTheSight, FindsEachSheetOfAnySurfaceUnderThePixel) {
  ComputedSurface box("0*x", 6, Point3{9, -7, 6});
  testing::closed_form::JetSurface torus = testing::closed_form::Torus();
  SurfacePicture picture = ToolPictureOf(torus.domain(), box.picture.view);
  ToolSurface tools{torus, picture, box.metrics.clientW, SheetSearch::kLineOfSight};
  const ViewSetup& view = picture.view;
  const Point3& eye = view.viewpoint;
  for (const Vector2 uv : {Vector2{0.3L, 0.2L}, Vector2{5.5L, 1}, Vector2{2.5L, 6}}) {
    const ScreenPoint pixel = *view.ProjectPoint(torus.PointAt(uv));
    std::vector<Real> depths;
    bool found = false;  // the point itself, within the pixel's breadth on the surface
    for (std::int16_t layer = 1; layer <= 4; ++layer) {
      const PickOutcome pick = PickSurfacePoint(tools, pixel.x, pixel.y, layer);
      if (pick.result != PickResult::kHit) break;
      const Point3 p = torus.PointAt(pick.point);
      const RealScreenPoint seen = *view.ProjectRealPoint(p);
      EXPECT_NEAR(static_cast<double>(seen.x), pixel.x, 0.01) << layer;
      EXPECT_NEAR(static_cast<double>(seen.y), pixel.y, 0.01) << layer;
      depths.push_back(L1Length(p - eye));
      found = found || L1Length(p - torus.PointAt(uv)) < 0.05L;
    }
    ASSERT_GE(depths.size(), 2u) << "a line of sight crosses a torus an even number of times";
    EXPECT_EQ(depths.size() % 2, 0u);
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end())) << "nearest first";
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(PickSurfacePoint(tools, 2, 2, 1).result, PickResult::kMiss) << "a corner of the window shows no torus";
  EXPECT_EQ(PickSurfacePoint(tools, 0, 200, 1).result, PickResult::kOutside);
}

}  // namespace
}  // namespace tremolas
