/*
 * Checks geodesic tracing at three levels: whole traces from a pixel and a drag, single adaptive
 * steps on a bare graph, and the start velocity that a drag gives. The step tests fill a
 * GeodesicTraceState by hand and pass it to AdaptiveGeodesicStep again and again; each accepted
 * step changes it in place, so the checks read position, velocity and step size from the same
 * object. Most expected values come from geometry known in closed form, such as straight lines on
 * a plane or conserved quantities on a bowl.
 */
#include "tools/geodesic_tracer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/real_near.h"
#include "tool_fixture.h"
#include "tools/local_geometry.h"
#include "tools/step_drawing.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;
using testing::FakeHost;
using testing::LoggingPen;

constexpr Colour kGreen = Rgb(0, 150, 0);

TEST(TraceGeodesic, OnAPlaneAStraightLineInTheDraggedScreenDirectionToTheEdge) {
  ComputedSurface surface("0.3*x+0.2*y+1", 2);
  ToolSurface tools = surface.tools();
  LoggingPen pen(surface);
  FakeHost host;
  const ScreenPoint pixel = surface.PixelOf(0.2L, -0.1L);
  // The drag has unequal parts, so a trace that swapped columns and rows or lost a sign would miss
  // the direction check at the end.
  const std::int16_t dcol = 30, drow = -10;
  TraceGeodesic(tools, pen.pen, host, pixel.x, pixel.y, dcol, drow, 1);
  EXPECT_TRUE(host.notices.empty());
  ASSERT_EQ(pen.log.size(), 1u);
  EXPECT_GT(pen.PixelsOf(kGreen), 50);
  EXPECT_EQ(pen.canvas.Pen(), kBlack);
  const std::vector<Point3>& points = pen.log[0].points;
  ASSERT_GE(points.size(), 3u);
  const Point3& a = points.front();
  const Point3& b = points.back();
  // A distance of zero to the domain's edge means that the last step was cut to land on the edge,
  // neither short of it nor beyond.
  EXPECT_REAL_NEAR(DomainEdgeDistance(surface.picture.sample, surface.graph().domain(), {b.x, b.y}), 0, 1e-9L)
      << "ends on the edge";
  for (const Point3& p : points) {
    // Cross product of the chord from first to last point with the way to p; it is zero when p
    // lies on that chord. A geodesic of a plane is straight in space, hence also in x and y.
    EXPECT_REAL_NEAR((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x), 0, 1e-9L) << "straight";
  }
  // The first stretch, seen on the screen, runs along the drag.
  const ScreenPoint s0 = surface.PixelOf(a.x, a.y);
  const ScreenPoint s1 = surface.PixelOf(points[points.size() / 8].x, points[points.size() / 8].y);
  // Cross over dot is the tangent of the angle between the drawn stretch and the drag. The bound
  // of 0.05 allows a little under 3 degrees, which leaves room for whole pixels; the positive dot
  // product rules out the opposite direction, which the cross product alone would accept.
  const Real cross = static_cast<Real>(s1.x - s0.x) * drow - static_cast<Real>(s1.y - s0.y) * dcol;
  const Real dot = static_cast<Real>(s1.x - s0.x) * dcol + static_cast<Real>(s1.y - s0.y) * drow;
  EXPECT_GT(dot, 0);
  EXPECT_LT(std::fabs(cross) / dot, 0.05L);
}

// A plane bends nothing, so no step has a reason to stay short. The sizes run 1, 2, 4, 8, 16, and
// the last check thereby also fixes the first step at 1. Doubling is exact in binary, so plain
// equality holds.
TEST(AdaptiveGeodesicStep, OnAPlaneEveryStepDoublesThePrevious) {
  Formula formula = testing::MakeFormula("0.3*x+0.2*y+1");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  GeodesicTraceState state;
  state.sumSides = 0.1L;
  state.w = {1e-4L, 2e-4L};
  Real previous = 0;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(AdaptiveGeodesicStep(graph, tracing, state));
    if (i > 0) {
      EXPECT_EQ(state.hUsed, 2 * previous);
    }
    previous = state.hUsed;
  }
  EXPECT_EQ(state.hUsed, 16);
}

