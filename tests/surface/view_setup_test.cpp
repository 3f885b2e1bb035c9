/*
 * Checks the way from a formula to its picture: a rectangle around the target is sampled, the
 * samples give block counts, a height range and a viewpoint, and these together with the client
 * area's frame give the projection. MakeView runs that chain in its required order for the later
 * tests, which then project points through the finished view. A projection comes back as an
 * optional, empty where a point has no image, so the tests that dereference it first assert
 * proportionOk. Screen rows grow downwards and depths grow away from the viewer, which decides the
 * direction of the comparisons.
 */
#include "surface/view_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "surface/corner_points.h"
#include "surface/domain_sample.h"
#include "surface_fixture.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

using testing::AutoInputs;
using testing::kDefaultClient;
using testing::MakeFormula;
using testing::TypedInputs;

// The side margins are equal, 31 on the left and 639 - 608 = 31 on the right. The vertical ones
// are not: 22 rows at the top but 452 - 410 = 42 at the bottom, so the frame must not be taken as
// centred.
TEST(ClientMetricsTest, FramesTheDefaultClientArea) {
  const ClientMetrics m = ClientMetrics::FromClientRect(kDefaultClient);
  EXPECT_EQ(m.clientW, 639);
  EXPECT_EQ(m.clientH, 452);
  EXPECT_EQ(m.frameLeft, 31);
  EXPECT_EQ(m.frameRight, 608);
  EXPECT_EQ(m.frameTop, 22);
  EXPECT_EQ(m.frameBottom, 410);
}

// A flat surface has no slope to choose a viewing side from, so the viewpoint is offset from the
// target by three times each side and raised by 0.7 of their sum. With target (1, -1), sides 2 and
// 3 and height 2 that gives (1 + 6, -1 + 9, 2 + 3.5) = (7, 8, 5.5).
TEST(SampleDomainTest, ConstantSurfaceGetsOneBlockAndTheFlatViewpoint) {
  Formula f = MakeFormula("2");
  const SurfaceInputs inputs = AutoInputs(1, -1, 2, 3);
  const DomainSample d = SampleDomain(f, inputs);
  EXPECT_EQ(d.blocksX, 1);
  EXPECT_EQ(d.blocksY, 1);
  const Point3 viewpoint = ViewpointOf(d, inputs);
  // The height scale carries the factor zmax - zmin, which is zero here; the set-up has to yield 0
  // for it.
  EXPECT_EQ(ComputeViewSetup(f, d, viewpoint, ClientMetrics::FromClientRect(kDefaultClient)).heightScale, 0);
  EXPECT_EQ(d.sumSides, 5);
  // The target is the centre of the rectangle, so each lower bound is the target less half a side:
  // 1 - 2/2 = 0 and -1 - 3/2 = -2.5.
  EXPECT_EQ(d.xmin, 0);
  EXPECT_EQ(d.ymin, -2.5L);
  EXPECT_EQ(viewpoint, (Point3{1 + 6, -1 + 9, 2 + 0.7L * 5}));
}

// Pins the cost of sampling, so a change that evaluates the formula more or less often shows up
// here even when its results stay the same. The counter is read before and after, which leaves out
// whatever was counted earlier.
TEST(SampleDomainTest, SamplingCostsSixHundredSevenEvaluations) {
  Formula f = MakeFormula("x*y");
  const auto before = f.evaluationCount();
  (void)SampleDomain(f, AutoInputs(0, 0, 1.5, 1.5));
  EXPECT_EQ(f.evaluationCount() - before, 607u);
}

TEST(SampleDomainTest, TypedViewpointIsKeptAndSetsTheDistance) {
  Formula f = MakeFormula("x+y");
  const SurfaceInputs inputs = TypedInputs(0, 0, 1, 1, {3, 4, 12});
  const DomainSample d = SampleDomain(f, inputs);
  EXPECT_EQ(ViewpointOf(d, inputs), (Point3{3, 4, 12}));
  const ViewSetup view = ComputeViewSetup(f, d, ViewpointOf(d, inputs), ClientMetrics::FromClientRect(kDefaultClient));
  // The target is (0, 0, f(0, 0)) = (0, 0, 0), so the distance is sqrt(9 + 16 + 144) = 13. The
  // next check multiplies the same 13 by the sampled height range.
  EXPECT_REAL_NEAR(static_cast<double>(view.viewDistance), 13.0, 1e-12);
  EXPECT_REAL_NEAR(static_cast<double>(view.heightScale), 13.0 * (d.zmax - d.zmin), 1e-12);
}

