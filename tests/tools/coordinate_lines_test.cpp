/*
 * Runs the coordinate lines tool on one computed surface and checks its cost and its curves. The
 * surface's formula counts its evaluations, so picks made beforehand give the price of the tool's
 * own pick, and the logging pen keeps the points of each curve for comparison with the picked
 * point.
 */
#include "tools/coordinate_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/real_near.h"
#include "tool_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

TEST(CoordinateLinesTool, TwoLinesOfFiftyPiecesAcrossTheRectangleXFirst) {
  testing::ComputedSurface surface("x*y*(x*y+0.7)");
  ToolSurface tools = surface.tools();
  testing::LoggingPen pen(surface, SurfaceMode::kTransparent);
  testing::FakeHost host;
  const ScreenPoint pixel = surface.PixelOf(0.2L, -0.3L);
  const PickOutcome pick = PickSurfacePoint(tools, pixel.x, pixel.y, 1);
  ASSERT_EQ(pick.result, PickResult::kHit);
  // This count also holds whatever ran before, so only the difference up to the next reading,
  // after a second identical pick, is the cost of one pick.
  const std::uint64_t pickCost = surface.formula.evaluationCount();
  (void)PickSurfacePoint(tools, pixel.x, pixel.y, 1);
  const std::uint64_t before = surface.formula.evaluationCount();
  CoordinateLinesTool(tools, pen.pen, host, pixel.x, pixel.y, 1);
  // Fifty pieces have 51 ends, so two lines add 102 evaluations to the one pick.
  EXPECT_EQ(surface.formula.evaluationCount() - before, (before - pickCost) + 2 * 51);

  ASSERT_EQ(pen.log.size(), 2u);
  const DomainSample& s = surface.picture.sample;
  const LoggedCurve& alongX = pen.log[0];
  const LoggedCurve& alongY = pen.log[1];
  EXPECT_EQ(alongX.kind.family, CurveFamily::kFirst);
  EXPECT_EQ(alongY.kind.family, CurveFamily::kSecond);
  ASSERT_EQ(alongX.points.size(), 51u);
  ASSERT_EQ(alongY.points.size(), 51u);
  // The held coordinate must equal the picked one exactly, without any rounding.
  for (const Point3& p : alongX.points) EXPECT_EQ(p.y, pick.point.y);
  for (const Point3& p : alongY.points) EXPECT_EQ(p.x, pick.point.x);
  EXPECT_EQ(alongX.points.front().x, s.xmin);
  EXPECT_REAL_NEAR(alongX.points.back().x, s.xmin + s.sideX, 1e-15L);
  EXPECT_EQ(alongY.points.front().y, s.ymin);
  EXPECT_REAL_NEAR(alongY.points.back().y, s.ymin + s.sideY, 1e-15L);
  EXPECT_GT(pen.PixelsOf(Rgb(200, 200, 200)), 100);
  EXPECT_EQ(pen.canvas.Pen(), kBlack);
}

}  // namespace
}  // namespace tremolas