// z = x² + y² is a surface of revolution: along a geodesic the angular
// momentum x·y′ - y·x′ and the squared speed in the surface metric stay.
TEST(AdaptiveGeodesicStep, ConservesTheQuantitiesOfARevolutionSurface) {
  Formula formula = testing::MakeFormula("x^2+y^2");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  GeodesicTraceState state;
  state.sumSides = 1;
  state.p = {0.6L, 0.1L};
  state.w = {-0.02L, 0.05L};
  // Reads the state anew at each call, so the same lambda serves before and after the trace.
  const auto momentum = [&] { return state.p.x * state.w.y - state.p.y * state.w.x; };
  const auto speed2 = [&] {
    // The velocity has only x and y parts; the slopes from the jet give the height it gains, which
    // the speed in space must include.
    const SurfaceJet jet = graph.JetAt(state.p, LocalGeometryStep(tracing));
    const Real dz = jet.pu.z * state.w.x + jet.pv.z * state.w.y;
    return state.w.x * state.w.x + state.w.y * state.w.y + dz * dz;
  };
  // At the start the momentum is 0.6·0.05 + 0.1·0.02 = 0.032. The slopes there are 1.2 and 0.2, so
  // dz is -0.014 and the squared speed 0.0029 + 0.000196 = 0.003096. Neither is zero, so the
  // ratios below are well defined.
  const Real l0 = momentum();
  const Real e0 = speed2();
  while (state.dist < 3) ASSERT_TRUE(AdaptiveGeodesicStep(graph, tracing, state));
  EXPECT_REAL_NEAR(momentum() / l0, 1, 1e-2L);
  EXPECT_REAL_NEAR(speed2() / e0, 1, 1e-2L);
}

// On the saddle z = xy (fxy = 1, fxx = fyy = 0) the whole pull along the
// normal comes from the mixed term: the squared speed in the surface metric
// stays only if that term is weighed right.
TEST(AdaptiveGeodesicStep, KeepsItsSpeedOnASaddleWhereOnlyTheMixedDerivativeBends) {
  Formula formula = testing::MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  GeodesicTraceState state;
  state.sumSides = 1;
  state.p = {-0.5L, -0.4L};
  state.w = {0.05L, 0.04L};
  const auto speed2 = [&] {
    // The slopes of xy are y and x, so no finite differences blur this measure. At the start dz =
    // -0.4·0.05 - 0.5·0.04 = -0.04, and the squared speed is 0.0041 + 0.0016 = 0.0057.
    const Real dz = state.p.y * state.w.x + state.p.x * state.w.y;
    return state.w.x * state.w.x + state.w.y * state.w.y + dz * dz;
  };
  const Real e0 = speed2();
  while (state.dist < 2) ASSERT_TRUE(AdaptiveGeodesicStep(graph, tracing, state));
  EXPECT_LE(std::fabs(speed2() / e0 - 1), 1e-3L);
}

TEST(AdaptiveGeodesicStep, AMeridianStaysAMeridian) {
  Formula formula = testing::MakeFormula("x^2+y^2");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  GeodesicTraceState state;
  state.sumSides = 3;
  state.p = {0.3L, 0.2L};
  // The velocity is a tenth of the position, so it points straight away from the axis, along a
  // meridian.
  state.w = {0.03L, 0.02L};
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(AdaptiveGeodesicStep(graph, tracing, state));
    // Zero as long as the point stays on the line through the origin and (0.3, 0.2).
    EXPECT_REAL_NEAR(state.p.x * 0.2L - state.p.y * 0.3L, 0, 1e-12L);
  }
  EXPECT_GT(state.p.x, 0.3L);
}

TEST(AdaptiveGeodesicStep, ATinyDomainGivesUpInsteadOfRetryingForever) {
  Formula formula = testing::MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-12L;
  GeodesicTraceState state;
  state.sumSides = 1e-4L;
  // The length is sumSides / 50, the same share of the domain that GeodesicStartVelocity gives, so
  // only the scale is unusual here.
  state.w = {2e-6L, 0};
  EXPECT_FALSE(AdaptiveGeodesicStep(graph, tracing, state));
  // A refused step must not move the point from its initial zero.
  EXPECT_EQ(state.p.x, 0);
}

