// The tools' geometry on surfaces of any kind, against closed forms: the
// curvatures from the fundamental forms, the direction fields, the
// geodesic equation, and the graph's own arithmetic against the generic one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "surface/graph_surface.h"
#include "surface/parametric_definition.h"
#include "surface/parametric_surface.h"
#include "tests/closed_form_surfaces.h"
#include "tests/real_near.h"
#include "tool_fixture.h"
#include "tools/curvatures.h"
#include "tools/direction_field.h"
#include "tools/geodesic_field.h"
#include "tools/geodesic_tracer.h"
#include "tools/line_family_tracer.h"
#include "tools/local_geometry.h"
#include "tools/readout_values.h"

namespace tremolas {
namespace {

using testing::closed_form::JetSurface;
using testing::closed_form::kPi;

TracingParameters Steps() {
  TracingParameters t;
  t.fdStepX = t.fdStepY = 1.5e-5L;
  return t;
}

Curvatures CurvaturesAt(Surface& surface, Vector2 uv) { return CurvaturesOf(LocalGeometry(surface, Steps(), uv)); }

TEST(CurvaturesOfAnySurface, KnownAnswers) {
  struct Case {
    const char* name;
    JetSurface surface;
    Vector2 uv;
    Real gauss;
    Real mean;  // against p_u x p_v, the sign that gives z = x² + y² H = -2
  };
  const auto torusK = [](Real v) { return std::cos(v) / (2 + std::cos(v)); };
  const auto helicoidK = [](Real v) { return -0.25L / ((0.25L + v * v) * (0.25L + v * v)); };
  const auto enneperK = [](Real u, Real v) { return -4 / std::pow(1 + u * u + v * v, 4); };
  // The sphere and the torus have p_u x p_v outwards, away from their centres of curvature.
  Case cases[] = {
      {"sphere", testing::closed_form::Sphere(), {0.3L, 0.4L}, 1, 1},
      {"sphere near a pole", testing::closed_form::Sphere(), {2, 1.5L}, 1, 1},
      {"torus outside", testing::closed_form::Torus(), {0.5L, 0}, torusK(0), (1 + torusK(0)) / 2},
      {"torus on top", testing::closed_form::Torus(), {4, kPi / 2}, 0, 0.5L},
      {"torus inside", testing::closed_form::Torus(), {1, kPi}, torusK(kPi), (1 + torusK(kPi)) / 2},
      {"torus elsewhere", testing::closed_form::Torus(), {2, 2.2L}, torusK(2.2L), (1 + torusK(2.2L)) / 2},
      {"catenoid", testing::closed_form::Catenoid(), {1, 0.7L}, -1 / std::pow(std::cosh(0.7L), 4), 0},
      {"helicoid", testing::closed_form::Helicoid(), {2, -0.6L}, helicoidK(-0.6L), 0},
      {"Enneper's surface", testing::closed_form::Enneper(), {0.4L, -0.9L}, enneperK(0.4L, -0.9L), 0},
  };
  for (Case& c : cases) {
    const Curvatures k = CurvaturesAt(c.surface, c.uv);
    EXPECT_REAL_NEAR(k.gauss, c.gauss, 1e-12L) << c.name;
    EXPECT_REAL_NEAR(k.mean, c.mean, 1e-12L) << c.name;
    EXPECT_GE(k.k1, k.k2) << c.name;
    EXPECT_REAL_NEAR(k.k1 * k.k2, c.gauss, 1e-7L) << c.name;
    EXPECT_REAL_NEAR((k.k1 + k.k2) / 2, c.mean, 1e-12L) << c.name;
  }
}

// Up to orientation.
void ExpectParallel(Vector2 a, Vector2 b, const char* what) {
  EXPECT_REAL_NEAR(std::fabs(a.x * b.y - a.y * b.x), 0, 1e-9L)
      << what << ": (" << testing::RealText(a.x) << ", " << testing::RealText(a.y) << ")";
}

// The two lines of `kind` through uv run along u and along v, one each.
void ExpectAlongTheParameterLines(JetSurface& surface, Vector2 uv, LineKind kind, const char* what) {
  const std::optional<Vector2> plus = DirectionField(surface, Steps(), uv, {1, 1}, LineBranch::kPlusRoot, kind);
  const std::optional<Vector2> minus = DirectionField(surface, Steps(), uv, {1, 1}, LineBranch::kMinusRoot, kind);
  ASSERT_TRUE(plus && minus) << what;
  const bool plusAlongU = std::fabs(plus->x) > std::fabs(plus->y);
  ExpectParallel(*plus, plusAlongU ? Vector2{1, 0} : Vector2{0, 1}, what);
  ExpectParallel(*minus, plusAlongU ? Vector2{0, 1} : Vector2{1, 0}, what);
}

TEST(DirectionFieldOfAnySurface, LinesOfCurvatureOfSurfacesOfRevolutionAreMeridiansAndParallels) {
  JetSurface torus = testing::closed_form::Torus();
  JetSurface catenoid = testing::closed_form::Catenoid();
  for (const Vector2 uv : {Vector2{0.3L, 0.2L}, Vector2{2, 2.5L}, Vector2{5, 4}}) {
    ExpectAlongTheParameterLines(torus, uv, LineKind::kCurvature, "torus");
  }
  for (const Vector2 uv : {Vector2{0.3L, 0.2L}, Vector2{4, -0.8L}}) {
    ExpectAlongTheParameterLines(catenoid, uv, LineKind::kCurvature, "catenoid");
  }
  JetSurface sphere = testing::closed_form::Sphere();
  EXPECT_FALSE(DirectionField(sphere, Steps(), {1, 0.3L}, {1, 0}, LineBranch::kPlusRoot, LineKind::kCurvature))
      << "every point of the sphere is umbilic";
  EXPECT_FALSE(DirectionField(torus, Steps(), {1, 0.3L}, {1, 0}, LineBranch::kPlusRoot, LineKind::kAsymptotic))
      << "no asymptotic lines where K > 0";
}

TEST(DirectionFieldOfAnySurface, TheHelicoidsAsymptoticLinesAreItsRulingsAndItsHelices) {
  JetSurface helicoid = testing::closed_form::Helicoid();
  for (const Vector2 uv : {Vector2{0.3L, 0.2L}, Vector2{3, -0.7L}, Vector2{5, 0.9L}}) {
    ExpectAlongTheParameterLines(helicoid, uv, LineKind::kAsymptotic, "helicoid");
  }
}

// A graph typed as x = u, y = v, z = f(u, v): its jet, with the generic
// forms, curvatures, fields and equations in place of the graph's own.
class GraphThroughItsJet final : public Surface {
 public:
  explicit GraphThroughItsJet(GraphSurface& graph) : graph_(graph) {}
  [[nodiscard]] const ParameterDomain& domain() const override { return graph_.domain(); }
  Point3 PointAt(Vector2 uv) override { return graph_.PointAt(uv); }
  SurfaceFrame FrameAt(Vector2 uv, Real h) override { return graph_.FrameAt(uv, h); }
  SurfaceJet JetAt(Vector2 uv, Real h) override { return graph_.JetAt(uv, h); }
  [[nodiscard]] std::unique_ptr<Surface> ForAnotherThread() const override { return nullptr; }