// For f = x on a square the highest sample is (10, 0) and the lowest (0, 0):
// the viewer stands on the low side, three diagonals away, turned by 0.3 rad;
// the two turns line up equally with a diagonal and the tie takes the
// counter-clockwise one.
TEST(SampleDomainTest, AutomaticViewpointLooksFromTheLowSide) {
  // The slope of f = x is the same everywhere, so there is no curvature to ask for more than one
  // block each way, and the viewpoint depends on the low and high samples alone.
  Formula f = MakeFormula("x");
  const SurfaceInputs inputs = AutoInputs(1, 2, 1.5, 1.5);
  const DomainSample d = SampleDomain(f, inputs);
  EXPECT_EQ(d.blocksX, 1);
  EXPECT_EQ(d.blocksY, 1);
  const Point3 viewpoint = ViewpointOf(d, inputs);
  const Real diagonal = std::sqrt(1.5L * 1.5L * 2);
  const Real dx = viewpoint.x - 1;
  const Real dy = viewpoint.y - 2;
  EXPECT_REAL_NEAR(static_cast<double>(std::hypot(dx, dy)), static_cast<double>(3 * diagonal), 1e-12);
  EXPECT_LT(dx, 0);
  // Negating both offsets gives the direction from the viewer to the target. Looking straight up
  // the slope would be angle 0, so the result is the turn itself, and its sign tells the
  // counter-clockwise choice from the other one.
  EXPECT_REAL_NEAR(static_cast<double>(std::atan2(-dy, -dx)), 0.3, 1e-12);
  // The viewer stands one diagonal above the target, whose own height is f(1, 2) = 1. With a
  // diagonal of sqrt(4.5), about 2.12, that is about 3.12.
  EXPECT_REAL_NEAR(static_cast<double>(viewpoint.z), static_cast<double>(diagonal + 1), 1e-12);
}

// For f = x^2 on a centred domain the curvature index is 2·(2.02/sx)^2, so
// blocksX = nint(4.0804/sx) and blocksY = nint(4.0804·sy/sx^2).
TEST(SampleDomainTest, BlockCountsFollowTheCurvatureWithinOneToFive) {
  // The cases cover plain rounding, both clamps and unequal sides. For sides 2 and 3, 4.0804/2 =
  // 2.04 gives 2 and 4.0804·3/4 = 3.06 gives 3; for 0.58 the quotient 7.04 is cut to 5, and for 10
  // the quotient 0.41 rounds to 0 and is raised to 1.
  struct Case {
    const char* name;
    Real sx, sy;
    int blocksX, blocksY;
  };
  const Case cases[] = {
      {"moderate", 1.5, 1.5, 3, 3},
      {"rounds to seven, kept at five", 0.58, 0.58, 5, 5},
      {"rounds to zero, raised to one", 10, 10, 1, 1},
      {"two by three", 2, 3, 2, 3},
  };
  for (const Case& c : cases) {
    Formula f = MakeFormula("x^2");
    const DomainSample d = SampleDomain(f, AutoInputs(0, 0, c.sx, c.sy));
    EXPECT_EQ(d.blocksX, c.blocksX) << c.name;
    EXPECT_EQ(d.blocksY, c.blocksY) << c.name;
  }
}

// Keeps the formula beside everything computed from it, because the tests go on evaluating heights
// after the set-up and need the same surface that was sampled.
struct View {
  Formula formula;
  DomainSample sample;
  ViewSetup view;
  ClientMetrics metrics;
};

// The order of the steps matters: the viewpoint is derived from the finished sample, and the view
// needs sample, viewpoint and metrics. The result is returned even when the view was refused, so
// callers must look at proportionOk themselves.
View MakeView(std::string_view text, const SurfaceInputs& inputs, ClientRect client = kDefaultClient) {
  View v{MakeFormula(text), {}, {}, ClientMetrics::FromClientRect(client)};
  v.sample = SampleDomain(v.formula, inputs);
  v.view = ComputeViewSetup(v.formula, v.sample, ViewpointOf(v.sample, inputs), v.metrics);
  return v;
}