// Gives each test a fresh bowl. The surface is declared before the tools because members are
// initialised in that order and the tools are made from it.
class StartVelocityTest : public ::testing::Test {
 protected:
  ComputedSurface surface{"x^2+y^2"};
  ToolSurface tools = surface.tools();
};

TEST_F(StartVelocityTest, OppositeDragsGiveOppositeVelocitiesOfTheSameLength) {
  const ScreenPoint pixel = surface.PixelOf(0.2L, 0.3L);
  const GeodesicStart a = GeodesicStartVelocity(tools, {0.2L, 0.3L}, pixel.x, pixel.y, 20, 5);
  const GeodesicStart b = GeodesicStartVelocity(tools, {0.2L, 0.3L}, pixel.x, pixel.y, -20, -5);
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_REAL_NEAR(a.w0.x, -b.w0.x, 1e-15L);
  EXPECT_REAL_NEAR(a.w0.y, -b.w0.y, 1e-15L);
  // The velocity is scaled by the sum of its absolute parts, not by its Euclidean length: that sum
  // is a fiftieth of sumSides however long the drag was.
  EXPECT_REAL_NEAR(std::fabs(a.w0.x) + std::fabs(a.w0.y), surface.picture.sample.sumSides / 50, 1e-15L);
}

TEST_F(StartVelocityTest, NoDragHeadsForTheViewerAsOnTheContour) {
  const ScreenPoint pixel = surface.PixelOf(0.2L, 0.3L);
  const GeodesicStart start = GeodesicStartVelocity(tools, {0.2L, 0.3L}, pixel.x, pixel.y, 0, 0);
  // Not ok says only that the drag gave no direction; w0 is still filled in and usable, as the
  // checks below show.
  EXPECT_FALSE(start.ok);
  const Point3& v = surface.picture.view.viewpoint;
  const Vector2 towards{v.x - 0.2L, v.y - 0.3L};
  // Brings the horizontal direction to the viewpoint to the same sum of absolute parts, sumSides /
  // 50, as a lifted drag.
  const Real scale = surface.picture.sample.sumSides / (50 * (std::fabs(towards.x) + std::fabs(towards.y)));
  EXPECT_REAL_NEAR(start.w0.x, towards.x * scale, 1e-15L);
  EXPECT_REAL_NEAR(start.w0.y, towards.y * scale, 1e-15L);
}

// Seen from (5, 0, 9) the tangent plane of z = x² + y² at (1, 0) holds the viewpoint.
TEST(GeodesicStartVelocity, OnTheContourTheDragIsNotLifted) {
  ComputedSurface surface("x^2+y^2", 3, Point3{5, 0, 9});
  ToolSurface tools = surface.tools();
  // The tangent plane at (1, 0) is z = 2x - 1, which gives 9 at x = 5. Seen edge-on, it offers no
  // single point for a dragged pixel.
  const ScreenPoint pixel = surface.PixelOf(1, 0);
  const GeodesicStart start = GeodesicStartVelocity(tools, {1, 0}, pixel.x, pixel.y, 10, 10);
  EXPECT_FALSE(start.ok);
  // The way to the viewer is (4, 0), so the whole length falls on x and the drag of (10, 10)
  // leaves no trace in y.
  EXPECT_REAL_NEAR(start.w0.x, surface.picture.sample.sumSides / 50, 1e-15L);
  EXPECT_EQ(start.w0.y, 0);
}

TEST(TraceGeodesic, AStartThatCannotBeLiftedShowsNotice29AndStillDraws) {
  ComputedSurface surface("x^2+y^2");
  ToolSurface tools = surface.tools();
  LoggingPen pen(surface);
  FakeHost host;
  const ScreenPoint pixel = surface.PixelOf(0.1L, 0.1L);
  TraceGeodesic(tools, pen.pen, host, pixel.x, pixel.y, 0, 0, 1);
  EXPECT_EQ(host.notices, std::vector<ToolNotice>{ToolNotice::kOnContour});
  // The notice does not end the trace: the curve starts in the fallback direction.
  ASSERT_EQ(pen.log.size(), 1u);
  EXPECT_GT(pen.log[0].points.size(), 10u);
}

}  // namespace
}  // namespace tremolas