 private:
  GraphSurface& graph_;
};

TEST(GenericGeometry, AgreesWithTheGraphsOwnArithmetic) {
  for (const char* text : {"x*y*(x*y+0.7)", "sin(3*x)*cos(2*y)", "exp(-x^2-2*y^2)+0.3*x"}) {
    SCOPED_TRACE(text);
    Formula formula = testing::MakeFormula(text);
    SurfaceInputs square;
    square.sideX = square.sideY = 2;
    GraphSurface graph(formula, SampleDomain(formula, square));
    GraphThroughItsJet generic(graph);
    for (const Vector2 uv : {Vector2{0.5L, 0.4L}, Vector2{-0.3L, 0.7L}, Vector2{0.1L, -0.6L}}) {
      const Curvatures own = CurvaturesAt(graph, uv);
      const Curvatures other = CurvaturesAt(generic, uv);
      EXPECT_REAL_NEAR(other.gauss, own.gauss, 1e-9L);
      EXPECT_REAL_NEAR(other.mean, own.mean, 1e-9L);
      EXPECT_REAL_NEAR(other.k1, own.k1, 1e-9L);
      EXPECT_REAL_NEAR(other.k2, own.k2, 1e-9L);
      for (const LineKind kind : {LineKind::kAsymptotic, LineKind::kCurvature}) {
        for (const LineBranch branch : kLineBranches) {
          const std::optional<Vector2> a = DirectionField(graph, Steps(), uv, {1, 0.5L}, branch, kind);
          const std::optional<Vector2> b = DirectionField(generic, Steps(), uv, {1, 0.5L}, branch, kind);
          ASSERT_EQ(a.has_value(), b.has_value());
          if (!a) continue;
          EXPECT_REAL_NEAR(b->x, a->x, 1e-9L);
          EXPECT_REAL_NEAR(b->y, a->y, 1e-9L);
        }
      }
      const Vector2 w{0.03L, -0.02L};
      const Vector2 a = GeodesicField(graph, Steps(), uv, w);
      const Vector2 b = GeodesicField(generic, Steps(), uv, w);
      EXPECT_REAL_NEAR(b.x, a.x, 1e-9L * L1Length(w) * L1Length(w));
      EXPECT_REAL_NEAR(b.y, a.y, 1e-9L * L1Length(w) * L1Length(w));
      const Point3 viewer{4, -3, 5};
      const SurfacePoint at = graph.Lift(uv);
      EXPECT_REAL_NEAR(generic.ViewerSide(generic.ForwardFrame(at, {1e-6L, 2e-6L}), viewer),
                       graph.ViewerSide(graph.ForwardFrame(at, {1e-6L, 2e-6L}), viewer), 1e-9L);
    }
  }
}

// The graph typed as a parametric surface x = u, y = v, z = f(u, v): the
// readout at a parameter point is the graph's, and so is a geodesic traced
// with the graph's tolerance.
TEST(GraphTypedAsParametric, GivesTheGraphsReadoutAndGeodesic) {
  for (const char* text : {"u*v*(u*v+0.7)", "sin(3*u)*cos(2*v)"}) {
    SCOPED_TRACE(text);
    ParametricReading reading = ReadParametricDefinition({{"u", "v", text}, "-1", "1", "-1", "1"});
    ASSERT_NE(reading.surface, nullptr);
    std::string graphText = text;
    std::replace(graphText.begin(), graphText.end(), 'u', 'x');
    std::replace(graphText.begin(), graphText.end(), 'v', 'y');
    Formula formula = testing::MakeFormula(graphText);
    SurfaceInputs square;
    square.sideX = square.sideY = 2;
    const DomainSample sample = SampleDomain(formula, square);
    GraphSurface graph(formula, sample);
    TracingParameters tracing =
        TracingParameters::For(sample, ViewSetup{}, ClientMetrics::FromClientRect({0, 0, 640, 452}));
    for (const Vector2 uv : {Vector2{0.5L, 0.4L}, Vector2{-0.3L, 0.7L}, Vector2{0.1L, -0.6L}}) {
      const ReadoutValues own = CurvatureValuesAt(graph, tracing, uv);
      const ReadoutValues typed = CurvatureValuesAt(*reading.surface, tracing, uv);
      for (const auto& [a, b] : {std::pair{own.z, typed.z},
                                 {own.curvatures.gauss, typed.curvatures.gauss},
                                 {own.curvatures.mean, typed.curvatures.mean},
                                 {own.curvatures.k1, typed.curvatures.k1},
                                 {own.curvatures.k2, typed.curvatures.k2}}) {
        EXPECT_REAL_NEAR(b, a, 1e-9L);
      }
    }
    // With the graph's tolerance, its geodesic from a point and a velocity.
    const auto geodesic = [&](Surface& surface) {
      SurfacePicture none;
      PixelCanvas canvas({64, 64});
      VisibleSegmentDrawer drawer(surface, none.view, none.map, canvas);
      CurveLog log;
      CurvePen pen(drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent, &log);
      DrawGeodesicPass(surface, tracing, sample, pen, {0.3L, -0.2L}, {0.04L, 0.02L});
      return log.front().points;
    };
    const std::vector<Point3> own = geodesic(graph);
    const std::vector<Point3> typed = geodesic(*reading.surface);
    ASSERT_EQ(typed.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) EXPECT_REAL_NEAR(L1Length(typed[i] - own[i]), 0, 1e-9L) << i;
  }
}

// The pass of the geodesic from uv with velocity w, drawn transparent,
// as the pen logged it.
std::vector<Point3> TraceOn(Surface& surface, Vector2 uv, Vector2 w) {
  const ParameterDomain& d = surface.domain();
  SurfacePicture picture = ToolPictureOf(d, ViewSetup{});
  PixelCanvas canvas({64, 64});
  VisibleSegmentDrawer drawer(surface, picture.view, picture.map, canvas);
  CurveLog log;
  CurvePen pen(drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent, &log);
  DrawGeodesicPass(surface, picture.tracing, picture.sample, pen, uv, w);
  return log.empty() ? std::vector<Point3>{} : log.front().points;
}

TEST(GeodesicOfAnySurface, OnTheSphereAGeodesicStaysOnAGreatCircle) {
  JetSurface sphere = testing::closed_form::Sphere();
  // Up to latitude 0.9 or so, away from the poles, where the pass would stop.
  const Vector2 start{0.3L, 0.2L};
  const Vector2 w{0.04L, 0.03L};
  const SurfaceJet jet = sphere.JetAt(start, 0);
  const Point3 normal = Cross(jet.p, w.x * jet.pu + w.y * jet.pv);
  const Point3 plane = normal / std::sqrt(Dot(normal, normal));
  const std::vector<Point3> points = TraceOn(sphere, start, w);
  ASSERT_GT(points.size(), 100u);
  // The pass, 4·S long, goes round more than four times.
  Real around = 0;  // how far round the circle the pass went, in radians
  for (std::size_t i = 1; i < points.size(); ++i) {
    around += std::sqrt(Dot(points[i] - points[i - 1], points[i] - points[i - 1]));
    EXPECT_REAL_NEAR(Dot(points[i], plane), 0, 1e-3L) << i;
    EXPECT_REAL_NEAR(Dot(points[i], points[i]), 1, 1e-12L) << "on the sphere";
  }
  EXPECT_GT(around, 4 * 2 * kPi) << "across the seam and round and round";
}

// A meridian reaches the pole, crosses over it and comes down the other side.
TEST(GeodesicOfAnySurface, OnTheSphereAMeridianGoesOverThePole) {
  JetSurface sphere = testing::closed_form::Sphere();
  const std::vector<Point3> points = TraceOn(sphere, {0.3L, 0.5L}, {0, 0.05L});
  ASSERT_GT(points.size(), 100u);
  const Point3 across{-std::sin(0.3L), std::cos(0.3L), 0};  // normal to the meridians' plane
  bool overThePole = false;
  bool downTheOtherSide = false;
  for (const Point3& p : points) {
    EXPECT_REAL_NEAR(Dot(p, across), 0, 1e-6L);
    overThePole = overThePole || p.z > 0.9999L;
    downTheOtherSide = downTheOtherSide || (p.x * std::cos(0.3L) + p.y * std::sin(0.3L) < -0.5L);
  }
  EXPECT_TRUE(overThePole && downTheOtherSide);
}

// Clairaut: along a geodesic of a surface of revolution r·cos θ stays, r
// the distance from the axis and θ the angle with the parallel; on the
// torus r·cos θ = t·p_u/|t| with t = p_u u′ + p_v v′, since |p_u| = r.
Real Clairaut(JetSurface& torus, Vector2 uv, Vector2 w) {
  const SurfaceJet jet = torus.JetAt(uv, 0);
  const Point3 t = w.x * jet.pu + w.y * jet.pv;
  return Dot(t, jet.pu) / std::sqrt(Dot(t, t));
}

// The equation itself, integrated finely by the classical Runge-Kutta scheme.
TEST(GeodesicEquation, KeepsClairautsQuantityOnTheTorus) {
  JetSurface torus = testing::closed_form::Torus();
  Vector2 p{5.9L, 6};
  Vector2 w{0.05L, 0.02L};
  const Real c0 = Clairaut(torus, p, w);
  const auto a = [&](Vector2 at, Vector2 v) { return GeodesicField(torus, Steps(), at, v); };
  constexpr Real h = 0.5L;
  for (int i = 0; i < 2000; ++i) {
    const Vector2 k1p = w, k1w = a(p, w);
    const Vector2 k2p = w + h / 2 * k1w, k2w = a(p + h / 2 * k1p, w + h / 2 * k1w);
    const Vector2 k3p = w + h / 2 * k2w, k3w = a(p + h / 2 * k2p, w + h / 2 * k2w);
    const Vector2 k4p = w + h * k3w, k4w = a(p + h * k3p, w + h * k3w);
    p += h / 6 * (k1p + 2 * k2p + 2 * k3p + k4p);
    w += h / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
  }
  EXPECT_GT(L1Length(p - Vector2{5.9L, 6}), 10) << "a long way round";
  EXPECT_REAL_NEAR(Clairaut(torus, p, w), c0, 1e-7L * c0);
}

// The tracer's steps, with the tolerance of a parametric surface's tools
// and started as the tool starts them (|w| = S/50), keep it within half a
// percent over the length limit 4·S.
TEST(GeodesicOfAnySurface, AlongTheTorusClairautsQuantityStays) {
  JetSurface torus = testing::closed_form::Torus();
  for (const Vector2 direction : {Vector2{5, 2}, Vector2{1, 6}, Vector2{-4, -1}}) {
    GeodesicTraceState state;
    state.sumSides = 4 * kPi;
    state.toleranceShare = kToolToleranceShare;
    state.p = {5.9L, 6};
    state.w = direction * (state.sumSides / 50 / L1Length(direction));
    const Real c0 = Clairaut(torus, state.p, state.w);
    while (state.dist < 4 * state.sumSides) {
      ASSERT_TRUE(AdaptiveGeodesicStep(torus, Steps(), state));
      EXPECT_REAL_NEAR(Clairaut(torus, state.p, state.w), c0, 5e-3L * std::fabs(c0));
    }
  }
}

// A torus geodesic winds round and round: across the seams it goes on
// until the length limit.
TEST(GeodesicOfAnySurface, OnTheTorusItGoesOnAcrossTheSeamsToItsLengthLimit) {
  JetSurface torus = testing::closed_form::Torus();
  const std::vector<Point3> points = TraceOn(torus, {5.9L, 6}, {0.05L, 0.02L});
  ASSERT_GT(points.size(), 200u);
  Real longest = 0;
  int crossings = 0;  // of the plane y = 0 at x > 0, where u = 0 meets u = 2π
  for (std::size_t i = 1; i < points.size(); ++i) {
    longest = std::max(longest, std::sqrt(Dot(points[i] - points[i - 1], points[i] - points[i - 1])));
    crossings += points[i].x > 0 && (points[i].y > 0) != (points[i - 1].y > 0);
  }
  EXPECT_GE(crossings, 2);
  EXPECT_LT(longest, 0.5L) << "pieces of steps, no jump";
}

TEST(GeodesicOfAnySurface, OnTheMoebiusBandItGoesOnAcrossTheReversedSeam) {
  JetSurface band = testing::closed_form::MoebiusBand();
  const std::vector<Point3> points = TraceOn(band, {5.5L, 0.3L}, {0.05L, 0.004L});
  ASSERT_GT(points.size(), 20u);
  Real longest = 0;
  bool crossed = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    longest = std::max(longest, std::sqrt(Dot(points[i] - points[i - 1], points[i] - points[i - 1])));
    crossed = crossed || (points[i].x > 0 && points[i].y > 0 && points[i - 1].y <= 0);
  }
  EXPECT_TRUE(crossed);
  EXPECT_LT(longest, 0.2L) << "the far side of the seam continues the curve";
  // It ends on the border v = 1, 1.5 from the axis, past the seam at u = 0.
  EXPECT_REAL_NEAR(std::hypot(points.back().x, points.back().y), 1.5L, 0.05L);
}

// The torus in a window, seen through the view of a flat graph's box: the
// tools as the program runs them on a surface that is no graph.
class TorusInAWindow : public ::testing::Test {
 protected:
  testing::ComputedSurface box{"0*x", 7, Point3{9, -7, 6}};
  JetSurface torus = testing::closed_form::Torus();
  SurfacePicture picture = ToolPictureOf(torus.domain(), box.picture.view);
  ToolSurface tools{torus, picture, box.metrics.clientW, SheetSearch::kLineOfSight};
  PixelCanvas canvas{{640, 452}};
  VisibleSegmentDrawer drawer{torus, picture.view, picture.map, canvas};
  CurveLog log;
  CurvePen pen{drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent, &log};
  testing::FakeHost host;

