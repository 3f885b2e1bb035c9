/*
 * Checks that magnifying and panning a picture only rescales and shifts it on the screen. The
 * expected positions come from one formula, MagnifiedPoint, written apart from the view setup and
 * the pan limits it is compared with. One test projects points through a fitted and a magnified
 * ViewSetup. The next ones feed the results of MagnifiedAbout and Panned back into the formula to
 * see which point lands where, and where the limits stop it. The last draws a whole outline at a
 * high factor and checks the recorded line ends against the window.
 */
#include "surface/magnification.h"

#include <gtest/gtest.h>

#include "surface/domain_sample.h"
#include "surface/graph_surface.h"
#include "surface/surface_drawing.h"
#include "surface/surface_picture.h"
#include "surface/view_setup.h"
#include "tests/real_near.h"
#include "tests/surface/recording_canvas.h"
#include "tests/surface/surface_fixture.h"

namespace tremolas {
namespace {

using testing::AutoInputs;
using testing::kDefaultClient;
using testing::MakeFormula;

const ClientMetrics kMetrics = ClientMetrics::FromClientRect(kDefaultClient);

// Where the magnification draws a point the fitted picture draws at (x, y).
struct Shown {
  Real x;
  Real y;
};
// The pan is added after scaling, so it is in pixels of the magnified picture. With {8, -300,
// 120}, a point 10 pixels right of the centre lands at 8 * 10 - 300 = -220 from it.
Shown MagnifiedPoint(const Magnification& m, Real x, Real y) {
  const FittedCentre c = FittedCentre::Of(kMetrics);
  return {c.x + m.factor * (x - c.x) + m.panX, c.y + m.factor * (y - c.y) + m.panY};
}

TEST(MagnifiedView, EveryPointIsDrawnWhereTheFittedPictureMagnifiedAndMovedHasIt) {
  Formula formula = MakeFormula("x*y*(x*y+0.7)");
  const SurfaceInputs inputs = AutoInputs(0, 0, 1.5L, 1.5L);
  const DomainSample sample = SampleDomain(formula, inputs);
  const Point3 viewpoint = ViewpointOf(sample, inputs);
  const ViewSetup fitted = ComputeViewSetup(formula, sample, viewpoint, kMetrics);
  ASSERT_TRUE(fitted.proportionOk);
  // These go straight to ComputeViewSetup, without passing through Panned or MagnifiedAbout.
  const Magnification cases[] = {{1, 0, 0}, {1.25L, 0, 0}, {8, -300, 120}, {64, 2500, -4000}, {2, 0.5L, 0.25L}};
  for (const Magnification& m : cases) {
    const ViewSetup view = ComputeViewSetup(formula, sample, viewpoint, kMetrics, m);
    ASSERT_TRUE(view.proportionOk);
    // The points need not lie on the surface, since only their projection is compared.
    for (const Point3 p : {Point3{0.7L, -0.7L, 0.3L}, Point3{-0.75L, 0.75L, 0}, Point3{0.1L, 0.2L, -0.5L}}) {
      const RealScreenPoint before = *fitted.ProjectRealPoint(p);
      const RealScreenPoint after = *view.ProjectRealPoint(p);
      const Shown expected = MagnifiedPoint(m, before.x, before.y);
      EXPECT_REAL_NEAR(after.x, expected.x, 1e-9L) << m.factor;
      EXPECT_REAL_NEAR(after.y, expected.y, 1e-9L) << m.factor;
      // Compared exactly, unlike the positions: the magnification must not enter the depth
      // arithmetic at all.
      EXPECT_EQ(after.depth, before.depth) << "the depths do not depend on the magnification";
    }
  }
  // A default Magnification must give bit for bit the view computed with no magnification
  // argument.
  const ViewSetup unmagnified = ComputeViewSetup(formula, sample, viewpoint, kMetrics, Magnification{});
  EXPECT_EQ(unmagnified.offU, fitted.offU);
  EXPECT_EQ(unmagnified.offV, fitted.offV);
  EXPECT_EQ(unmagnified.e1, fitted.e1);
}

TEST(MagnifiedAbout, ThePointUnderThePointerStaysAndTheFactorStaysWithinItsLimits) {
  struct Case {
    Magnification from;
    Real by;
    Real x;
    Real y;
    Real factor;  // expected
    bool stopped;
  };
  // The factor is from.factor * by, held between 1 and 64: 4 * 1.25 = 5 passes, 60 * 1.25 = 75
  // stops at 64 and 1.1 * 0.8 = 0.88 stops at 1. The point under the pointer must stay put in the
  // stopped cases too, so the pan has to follow the limited factor, not the requested one.
  const Case cases[] = {
      {{}, 1.25L, 100, 80, 1.25L, false},          {{4, 30, -20}, 1.25L, 500, 400, 5, false},
      {{4, 30, -20}, 0.8L, 200, 100, 3.2L, false}, {{60, 0, 0}, 1.25L, 310, 200, 64, true},
      {{64, 0, 0}, 2, 310, 200, 64, true},         {{1.1L, 0, 0}, 0.8L, 310, 200, 1, true},
  };
  for (const Case& c : cases) {
    const LimitedMagnification to = MagnifiedAbout(c.from, c.by, c.x, c.y, kMetrics);
    EXPECT_REAL_NEAR(to.magnification.factor, c.factor, 1e-15L);
    EXPECT_EQ(to.stoppedAtLimit, c.stopped) << c.by;
    // The fitted picture's point under the pointer before the move is there after it.
    const FittedCentre centre = FittedCentre::Of(kMetrics);
    // MagnifiedPoint solved for x: take off the old pan, then divide by the old factor.
    const Real fittedX = centre.x + (c.x - centre.x - c.from.panX) / c.from.factor;
    const Real fittedY = centre.y + (c.y - centre.y - c.from.panY) / c.from.factor;
    const Shown shown = MagnifiedPoint(to.magnification, fittedX, fittedY);
    EXPECT_REAL_NEAR(shown.x, c.x, 1e-12L);
    EXPECT_REAL_NEAR(shown.y, c.y, 1e-12L);
  }
}

TEST(Panned, ThePictureMovesWithThePointerUntilItsFrameWouldLeaveTheCentre) {
  const LimitedMagnification moved = Panned({8, 0, 0}, 40, -25, kMetrics);
  EXPECT_EQ(moved.magnification, (Magnification{8, 40, -25}));
  EXPECT_FALSE(moved.stoppedAtLimit);

  // Far to the right: the frame's left edge comes to the centre and stops there.
  const FittedCentre c = FittedCentre::Of(kMetrics);
  const LimitedMagnification held = Panned({8, 0, 0}, 1e6L, 0, kMetrics);
  EXPECT_TRUE(held.stoppedAtLimit);
  // The edge sits at the centre when panX = 8 * (c.x - frameLeft), so the limit on the pan grows
  // with the factor.
  const Shown leftEdge = MagnifiedPoint(held.magnification, kMetrics.frameLeft, c.y);
  EXPECT_REAL_NEAR(leftEdge.x, c.x, 1e-12L);
  const LimitedMagnification up = Panned({2, 0, 0}, 0, -1e6L, kMetrics);
  EXPECT_REAL_NEAR(MagnifiedPoint(up.magnification, c.x, kMetrics.frameBottom).y, c.y, 1e-12L);

  // Reduced about a point far off the centre, the pan is held to the frame as well.
  const LimitedMagnification reduced = MagnifiedAbout({64, 0, 0}, 1 / 64.0L, 0, 0, kMetrics);
  EXPECT_EQ(reduced.magnification.factor, 1);
  // Holding the point at 0 in place would alone take a pan of -63/64 * c.x; at factor 1 the frame
  // allows no more than c.x - frameLeft either way.
  EXPECT_LE(std::fabs(reduced.magnification.panX), c.x - kMetrics.frameLeft + 1e-12L);
}

TEST(Panned, AWindowTooLowForItsCaptionHoldsThePanBetweenItsFramesCrossedEnds) {
  const ClientMetrics tiny = ClientMetrics::FromClientRect({0, 0, 200, 10});
  ASSERT_LT(tiny.frameBottom, tiny.frameTop);
  const FittedCentre c = FittedCentre::Of(tiny);
  // The pans that bring the frame's bottom and top to the centre at factor 4. With frameBottom
  // above frameTop, a is the larger of the two, hence the min and max below.
  const Real a = 4 * (c.y - tiny.frameBottom);
  const Real b = 4 * (c.y - tiny.frameTop);
  for (const Real dy : {-1e6L, 0.0L, 1e6L}) {
    const Real panY = Panned({4, 0, 0}, 0, dy, tiny).magnification.panY;
    EXPECT_GE(panY, std::min(a, b));
    EXPECT_LE(panY, std::max(a, b));
  }
}

TEST(MagnifiedView, NoLineReachesTheDrawingBeyondAPixelOffTheWindow) {
  Formula formula = MakeFormula("x*y*(x*y+0.7)");
  const SurfaceInputs inputs = AutoInputs(0, 0, 1.5L, 1.5L);
  SurfacePicture picture;
  picture.sample = SampleDomain(formula, inputs);
  const Point3 viewpoint = ViewpointOf(picture.sample, inputs);
  // 64 times about a corner of the domain, which the border runs through.
  const ViewSetup fitted = ComputeViewSetup(formula, picture.sample, viewpoint, kMetrics);
  // The height is evaluated so that the point lies on the surface: 0.5625 * (0.5625 + 0.7) =
  // 0.71015625.
  const RealScreenPoint corner = *fitted.ProjectRealPoint({-0.75L, -0.75L, formula.EvalSurface(-0.75L, -0.75L)});
  const Magnification m = MagnifiedAbout({}, 64, corner.x, corner.y, kMetrics).magnification;
  picture.view = ComputeViewSetup(formula, picture.sample, viewpoint, kMetrics, m);
  OutlineHeights heights;
  // Needs the sample and the magnified view already in the picture; the drawing below uses the
  // contour and map.
  ASSERT_TRUE(ComputeOutline(formula, kMetrics, picture, testing::TestWorkers(), heights));
  for (const SurfaceMode mode : {SurfaceMode::kOpaque, SurfaceMode::kTransparent}) {
    testing::RecordingCanvas canvas;
    GraphSurface graph(formula, picture.sample);
    VisibleSegmentDrawer drawer(graph, picture.view, picture.map, canvas);
    DrawSurface(picture.contour, drawer, mode);
    // Without this, a picture with no lines would pass the bounds check unnoticed.
    ASSERT_FALSE(canvas.pictureLines.empty());
    for (const testing::RecordedPictureLine& line : canvas.pictureLines) {
      for (const PicturePoint& p : {line.from, line.to}) {
        const Real x = PicturePoint::InPixels(p.x);
        const Real y = PicturePoint::InPixels(p.y);
        // One pixel of overhang plus 0.01 for rounding is allowed at the left, right and top; at
        // the bottom only the 0.01.
        ASSERT_GE(x, -1.01L);
        ASSERT_LE(x, kMetrics.clientW + 1.01L);
        ASSERT_GE(y, -1.01L);
        ASSERT_LE(y, kMetrics.clientH + 0.01L);
      }
    }
  }
}

}  // namespace
}  // namespace tremolas