TEST(ViewSetupTest, LineOfSightThroughTheTargetProjectsToOnePixel) {
  View v = MakeView("x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5, 1.5));
  ASSERT_TRUE(v.view.proportionOk);
  const Point3 viewer = v.view.viewpoint;
  const Point3 target = {0, 0, v.formula.EvalSurface(0, 0)};
  // Before the offsets are taken off, the target sits at the screen origin, so its pixel is just
  // the negated offsets, rounded half to even as the projection does.
  const auto expectedX = static_cast<std::int16_t>(RoundHalfEven(-v.view.offU));
  const auto expectedY = static_cast<std::int16_t>(RoundHalfEven(-v.view.offV));
  int lastDepth = std::numeric_limits<int>::min();
  // Lambda runs along the ray from the viewer: 1 is the target, 0.25 lies in front of it and 8 far
  // beyond it. All must share one pixel, and only the depth may tell them apart.
  for (const Real lambda : {0.25L, 1.0L, 2.0L, 8.0L}) {
    const Point3 p{viewer.x + lambda * (target.x - viewer.x), viewer.y + lambda * (target.y - viewer.y),
                   viewer.z + lambda * (target.z - viewer.z)};
    const auto s = v.view.ProjectPoint(p);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->x, expectedX) << static_cast<double>(lambda);
    EXPECT_EQ(s->y, expectedY) << static_cast<double>(lambda);
    EXPECT_GT(s->depth, lastDepth) << "depth grows with the distance";
    lastDepth = s->depth;
  }
}

// The 49 set-up samples fill the frame's width (or its height) and their
// depths span 2·W1..3·W1; a narrow peak on one of them, a sixth of the way
// in from two sides, stays inside the frame.
TEST(ViewSetupTest, SetUpSamplesFitTheFrameAndTheDepthBand) {
  for (const char* text : {"x*y*(x*y+0.7)", "exp(-100*((x+0.5)^2+(y+0.5)^2))"}) {
    // The default area is joined by a wide and a tall one, so that both the width and the height
    // get to limit the scale.
    for (const ClientRect client : {kDefaultClient, ClientRect{0, 0, 1920, 1080}, ClientRect{0, 0, 200, 900}}) {
      SCOPED_TRACE(text);
      View v = MakeView(text, AutoInputs(0, 0, 1.5, 1.5), client);
      ASSERT_TRUE(v.view.proportionOk);
      const ClientMetrics& m = v.metrics;
      // The starting bounds lie far outside the 16-bit range of screen coordinates, so the first
      // sample replaces all of them.
      int minX = 1 << 20, maxX = -(1 << 20), minY = minX, maxY = maxX, minD = minX, maxD = maxX;
      for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) {
          // The 7 by 7 grid repeats the positions of the set-up samples, both borders included.
          // Here the step is 1.5/6 = 0.25 from -0.75, so i = 1 gives -0.5 and the peak of the
          // second formula falls exactly on a sample.
          const Real x = v.sample.xmin + i * v.sample.sideX / 6;
          const Real y = v.sample.ymin + j * v.sample.sideY / 6;
          const ScreenPoint s = *v.view.ProjectPoint({x, y, v.formula.EvalSurface(x, y)});
          minX = std::min<int>(minX, s.x), maxX = std::max<int>(maxX, s.x);
          minY = std::min<int>(minY, s.y), maxY = std::max<int>(maxY, s.y);
          minD = std::min<int>(minD, s.depth), maxD = std::max<int>(maxD, s.depth);
        }
      }
      // One pixel of slack on each side allows for rounding to whole pixels.
      EXPECT_GE(minX, m.frameLeft - 1);
      EXPECT_LE(maxX, m.frameRight + 1);
      EXPECT_LE(maxY - minY, m.frameBottom - m.frameTop + 1);
      // Fitting alone would also be met by a tiny figure, so the image must fill the frame's width
      // to within two pixels or reach at least half of its height.
      EXPECT_TRUE(maxX - minX >= m.frameWidth() - 2 || maxY - minY >= (m.frameBottom - m.frameTop) / 2)
          << "the figure is scaled to the frame";
      // The depth ends are exact, without slack: the nearest sample lands on 2·W1 and the farthest
      // on 3·W1, for the default client 1278 and 1917.
      EXPECT_EQ(minD, 2 * m.clientW);
      EXPECT_EQ(maxD, 3 * m.clientW);
      EXPECT_GE(minY, m.frameTop - 1);
    }
  }
}