  ScreenPoint PixelOf(Vector2 uv) { return *picture.view.ProjectPoint(torus.PointAt(uv)); }
};

TEST_F(TorusInAWindow, ItsLinesOfCurvatureAreItsParallelsAndMeridiansAcrossTheSeams) {
  const Vector2 uv{0.3L, 0.5L};
  const ScreenPoint pixel = PixelOf(uv);
  TraceLineFamily(tools, pen, host, LineKind::kCurvature, pixel.x, pixel.y, 1);
  ASSERT_EQ(log.size(), 4u);
  bool acrossTheSeam = false;  // a parallel through u = 0
  for (const LoggedCurve& pass : log) {
    ASSERT_GT(pass.points.size(), 20u);
    const Point3 start = pass.points.front();  // the picked point
    const Point3& end = pass.points.back();
    // A parallel keeps its height and its distance from the axis; a
    // meridian its plane through the axis.
    const bool parallel = std::fabs(end.z - start.z) < 1e-2L;
    for (const Point3& p : pass.points) {
      if (parallel) {
        EXPECT_REAL_NEAR(p.z, start.z, 2e-3L);
        EXPECT_REAL_NEAR(std::hypot(p.x, p.y), std::hypot(start.x, start.y), 2e-3L);
        acrossTheSeam = acrossTheSeam || (p.x > 0 && std::fabs(p.y) < 0.05L);
      } else {
        EXPECT_REAL_NEAR(p.x * start.y - p.y * start.x, 0, 2e-3L);
      }
    }
  }
  EXPECT_TRUE(acrossTheSeam);
}

TEST_F(TorusInAWindow, AGeodesicLeavesThePickedPointAlongTheDrag) {
  const ScreenPoint pixel = PixelOf({0.6L, 0.4L});
  const std::int16_t dcol = 30, drow = -10;
  TraceGeodesic(tools, pen, host, pixel.x, pixel.y, dcol, drow, 1);
  EXPECT_TRUE(host.notices.empty());
  ASSERT_EQ(log.size(), 1u);
  const std::vector<Point3>& points = log[0].points;
  ASSERT_GT(points.size(), 50u);
  const RealScreenPoint s0 = *picture.view.ProjectRealPoint(points[0]);
  // The first piece, before the geodesic bends away on the screen.
  const RealScreenPoint s1 = *picture.view.ProjectRealPoint(points[1]);
  const Real cross = (s1.x - s0.x) * drow - (s1.y - s0.y) * dcol;
  const Real dot = (s1.x - s0.x) * dcol + (s1.y - s0.y) * drow;
  EXPECT_GT(dot, 0);
  EXPECT_LT(std::fabs(cross) / dot, 0.02L);
}

}  // namespace
}  // namespace tremolas
