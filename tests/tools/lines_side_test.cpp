#include "surface/lines_side.h"

#include <gtest/gtest.h>

#include "surface/visible_segment.h"
#include "tool_fixture.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;

// What the straight line from the viewer to the surface point p meets: the
// surface first, clearly before p (the last crossing at most 95% of the way),
// only near p (a grazing line, which a pixel cannot decide), or p itself.
enum class Ray : std::uint8_t { kHidden, kGrazing, kSeen };

Ray CastRay(Formula& formula, const ViewSetup& view, const DomainSample& sample, const Point3& p) {
  constexpr int kSteps = 4000;
  const Point3 v = view.viewpoint;
  int sign = 0;
  Real lastCrossing = -1;
  for (int i = 0; i < kSteps; ++i) {
    const Real t = static_cast<Real>(i) / kSteps;
    const Point3 q = v + (p - v) * t;
    if (q.x < sample.xmin || q.x > sample.xmin + sample.sideX || q.y < sample.ymin || q.y > sample.ymin + sample.sideY)
      continue;
    const int s = q.z > formula.EvalSurface(q.x, q.y) ? 1 : -1;
    if (sign != 0 && s != sign) lastCrossing = t;
    sign = s;
  }
  if (lastCrossing < 0) return Ray::kSeen;
  return lastCrossing <= 0.95L ? Ray::kHidden : Ray::kGrazing;
}

// How the drawer's test on `side` answers over a grid of surface points.
struct Answers {
  int seenDrawn = 0;
  int seenHidden = 0;
  int hiddenDrawn = 0;
  int hiddenHidden = 0;
};

Answers AnswersOf(ComputedSurface& surface, LinesSide side) {
  PixelCanvas canvas({640, 452});
  VisibleSegmentDrawer drawer(surface.graph(), surface.picture.view, surface.picture.map, canvas);
  const DomainSample& sample = surface.picture.sample;
  Answers a;
  constexpr int kGrid = 40;
  for (int i = 1; i < kGrid; ++i) {
    for (int j = 1; j < kGrid; ++j) {
      const Real x = sample.xmin + sample.sideX * i / kGrid;
      const Real y = sample.ymin + sample.sideY * j / kGrid;
      const SurfacePoint p = surface.graph().Lift({x, y});
      const Ray ray = CastRay(surface.formula, surface.picture.view, sample, p.p);
      const bool drawn = drawer.Joint(p, side, SurfaceMode::kOpaque).visible;
      if (ray == Ray::kSeen) ++(drawn ? a.seenDrawn : a.seenHidden);
      if (ray == Ray::kHidden) ++(drawn ? a.hiddenDrawn : a.hiddenHidden);
    }
  }
  return a;
}

// Each face alone leaves out a good part of what is seen (the saddle from
// its automatic viewpoint shows its right lobe from below); both faces
// together draw nearly every point the ray reaches first, and nearly none
// behind a nearer sheet.
TEST(LinesSide, BothSidesDrawWhatTheViewerSees) {
  struct Case {
    const char* formula;
    Real side;
  };
  for (const Case c : {Case{"x^2-y^2", 1.5L}, Case{"x*y*(x*y+0.7)", 1.5L}, Case{"sin(3*x)*cos(2*y)", 2}}) {
    SCOPED_TRACE(c.formula);
    ComputedSurface surface(c.formula, c.side);
    const Answers both = AnswersOf(surface, LinesSide::kBothSides);
    const int seen = both.seenDrawn + both.seenHidden;
    const int hidden = both.hiddenDrawn + both.hiddenHidden;
    ASSERT_GT(hidden, 100) << "the example hides part of itself";
    EXPECT_LE(both.seenHidden * 100, seen) << both.seenHidden << " of " << seen << " seen points left out";
    EXPECT_LE(both.hiddenDrawn * 50, hidden) << both.hiddenDrawn << " of " << hidden << " hidden points drawn";
    for (const LinesSide one : {LinesSide::kAbove, LinesSide::kBelow}) {
      const Answers a = AnswersOf(surface, one);
      EXPECT_GT(a.seenHidden * 5, seen) << "one face alone leaves out a fifth of what is seen";
      EXPECT_LE(a.hiddenDrawn, both.hiddenDrawn);
    }
  }
}

}  // namespace
}  // namespace tremolas
