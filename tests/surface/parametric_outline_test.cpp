#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "parametric_test_surfaces.h"
#include "recording_canvas.h"
#include "surface/contour_refinement.h"
#include "surface/domain_sample.h"
#include "surface/outline_heights.h"
#include "surface/parametric_definition.h"
#include "surface/parametric_picture.h"
#include "surface/surface_drawing.h"
#include "surface/surface_picture.h"
#include "surface/visible_segment.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::AnalyticSurface;
using testing::RecordingCanvas;
using testing::TestGallery;
using testing::TestSurface;
using testing::TestWorkers;

TestSurface Named(const std::string& name) {
  for (const TestSurface& s : TestGallery()) {
    if (s.name == name) return s;
  }
  ADD_FAILURE() << name;
  return TestGallery().front();
}

struct Computed {
  AnalyticSurface surface;
  ParametricPicture picture;
  ParametricOutcome outcome;
};

std::unique_ptr<Computed> Compute(const TestSurface& s, const std::optional<Point3>& viewpoint,
                                  ClientRect client = {0, 0, 640, 452}) {
  auto c = std::unique_ptr<Computed>(new Computed{AnalyticSurface(s.map, s.domain), {}, ParametricOutcome::kRefused});
  c->outcome = ComputeParametricPicture(c->surface, viewpoint, ClientMetrics::FromClientRect(client), {}, c->picture,
                                        TestWorkers());
  return c;
}

// The distance from p to the polyline.
Real DistanceToPolyline(const RealScreenPoint& p, const std::vector<RealScreenPoint>& line) {
  Real best = 1e30L;
  for (std::size_t k = 1; k < line.size(); ++k) best = std::min(best, ScreenDistanceToChord(p, line[k - 1], line[k]));
  return best;
}

// The sphere's apparent contour from V is the circle p·V = 1 of the unit
// sphere; its image is sampled densely and every drawn point, ends and
// middles of the chords, must lie within 0.05 px of it, and it of them.
TEST(ParametricOutlineTest, TheSpheresContourIsItsClosedFormCircleWithinATwentiethOfAPixel) {
  for (const Point3 v : {Point3{4, 3, 2}, Point3{-2, 1, -5}, Point3{0.5L, -3, 0.2L}}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<double>{double(v.x), double(v.y), double(v.z)}));
    const auto c = Compute(Named("esfera"), v, {0, 0, 1920, 1080});
    ASSERT_EQ(c->outcome, ParametricOutcome::kReady);
    const Real d = std::sqrt(Dot(v, v));
    const Point3 n = v / d;
    const Point3 centre = n / d;
    const Real radius = std::sqrt(1 - 1 / (d * d));
    // Two unit vectors at right angles to n.
    const Point3 a = std::fabs(n.z) < 0.9L ? Point3{-n.y, n.x, 0} / std::hypot(n.x, n.y)
                                           : Point3{0, -n.z, n.y} / std::hypot(n.y, n.z);
    const Point3 b{n.y * a.z - n.z * a.y, n.z * a.x - n.x * a.z, n.x * a.y - n.y * a.x};
    std::vector<RealScreenPoint> truth;
    for (int k = 0; k <= 4000; ++k) {
      const Real t = 2 * testing::kPi * k / 4000;
      truth.push_back(*c->picture.view.ProjectRealPoint(centre + radius * (std::cos(t) * a + std::sin(t) * b)));
    }
    const ContourList& list = c->picture.contour;
    EXPECT_EQ(list.borderSegmentCount(), 0U) << "a seam and two poles: no border";
    ASSERT_GT(list.contourSegmentCount(), 100U);
    Real worst = 0;
    std::vector<RealScreenPoint> drawn;
    for (const ContourNode& node : list.nodes()) {
      for (const RealScreenPoint& p : {node.p1, (node.p1 + node.p2) / 2, node.p2}) {
        worst = std::max(worst, DistanceToPolyline(p, truth));
      }
    }
    EXPECT_LT(worst, 0.05L);
    Real uncovered = 0;
    for (std::size_t k = 0; k < truth.size(); k += 4) {
      Real best = 1e30L;
      for (const ContourNode& node : list.nodes())
        best = std::min(best, ScreenDistanceToChord(truth[k], node.p1, node.p2));
      uncovered = std::max(uncovered, best);
    }
    EXPECT_LT(uncovered, 0.05L) << "the whole circle is drawn";
  }
}

// The ends of contour pieces that meet no other contour piece's end.
std::size_t OpenEnds(const std::vector<ContourNode>& nodes) {
  std::size_t open = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].border) continue;
    for (const RealScreenPoint& end : {nodes[i].p1, nodes[i].p2}) {
      const auto meets = [&](std::size_t j) {
        return j != i && !nodes[j].border &&
               (TaxicabDistance(end, nodes[j].p1) <= 0.01L || TaxicabDistance(end, nodes[j].p2) <= 0.01L);
      };
      bool met = false;
      for (std::size_t j = 0; j < nodes.size() && !met; ++j) met = meets(j);
      if (!met) ++open;
    }
  }
  return open;
}