// The floor lies a tenth of the figure's height below the lowest point under
// the target, and the floor corners lie below the surface corners.
TEST(ViewSetupTest, FloorLiesATenthOfTheFigureBelow) {
  View v = MakeView("x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5, 1.5));
  ASSERT_TRUE(v.view.proportionOk);
  int minY = 1 << 20, maxY = -(1 << 20);
  for (int i = 0; i <= 6; ++i) {
    for (int j = 0; j <= 6; ++j) {
      const Real x = v.sample.xmin + i * v.sample.sideX / 6;
      const Real y = v.sample.ymin + j * v.sample.sideY / 6;
      const int row = v.view.ProjectPoint({x, y, v.formula.EvalSurface(x, y)})->y;
      minY = std::min(minY, row), maxY = std::max(maxY, row);
    }
  }
  const ScreenPoint low = *v.view.ProjectPoint({0, 0, v.sample.zmin});
  const ScreenPoint floor = *v.view.ProjectPoint({0, 0, v.view.zFloor});
  // Both points lie under the target, so the row difference measures the drop alone. The 1.5 rows
  // of tolerance absorb the rounding of the two pixels and of the measured height.
  EXPECT_REAL_NEAR(floor.y - low.y, 0.1 * (maxY - minY), 1.5);
  EXPECT_LT(v.view.zFloor, v.sample.zmin);

  const CornerPoints corners = ComputeCornerPoints(v.formula, v.sample, v.view);
  // The corners go round the rectangle rather than row by row: (min, min), (max, min), (max, max),
  // (min, max). Corner k of the floor and corner k of the surface share x and y, which the
  // comparisons rely on.
  const Real xs[4] = {v.sample.xmin, v.sample.xmin + 1.5L, v.sample.xmin + 1.5L, v.sample.xmin};
  const Real ys[4] = {v.sample.ymin, v.sample.ymin, v.sample.ymin + 1.5L, v.sample.ymin + 1.5L};
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(corners.floorCorners[k] && corners.surfaceCorners[k]);
    EXPECT_EQ(*corners.floorCorners[k], *v.view.ProjectRealPoint({xs[k], ys[k], v.view.zFloor})) << k;
    EXPECT_EQ(*corners.surfaceCorners[k], *v.view.ProjectRealPoint({xs[k], ys[k], v.formula.EvalSurface(xs[k], ys[k])}))
        << k;
    // Rows grow downwards, so a larger y means lower on the screen.
    EXPECT_GT(corners.floorCorners[k]->y, corners.surfaceCorners[k]->y) << k;
  }
}

// Each case breaks a different precondition. On the target there is no line of sight, and straight
// above it no horizontal direction to set the screen upright. From (0.5, 0, 0) the viewer's plane
// is x = 0.5, which the sample at -0.75 + 5·0.25 hits exactly, leaving no distance to divide by.
// The set-up has to answer with proportionOk false for all of them.
TEST(ViewSetupTest, FiguresThatCannotBeShownAreRefused) {
  struct Case {
    const char* name;
    const char* formula;
    SurfaceInputs inputs;
    ClientRect client;
  };
  const Case cases[] = {
      {"far taller than wide", "1000*x", AutoInputs(0, 0, 1, 1), kDefaultClient},
      {"viewpoint on the target", "0", TypedInputs(0, 0, 1, 1, {0, 0, 0}), kDefaultClient},
      {"viewpoint straight above the target", "x*y", TypedInputs(0, 0, 1, 1, {0, 0, 5}), kDefaultClient},
      {"set-up sample in the viewer's plane", "0", TypedInputs(0, 0, 1.5, 1.5, {0.5L, 0, 0}), kDefaultClient},
      {"viewpoint not finite", "0", TypedInputs(0, 0, 1, 1, {std::numeric_limits<Real>::infinity(), 0, 1}),
       kDefaultClient},
      {"no room under the caption", "x*y", AutoInputs(0, 0, 1, 1), ClientRect{0, 0, 640, 15}},
      {"no width", "x*y", AutoInputs(0, 0, 1, 1), ClientRect{0, 0, 1, 452}},
  };
  for (const Case& c : cases) {
    View v = MakeView(c.formula, c.inputs, c.client);
    EXPECT_FALSE(v.view.proportionOk) << c.name;
  }
}

