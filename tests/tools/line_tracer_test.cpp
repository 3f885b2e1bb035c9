/*
 * Checks the tracing of asymptotic lines and lines of curvature, first as whole traces from a
 * pixel and then as single adaptive steps. The whole traces mostly go through one helper, which
 * runs the tracer with a logging pen and a fake host and hands back the curves, notices and
 * coloured pixels. A full trace logs four curves: two families, each forward and then backward
 * from the picked point. The step tests instead fill a LineTraceState by hand and check the
 * outcome and what the step left in that state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/real_near.h"
#include "tool_fixture.h"
#include "tools/line_family_tracer.h"
#include "tools/step_drawing.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;
using testing::FakeHost;
using testing::LoggingPen;

constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kRed = Rgb(255, 0, 0);

// What remains of a trace once its pen and canvas are gone.
struct Traced {
  FakeHost host;
  CurveLog log;
  int colouredPixels = 0;
};

// Traces through the surface point (x, y) and checks what must hold for every trace, even one that
// finds no lines: the cursor goes from busy back to idle and the pen ends black. The trace starts
// from the pixel of (x, y), so its start is near that point, not exactly on it.
Traced Trace(ComputedSurface& surface, LineKind kind, Real x, Real y) {
  LoggingPen pen(surface);
  Traced traced;
  ToolSurface tools = surface.tools();
  const ScreenPoint pixel = surface.PixelOf(x, y);
  TraceLineFamily(tools, pen.pen, traced.host, kind, pixel.x, pixel.y, 1);
  traced.log = pen.log;
  // Each kind of line has its own colour, so a trace drawn in the other kind's colour counts no
  // pixels here.
  traced.colouredPixels = pen.PixelsOf(kind == LineKind::kAsymptotic ? kBlue : kRed);
  EXPECT_EQ(traced.host.cursors.front(), ToolCursor::kBusy);
  EXPECT_EQ(traced.host.cursors.back(), ToolCursor::kIdle);
  EXPECT_EQ(pen.canvas.Pen(), kBlack) << "black again afterwards";
  return traced;
}

TEST(TraceLineFamily, SaddleAsymptoticLinesAreStraightAndEndOnTheEdge) {
  ComputedSurface surface("x*y", 2);
  const Traced t = Trace(surface, LineKind::kAsymptotic, 0.3L, 0.2L);
  ASSERT_EQ(t.log.size(), 4u);
  EXPECT_GT(t.colouredPixels, 200);
  // Taken from the log because the pixel's surface point differs slightly from the (0.3, 0.2)
  // asked for.
  const Vector2 p0 = t.log[0].start;
  for (std::size_t pass = 0; pass < 4; ++pass) {
    const LoggedCurve& curve = t.log[pass];
    ASSERT_GE(curve.points.size(), 2u);
    EXPECT_EQ(curve.kind.tool, CurveTool::kAsymptotic);
    // Both halves of a line start at the picked point.
    EXPECT_EQ(curve.points.front().x, p0.x);
    EXPECT_EQ(curve.points.front().y, p0.y);
    // Branch 0 or 1 keeps x or y fixed: one line per coordinate.
    const bool alongX = std::fabs(curve.points.back().y - p0.y) < 1e-9L;
    // On z = xy the asymptotic directions are those of the axes. A line along x must therefore
    // keep y, and one along y must keep x, at every point and not just at its end.
    for (const Point3& p : curve.points) {
      EXPECT_REAL_NEAR(alongX ? p.y : p.x, alongX ? p0.y : p0.x, 1e-9L) << pass;
      EXPECT_GE(DomainEdgeDistance(surface.picture.sample, surface.graph().domain(), {p.x, p.y}), -1e-12L) << pass;
    }
    const Point3& end = curve.points.back();
    // With sides of 2 the domain reaches from -1 to 1, so the coordinate that moves must end at 1
    // or -1.
    EXPECT_REAL_NEAR(std::fabs(alongX ? end.x : end.y), 1, 1e-12L) << "ends exactly on the edge, pass " << pass;
  }
  // Each family is one line, drawn forward and then backward.
  const PassKind kinds[] = {{CurveTool::kAsymptotic, CurveFamily::kFirst, PassDirection::kForward},
                            {CurveTool::kAsymptotic, CurveFamily::kFirst, PassDirection::kBackward},
                            {CurveTool::kAsymptotic, CurveFamily::kSecond, PassDirection::kForward},
                            {CurveTool::kAsymptotic, CurveFamily::kSecond, PassDirection::kBackward}};
  for (std::size_t pass = 0; pass < 4; ++pass) {
    EXPECT_EQ(t.log[pass].kind.family, kinds[pass].family) << pass;
    EXPECT_EQ(t.log[pass].kind.direction, kinds[pass].direction) << pass;
  }
  // Which family runs along which axis is left open; only the pairing is required, passes 0 and 1
  // on one line and passes 2 and 3 on the other.
  const auto fixedX = [&](std::size_t pass) { return std::fabs(t.log[pass].points.back().x - p0.x) < 1e-9L; };
  EXPECT_EQ(fixedX(0), fixedX(1));
  EXPECT_NE(fixedX(0), fixedX(2));
  EXPECT_EQ(fixedX(2), fixedX(3));
  // The two passes of a branch run to opposite edges.
  EXPECT_LT(t.log[0].points.back().x * t.log[1].points.back().x + t.log[0].points.back().y * t.log[1].points.back().y,
            0);
}

TEST(TraceLineFamily, ParaboloidLinesOfCurvatureAreRadialLinesAndCircles) {
  ComputedSurface surface("x^2+y^2", 2, testing::kAboveTheBowl);
  const Traced t = Trace(surface, LineKind::kCurvature, 0.5L, 0.3L);
  ASSERT_EQ(t.log.size(), 4u);
  EXPECT_GT(t.colouredPixels, 200);
  const Vector2 p0 = t.log[0].start;
  // The squared distance from the axis, about 0.25 + 0.09 = 0.34, which a circle of curvature must
  // keep.
  const Real r2 = p0.x * p0.x + p0.y * p0.y;
  int circles = 0;
  for (const LoggedCurve& curve : t.log) {
    const Point3& q = curve.points[curve.points.size() / 2];
    // The cross product with the start is zero on a radial line and grows as a circle turns away
    // from it, so the middle point tells the two apart. The end could not be relied on in the same
    // way, as a circle may come back near the start's direction.
    const bool circle = std::fabs(q.x * p0.y - q.y * p0.x) > 0.01L;
    circles += circle;
    for (const Point3& p : curve.points) {
      if (circle) {
        EXPECT_REAL_NEAR(p.x * p.x + p.y * p.y, r2, 2e-3L);
      } else if (p.x * p.x + p.y * p.y > 0.01L) {  // the umbilic at the vertex bends nothing
        EXPECT_REAL_NEAR(p.x * p0.y - p.y * p0.x, 0, 2e-3L);
      }
    }
  }
  // One family of circles, traced in both directions; the other two curves are the halves of the
  // radial line.
  EXPECT_EQ(circles, 2);
}

TEST(TraceLineFamily, NoticesWhereNoLinesPass) {
  ComputedSurface surface("x^2+y^2", 1.5L, testing::kAboveTheBowl);
  // The bowl curves the same way in every direction, so no direction has zero normal curvature and
  // there is no asymptotic line to follow.
  Traced t = Trace(surface, LineKind::kAsymptotic, 0.3L, 0.2L);
  EXPECT_EQ(t.host.notices, std::vector<ToolNotice>{ToolNotice::kNoAsymptoticLines});
  EXPECT_TRUE(t.log.empty());
  EXPECT_EQ(t.colouredPixels, 0);
  // Every point of a plane is umbilic. (The vertex of the bowl is too, but a
  // pixel's point lies a few thousandths from it, where the principal
  // directions are already distinct.)
  ComputedSurface plane("0.5*x+0.3*y");
  t = Trace(plane, LineKind::kCurvature, 0.3L, 0.2L);
  EXPECT_EQ(t.host.notices, std::vector<ToolNotice>{ToolNotice::kUmbilicPoint});
  EXPECT_TRUE(t.log.empty());
}

TEST(TraceLineFamily, AMissFlashesTheNoticeAndDrawsNothing) {
  ComputedSurface surface("x*y");
  LoggingPen pen(surface);
  FakeHost host;
  ToolSurface tools = surface.tools();
  TraceLineFamily(tools, pen.pen, host, LineKind::kAsymptotic, 320, 2, 1);
  // This pixel lies in the mapped columns but meets no surface, which the host is told once.
  EXPECT_EQ(host.misses, 1);
  TraceLineFamily(tools, pen.pen, host, LineKind::kAsymptotic, 0, 200, 1);
  // The count is still 1 from the first call, so the second added nothing.
  EXPECT_EQ(host.misses, 1) << "outside the mapped columns: no notice";
  EXPECT_TRUE(pen.log.empty());
  EXPECT_EQ(host.cursors.back(), ToolCursor::kIdle);
}

TEST(AdaptiveLineStep, StraightLinesDoubleTheirStep) {
  Formula formula = testing::MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  LineTraceState state;
  state.sumSides = 2;
  state.p = {0.1L, 0.2L};
  // The reference picks one of the two opposite senses of the line, here towards growing x.
  state.reference = state.k3 = {1, 0};
  state.hUsed = state.hTrial = 0.04L;
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(AdaptiveLineStep(graph, tracing, state, LineBranch::kMinusRoot, LineKind::kAsymptotic),
              StepOutcome::kAccepted);
    EXPECT_EQ(state.hTrial, 2 * state.hUsed);
  }
  // Four steps of 0.04, 0.08, 0.16 and 0.32 add up to 15 · 0.04 = 0.6, so x ends at 0.7 while y
  // stays.
  EXPECT_REAL_NEAR(state.p.x, 0.1L + 0.04L * 15, 1e-12L);
  EXPECT_REAL_NEAR(state.p.y, 0.2L, 1e-9L);
  EXPECT_REAL_NEAR(state.dist, 0.6L, 1e-12L);
}

// Below S of about 3.3e-4 the error floor alone is above the tolerance.
TEST(AdaptiveLineStep, ATinyDomainEndsThePassInsteadOfRetryingForever) {
  Formula formula = testing::MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-12L;
  LineTraceState state;
  state.sumSides = 2e-4L;
  state.reference = state.k3 = {1, 0};
  // Again sumSides / 50, as 0.04 is for the sides of 2 in the other step tests.
  state.hUsed = state.hTrial = 4e-6L;
  EXPECT_EQ(AdaptiveLineStep(graph, tracing, state, LineBranch::kPlusRoot, LineKind::kAsymptotic),
            StepOutcome::kNoAcceptableStep);
  // Giving up must leave the point at its initial zero.
  EXPECT_EQ(state.p.x, 0);
}

TEST(AdaptiveLineStep, AFailedDirectionLeavesThePointWhereItWas) {
  Formula formula = testing::MakeFormula("x^2+y^2");
  GraphSurface graph(formula, DomainSample{});
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  LineTraceState state;
  state.sumSides = 2;
  state.p = {0.3L, 0.2L};
  state.hUsed = state.hTrial = 0.04L;
  // On this bowl fxx·fyy - fxy² = 4 is positive, so the equation for the asymptotic slope has no
  // real root, whichever branch is asked for.
  EXPECT_EQ(AdaptiveLineStep(graph, tracing, state, LineBranch::kPlusRoot, LineKind::kAsymptotic),
            StepOutcome::kNoSlope);
  EXPECT_EQ(state.p.x, 0.3L);
  // The step size must survive the failure as well, not only the point.
  EXPECT_EQ(state.hUsed, 0.04L);
}

}  // namespace
}  // namespace tremolas