// Pieces drawn twice, either way round. At a cusp of the image the curve
// turns back on itself: its last chord before the tip and its first after
// it may lie within a hundredth of a pixel, and are not counted.
std::size_t DoubledPieces(const std::vector<ContourNode>& nodes) {
  std::size_t doubled = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      const ContourNode& a = nodes[i];
      const ContourNode& b = nodes[j];
      const bool same = TaxicabDistance(a.p1, b.p1) + TaxicabDistance(a.p2, b.p2) < 0.01L ||
                        TaxicabDistance(a.p1, b.p2) + TaxicabDistance(a.p2, b.p1) < 0.01L;
      const bool cuspTip = j == i + 1 && TaxicabDistance(a.p1, a.p2) < 0.2L;
      if (same && !cuspTip) ++doubled;
    }
  }
  return doubled;
}

// The closed contours of the torus and the sphere go across their seams
// without a gap, and no piece is drawn twice; only the catenoid, of the
// three, has a border, where its contour ends.
TEST(ParametricOutlineTest, ClosedSurfacesContoursCloseAcrossTheSeamsAndNoPieceIsDoubled) {
  for (const char* name : {"toro", "esfera", "catenoide"}) {
    for (const Point3 v : {Point3{9, 4, 5}, Point3{-3, 8, 2}, Point3{1, -2, 9}}) {
      SCOPED_TRACE(name);
      const auto c = Compute(Named(name), v);
      ASSERT_EQ(c->outcome, ParametricOutcome::kReady);
      const bool catenoid = std::string(name) == "catenoide";
      if (!catenoid) {
        EXPECT_EQ(OpenEnds(c->picture.contour.nodes()), 0U);
      }
      EXPECT_EQ(DoubledPieces(c->picture.contour.nodes()), 0U);
      EXPECT_EQ(c->picture.contour.borderSegmentCount() > 0, catenoid);
    }
  }
}

// The farthest any end or middle of a's pieces lies from b's pieces.
Real FarthestFrom(const std::vector<ContourNode>& a, const std::vector<ContourNode>& b) {
  Real worst = 0;
  for (const ContourNode& node : a) {
    for (const RealScreenPoint& p : {node.p1, (node.p1 + node.p2) / 2, node.p2}) {
      Real best = 1e30L;
      for (const ContourNode& other : b) best = std::min(best, ScreenDistanceToChord(p, other.p1, other.p2));
      worst = std::max(worst, best);
    }
  }
  return worst;
}

// A graph typed as the map (u, v, f(u, v)) is seen from the graph's own
// automatic viewpoint, fitted alike, and its outline, contour and border,
// lies within a twentieth of a pixel of the graph's, both ways.
TEST(ParametricOutlineTest, AGraphTypedAsAMapHasTheGraphsViewAndOutline) {
  struct Case {
    const char* graph;
    const char* map;
  };
  for (const Case c : {Case{"x*y*(x*y+0.7)", "u*v*(u*v+0.7)"}, Case{"x^2-y^2", "u^2-v^2"},
                       Case{"sin(3*x)*cos(2*y)", "sin(3*u)*cos(2*v)"}}) {
    SCOPED_TRACE(c.graph);
    const ClientMetrics metrics = ClientMetrics::FromClientRect({0, 0, 1920, 1080});
    Formula formula = testing::MakeFormula(c.graph);
    SurfacePicture graph;
    graph.sample = SampleDomain(formula, testing::AutoInputs(0, 0, 2, 2));
    graph.view =
        ComputeViewSetup(formula, graph.sample, ViewpointOf(graph.sample, testing::AutoInputs(0, 0, 2, 2)), metrics);
    ASSERT_TRUE(graph.view.proportionOk);
    OutlineHeights heights;
    ComputeOutline(formula, metrics, graph, TestWorkers(), heights);

    ParametricReading reading = ReadParametricDefinition({{"u", "v", c.map}, "-1", "1", "-1", "1"});
    ASSERT_NE(reading.surface, nullptr);
    ParametricPicture map;
    ASSERT_EQ(ComputeParametricPicture(*reading.surface, std::nullopt, metrics, {}, map, TestWorkers()),
              ParametricOutcome::kReady);
    const Point3 off = map.view.viewpoint - graph.view.viewpoint;
    EXPECT_LT(std::sqrt(Dot(off, off)), 1e-12L);
    EXPECT_NEAR(double(map.view.offU), double(graph.view.offU), 1e-9);
    EXPECT_NEAR(double(map.view.offV), double(graph.view.offV), 1e-9);
    const auto& drawn = map.contour.nodes();
    const auto& truth = graph.contour.nodes();
    EXPECT_EQ(map.contour.borderSegmentCount() > 0, true);
    EXPECT_LT(FarthestFrom(drawn, truth), 0.05L);
    EXPECT_LT(FarthestFrom(truth, drawn), 0.05L);
  }
}