// A view that looks up at a peak from beside its foot has much of the
// rectangle behind the viewer, which the projection would mirror.
TEST(ViewSetupTest, AFigurePartlyBehindTheViewerIsRefusedAsSuch) {
  // A point p is behind the viewer when (p - eye)·(eye - target) is positive. The peak's target is
  // (0, 0, 50): from (4, 3, 40) the corner (-1, -1, 0.5) gives (-5, -4, -39.5)·(4, 3, -10) = 363,
  // so it is behind, while from height 80 the last factor is (4, 3, 30) and the product is
  // negative.
  struct Case {
    const char* name;
    const char* formula;
    SurfaceInputs inputs;
    bool behind;
  };
  const Case cases[] = {
      {"peak seen from beside its foot", "1/(0.02+x^2+y^2)", TypedInputs(0, 0, 2, 2, {4, 3, 15}), true},
      {"peak seen from below its top", "1/(0.02+x^2+y^2)", TypedInputs(0, 0, 2, 2, {4, 3, 40}), true},
      {"peak seen from above", "1/(0.02+x^2+y^2)", TypedInputs(0, 0, 2, 2, {4, 3, 80}), false},
      {"wall rising over the viewer", "40*x", TypedInputs(0, 0, 1, 1, {-3, 0, 1}), true},
      {"default surface", "x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5, 1.5), false},
      {"saddle", "x^2-y^2", TypedInputs(0, 0, 1, 2, {4, 3, 3}), false},
      {"plane seen from below", "0.1*x", TypedInputs(0, 0, 1, 1, {3, 1, -1}), false},
  };
  for (const Case& c : cases) {
    View v = MakeView(c.formula, c.inputs);
    EXPECT_EQ(FigureBehindViewer(v.formula, v.sample, v.view.viewpoint), c.behind) << c.name;
    // For a figure behind the viewer only the refusal is checked in the loop, because behindViewer
    // also depends on whether the figure would otherwise fit.
    if (c.behind) {
      EXPECT_FALSE(v.view.proportionOk) << c.name;
    } else {
      EXPECT_TRUE(v.view.proportionOk) << c.name;
      EXPECT_FALSE(v.view.behindViewer) << c.name;
    }
  }
  // Told as such where the figure would fit; a figure too tall is told as too tall.
  EXPECT_TRUE(MakeView("1/(0.02+x^2+y^2)", TypedInputs(0, 0, 2, 2, {4, 3, 15})).view.behindViewer);
  EXPECT_FALSE(MakeView("1000*x", AutoInputs(0, 0, 1, 1)).view.behindViewer);
}

TEST(ViewSetupTest, APointOnOrBehindTheViewersPlaneHasNoImage) {
  View v = MakeView("x*y", AutoInputs(0, 0, 1.5, 1.5));
  ASSERT_TRUE(v.view.proportionOk);
  const Point3& n = v.view.n;  // from the target towards the viewer
  const Point3 eye = v.view.viewpoint;
  // n points from the target to the viewer, so negative s goes from the eye towards the target and
  // positive s away from it.
  const auto along = [&](Real s) { return Point3{eye.x + s * n.x, eye.y + s * n.y, eye.z + s * n.z}; };
  EXPECT_TRUE(v.view.ProjectPoint(along(-1)));
  EXPECT_TRUE(v.view.ProjectRealPoint(along(-1)));
  // On the viewer, just in front of it, behind it, and beside it in its plane.
  for (const Point3& p : {along(0), along(1e-12L), along(1), Point3{eye.x - n.y, eye.y + n.x, eye.z}}) {
    EXPECT_FALSE(v.view.ProjectPoint(p));
    EXPECT_FALSE(v.view.ProjectRealPoint(p));
  }
}

// The pixel of a point is its real projection rounded; the real one keeps the
// fraction of a pixel that the rounding drops.
TEST(ViewSetupTest, ThePixelIsTheRealProjectionRounded) {
  View v = MakeView("x*y", AutoInputs(0, 0, 1.5, 1.5));
  ASSERT_TRUE(v.view.proportionOk);
  // Without this flag the test would also pass if the real projection were already rounded, since
  // both sides would then agree at every point.
  bool someFraction = false;
  for (int i = 0; i <= 20; ++i) {
    for (int j = 0; j <= 20; ++j) {
      const Real x = -0.75L + 1.5L * i / 20;
      const Real y = -0.75L + 1.5L * j / 20;
      const Point3 p{x, y, x * y};
      const std::optional<RealScreenPoint> real = v.view.ProjectRealPoint(p);
      ASSERT_TRUE(real);
      EXPECT_EQ(*v.view.ProjectPoint(p), RoundToScreenPoint(*real));
      someFraction = someFraction || !IsWhole(real->x) || !IsWhole(real->y);
    }
  }
  EXPECT_TRUE(someFraction);
}

TEST(ViewSetupTest, AcceptsOrdinaryFigures) {
  // Guards against refusing too much: a very small, the default and a very large client, each with
  // an automatic and a typed viewpoint.
  for (const ClientRect client : {ClientRect{0, 0, 64, 48}, kDefaultClient, ClientRect{0, 0, 3840, 2160}}) {
    EXPECT_TRUE(MakeView("x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5, 1.5), client).view.proportionOk);
    EXPECT_TRUE(MakeView("x^2-y^2", TypedInputs(0, 0, 1, 2, {4, 3, 3}), client).view.proportionOk);
  }
}

// Points far off the screen saturate at the 16-bit bounds instead of wrapping
// round to the other side; a point without a finite image has none.
TEST(ViewSetupTest, ProjectionSaturatesAndRefusesNonFinitePoints) {
  View v = MakeView("x*y", AutoInputs(0, 0, 1.5, 1.5));
  ASSERT_TRUE(v.view.proportionOk);
  // This direction is horizontal and perpendicular to n, so moving along it, however far, keeps
  // the target's distance from the viewer's plane. Only the screen x runs off, and the points
  // still have an image.
  const Point3 right{-v.view.n.y, v.view.n.x, 0};  // the screen's x direction
  const Point3 target = v.sample.target;
  constexpr Real kFar = 1e6;
  const auto farRight = v.view.ProjectPoint({target.x + kFar * right.x, target.y + kFar * right.y, target.z});
  const auto farLeft = v.view.ProjectPoint({target.x - kFar * right.x, target.y - kFar * right.y, target.z});
  // Just in front of the viewer's plane and a little down the screen.
  const Point3& n = v.view.n;
  // This is n.z·n - (0, 0, 1), straight down with its part along n removed. Adding it leaves the
  // point 1e-12 in front of the viewer's plane, and dividing by so small a distance throws the row
  // past 32767.
  const Point3 down{n.x * n.z, n.y * n.z, n.z * n.z - 1};
  const Point3 eye = v.view.viewpoint;
  constexpr Real kGrazing = 1e-12L;
  const auto farDown = v.view.ProjectPoint(
      {eye.x - kGrazing * n.x + down.x, eye.y - kGrazing * n.y + down.y, eye.z - kGrazing * n.z + down.z});
  ASSERT_TRUE(farRight && farLeft && farDown);
  EXPECT_EQ(farRight->x, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(farLeft->x, std::numeric_limits<std::int16_t>::min());
  EXPECT_EQ(farDown->y, std::numeric_limits<std::int16_t>::max());
  EXPECT_FALSE(v.view.ProjectPoint({0, 0, std::numeric_limits<Real>::quiet_NaN()}).has_value());
}

}  // namespace
}  // namespace tremolas