// From inside the sphere every point of it lies on or behind some plane of
// the viewer: refused, as a graph's view from behind is.
TEST(ParametricOutlineTest, TheSphereSeenFromInsideIsRefused) {
  const auto c = Compute(Named("esfera"), Point3{0.1L, 0.2L, 0.3L});
  EXPECT_EQ(c->outcome, ParametricOutcome::kRefused);
  EXPECT_FALSE(c->picture.view.proportionOk);
}

// The cone x = v cos u, y = v sin u, z = v has p_u = 0 along its apex's
// row v = 0, where G vanishes: no NaN, and every piece drawn lies on one
// of the two rulings the viewer sees it by, u = φ ± acos(V_z / r).
TEST(ParametricOutlineTest, TheConesApexGivesNoNumberThatIsNotFiniteAndNoSpuriousLine) {
  const TestSurface cone{"cono",
                         [](Real u, Real v) {
                           return Point3{v * std::cos(u), v * std::sin(u), v};
                         },
                         testing::Rectangle(0, 2 * testing::kPi, -1, 1, EdgeJoin::kSeam)};
  const Point3 v{4, 3, 1};
  const auto c = Compute(cone, v);
  ASSERT_EQ(c->outcome, ParametricOutcome::kReady);
  const Real phi = std::atan2(v.y, v.x);
  const Real spread = std::acos(v.z / std::hypot(v.x, v.y));
  std::vector<ContourNode> rulings;
  for (const Real u : {phi + spread, phi - spread}) {
    const auto end = [&](Real t) {
      return *c->picture.view.ProjectRealPoint(Point3{t * std::cos(u), t * std::sin(u), t});
    };
    rulings.push_back({end(-1), end(1), false, false});
  }
  std::size_t contour = 0;
  for (const ContourNode& node : c->picture.contour.nodes()) {
    for (const RealScreenPoint& p : {node.p1, node.p2}) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.depth));
    }
    if (node.border) continue;
    ++contour;
    for (const RealScreenPoint& p : {node.p1, (node.p1 + node.p2) / 2, node.p2}) {
      EXPECT_LT(std::min(ScreenDistanceToChord(p, rulings[0].p1, rulings[0].p2),
                         ScreenDistanceToChord(p, rulings[1].p1, rulings[1].p2)),
                0.05L);
    }
  }
  EXPECT_GT(contour, 10U);
}

// A curve's point on the near side of the sphere is seen on its outer face,
// the one p_u x p_v points to, and not on the inner; a point on the far
// side is seen on neither.
TEST(ParametricOutlineTest, ACurvesPointIsSeenOnTheFaceTurnedToTheViewer) {
  const Point3 v{5, 0, 0};
  const auto c = Compute(Named("esfera"), v);
  ASSERT_EQ(c->outcome, ParametricOutcome::kReady);
  const TessellationVisibility& seen = c->picture.visibility;
  for (const Vector2 uv : {Vector2{0.1L, 0.2L}, Vector2{-0.4L, -0.6L}}) {
    const SurfacePoint near{uv, c->surface.PointAt(uv)};
    const SurfacePoint far{uv + Vector2{testing::kPi, 0}, c->surface.PointAt(uv + Vector2{testing::kPi, 0})};
    const ScreenPoint pixel;
    EXPECT_TRUE(seen.SeesSurfacePoint(near, pixel, LinesSide::kAbove));
    EXPECT_FALSE(seen.SeesSurfacePoint(near, pixel, LinesSide::kBelow));
    EXPECT_TRUE(seen.SeesSurfacePoint(near, pixel, LinesSide::kBothSides));
    for (const LinesSide side : {LinesSide::kAbove, LinesSide::kBelow, LinesSide::kBothSides}) {
      EXPECT_FALSE(seen.SeesSurfacePoint(far, pixel, side));
    }
  }
}

// A watch that stops the computation early abandons the picture; one that
// lets it go is told of its end.
TEST(ParametricOutlineTest, AWatchThatSaysNoAbandonsThePicture) {
  class Watch final : public ComputationWatch {
   public:
    explicit Watch(Real stopAt) : stopAt_(stopAt) {}
    bool KeepGoing(Real done) override {
      last = done;
      return done < stopAt_;
    }
    Real last = 0;

   private:
    Real stopAt_;
  };
  AnalyticSurface surface(Named("toro").map, Named("toro").domain);
  const ClientMetrics metrics = ClientMetrics::FromClientRect({0, 0, 640, 452});
  Watch stopping(0.1L);
  ParametricPicture picture;
  EXPECT_EQ(ComputeParametricPicture(surface, std::nullopt, metrics, {}, picture, TestWorkers(), &stopping),
            ParametricOutcome::kAbandoned);
  Watch going(2);
  EXPECT_EQ(ComputeParametricPicture(surface, std::nullopt, metrics, {}, picture, TestWorkers(), &going),
            ParametricOutcome::kReady);
  EXPECT_EQ(going.last, 1);
}

}  // namespace
}  // namespace tremolas
