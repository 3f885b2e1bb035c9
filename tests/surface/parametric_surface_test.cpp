#include "surface/parametric_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "surface/domain_sample.h"
#include "surface/fundamental_forms.h"
#include "surface/graph_surface.h"
#include "surface/parametric_definition.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

std::unique_ptr<ParametricSurface> Read(const ParametricDefinition& definition) {
  ParametricReading reading = ReadParametricDefinition(definition);
  EXPECT_FALSE(reading.fault.has_value()) << definition.formulas[0];
  return std::move(reading.surface);
}

Real Length(const Point3& a) { return std::sqrt(Dot(a, a)); }

// The closed-form jet of a surface at (u, v).
using ClosedForm = std::function<SurfaceJet(Real u, Real v)>;

SurfaceJet SphereJet(Real u, Real v) {
  const Real cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
  return {{cu * cv, su * cv, sv},  {-su * cv, cu * cv, 0}, {-cu * sv, -su * sv, cv},
          {-cu * cv, -su * cv, 0}, {su * sv, -cu * sv, 0}, {-cu * cv, -su * cv, -sv}};
}

SurfaceJet TorusJet(Real u, Real v) {
  const Real cu = std::cos(u), su = std::sin(u), cv = std::cos(v), sv = std::sin(v);
  const Real r = 2 + cv;
  return {{r * cu, r * su, sv},  {-r * su, r * cu, 0},   {-sv * cu, -sv * su, cv},
          {-r * cu, -r * su, 0}, {sv * su, -sv * cu, 0}, {-cv * cu, -cv * su, -sv}};
}

struct ClosedFormCase {
  const char* name;
  ParametricDefinition definition;
  ClosedForm jet;
};

// Each derivative within `relative` of the size of the true vector (or of
// 1, the size of these surfaces, where the true vector vanishes).
void ExpectNear(const char* name, const char* what, const Point3& approximate, const Point3& exact, Real relative) {
  const Real error = Length(approximate - exact);
  EXPECT_LE(error, relative * std::fmax(Length(exact), 1))
      << name << " " << what << ": off by " << testing::RealText(error);
}

// With the steps fitted to the intervals (no step given) and with a step
// such as a picture's, about 1e-5 of the surface's size.
TEST(ParametricSurface, PointsAndDerivativesMatchTheClosedForms) {
  const ClosedFormCase cases[] = {
      {"sphere", {{"cos(u)cos(v)", "sin(u)cos(v)", "sin(v)"}, "0", "2*pi", "-pi/2", "pi/2"}, SphereJet},
      {"torus", {{"(2+cos(v))cos(u)", "(2+cos(v))sin(u)", "sin(v)"}, "0", "2 pi", "0", "2pi"}, TorusJet},
  };
  for (const ClosedFormCase& c : cases) {
    const std::unique_ptr<ParametricSurface> surface = Read(c.definition);
    ASSERT_NE(surface, nullptr);
    const ParameterDomain& d = surface->domain();
    for (const Real h : {0.0L, 1e-5L}) {
      for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
          const Real u = d.uMin + (d.uMax - d.uMin) * i / 8;
          const Real v = d.vMin + (d.vMax - d.vMin) * j / 8;
          const SurfaceJet exact = c.jet(u, v);
          const SurfaceJet jet = surface->JetAt({u, v}, h);
          const SurfaceFrame frame = surface->FrameAt({u, v}, h);
          ExpectNear(c.name, "p", surface->PointAt({u, v}), exact.p, 1e-18L);
          ExpectNear(c.name, "p", jet.p, exact.p, 1e-18L);
          ExpectNear(c.name, "pu", frame.pu, exact.pu, 1e-9L);
          ExpectNear(c.name, "pv", frame.pv, exact.pv, 1e-9L);
          ExpectNear(c.name, "pu", jet.pu, exact.pu, 1e-9L);
          ExpectNear(c.name, "pv", jet.pv, exact.pv, 1e-9L);
          ExpectNear(c.name, "puu", jet.puu, exact.puu, 1e-7L);
          ExpectNear(c.name, "puv", jet.puv, exact.puv, 1e-7L);
          ExpectNear(c.name, "pvv", jet.pvv, exact.pvv, 1e-7L);
        }
      }
    }
  }
}

TEST(ParametricSurface, TakesTheStepGivenAndItsOwnWhenNoneIs) {
  const std::unique_ptr<ParametricSurface> surface = Read({{"u", "v", "0"}, "-pi", "pi", "0", "0.5"});
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->StepsFor(1e-6L), (Vector2{1e-6L, 1e-6L}));
  const Vector2 fitted{ParametricSurface::kDifferenceFraction * 2 * kPi, ParametricSurface::kDifferenceFraction / 2};
  for (const Real none : {0.0L, -1.0L, std::numeric_limits<Real>::infinity(), std::numeric_limits<Real>::quiet_NaN()}) {
    EXPECT_REAL_NEAR(surface->StepsFor(none).x, fitted.x, 1e-25L);
    EXPECT_REAL_NEAR(surface->StepsFor(none).y, fitted.y, 1e-25L);
  }
}

TEST(ParametricSurface, ACopyForAnotherThreadGivesTheSameValuesWithCountsOfItsOwn) {
  const std::unique_ptr<ParametricSurface> surface = Read({{"exp(u*v)", "1/u", "v"}, "-1", "1", "0", "800"});
  ASSERT_NE(surface, nullptr);
  const std::int32_t overflowsBefore = surface->overflowCount();
  const std::unique_ptr<Surface> copy = surface->ForAnotherThread();
  EXPECT_EQ(copy->domain(), surface->domain());
  const Vector2 uv{0.75L, 700};  // exp(525) overflows
  const SurfaceJet copied = copy->JetAt(uv, 0);
  const SurfaceJet original = surface->JetAt(uv, 0);
  EXPECT_EQ(copied.p, original.p);
  EXPECT_EQ(copied.puv, original.puv);
  const auto& copyFormulas = dynamic_cast<const ParametricSurface&>(*copy).formulas();
  EXPECT_GT(surface->overflowCount(), overflowsBefore);
  EXPECT_EQ(dynamic_cast<const ParametricSurface&>(*copy).overflowCount(), surface->overflowCount() - overflowsBefore);
  EXPECT_EQ(copyFormulas[0].evaluationCount(), 7u);

  const std::uint64_t evaluations = surface->evaluationCount();
  const std::int32_t overflows = surface->overflowCount();
  surface->AddCountsOf(dynamic_cast<const ParametricSurface&>(*copy));
  EXPECT_EQ(surface->evaluationCount(), evaluations + 7);
  EXPECT_EQ(surface->overflowCount(), 2 * overflows - overflowsBefore);
}

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Differences of values the guards held at the ends of the range would be
// infinite (and their sums NaN); they are held at the largest finite value.
TEST(ParametricSurface, DerivativesOfSaturatedValuesStayFinite) {
  const std::unique_ptr<ParametricSurface> surface =
      Read({{"exp(500)^10*u/abs(u)", "exp(500)^10*sin(v*1000)", "1/u"}, "-1", "1", "-1", "1"});
  ASSERT_NE(surface, nullptr);
  for (const Vector2 uv : {Vector2{0, 0}, Vector2{1e-30L, 0.5L}, Vector2{-1, 1}}) {
    const SurfaceJet jet = surface->JetAt(uv, 0);
    for (const Point3& p : {jet.p, jet.pu, jet.pv, jet.puu, jet.puv, jet.pvv}) EXPECT_TRUE(Finite(p));
    const SurfaceFrame frame = surface->FrameAt(uv, 0);
    for (const Point3& p : {frame.p, frame.pu, frame.pv}) EXPECT_TRUE(Finite(p));
  }
}

struct GraphCase {
  const char* f;  // in x and y
  const char* z;  // the same in u and v
};

constexpr GraphCase kGraphCases[] = {
    {"x*y*(x*y+0.7)", "u*v*(u*v+0.7)"},
    {"sin(3x)*cos(2y)", "sin(3u)*cos(2v)"},
    {"x^3-3x y^2", "u^3-3u v^2"},
    {"exp(-(x^2+y^2))", "exp(-(u^2+v^2))"},
};

// Steps as small as a picture's (the default graph's is about 7e-6) and larger.
constexpr Real kSteps[] = {7e-6L, 1e-4L, 1e-3L};

// Among the points some whose u or v is a power of two, where the reals are
// spaced more finely on one side than on the other.
constexpr Vector2 kPoints[] = {{0.3L, -0.7L}, {-1.1L, 0.45L}, {0.62L, 0.9L}, {0, 0}, {1, 0.5L}, {-0.25L, 1}};

// A graph typed as (u, v, f(u, v)) is differenced as the graph is: for the
// same step it has the graph's values of f's derivatives, so its forms and
// its geodesic equation, computed as for any surface, give the graph's own,
// to within the rounding that a second difference divides by the step
// squared (the graph's own values carry as much).
TEST(ParametricSurface, AGraphTypedAsParametricHasTheGraphsDerivatives) {
  for (const GraphCase& c : kGraphCases) {
    Formula f;
    ASSERT_EQ(f.Read(c.f), 0);
    GraphSurface graph(f, SampleDomain(f, {0, 0, 3, 3, {}, true}));
    const std::unique_ptr<ParametricSurface> typed = Read({{"u", "v", c.z}, "-1.5", "1.5", "-1.5", "1.5"});
    ASSERT_NE(typed, nullptr);
    for (const Real h : kSteps) {
      for (const Vector2 uv : kPoints) {
        const SurfaceJet g = graph.JetAt(uv, h);
        const SurfaceJet p = typed->JetAt(uv, h);
        const Real size = 1 + std::fabs(g.p.z) + Length(g.pu) + Length(g.pv) + Length(g.puu) + Length(g.pvv);
        const Real rounding = 0x1p-60L * (1 + std::fabs(uv.x) + std::fabs(uv.y)) / (h * h);
        const Real tolerance = (1e-12L + rounding) * size;
        EXPECT_REAL_NEAR(p.pu.z, g.pu.z, tolerance) << c.f;
        EXPECT_REAL_NEAR(p.pv.z, g.pv.z, tolerance) << c.f;
        EXPECT_REAL_NEAR(p.puu.z, g.puu.z, tolerance) << c.f;
        EXPECT_REAL_NEAR(p.puv.z, g.puv.z, tolerance) << c.f;
        EXPECT_REAL_NEAR(p.pvv.z, g.pvv.z, tolerance) << c.f;

        const FundamentalForms graphForms = graph.FormsAt(uv, h);
        const FundamentalForms typedForms = typed->FormsAt(uv, h);
        for (const auto member :
             {&FundamentalForms::e, &FundamentalForms::f, &FundamentalForms::g, &FundamentalForms::l,
              &FundamentalForms::m, &FundamentalForms::n, &FundamentalForms::normalSquared}) {
          EXPECT_REAL_NEAR(typedForms.*member, graphForms.*member, tolerance * size) << c.f;
        }
        const Vector2 w{0.8L, -0.35L};
        const Vector2 graphAcceleration = graph.GeodesicAcceleration(uv, w, h);
        const Vector2 typedAcceleration = typed->GeodesicAcceleration(uv, w, h);
        EXPECT_REAL_NEAR(typedAcceleration.x, graphAcceleration.x, tolerance * size) << c.f;
        EXPECT_REAL_NEAR(typedAcceleration.y, graphAcceleration.y, tolerance * size) << c.f;
      }
    }
  }
}

// The steps are rounded so that u ± h and v ± h are reals exactly, on either
// side of a power of two and of either sign: the coordinates that are u and
// v themselves then have exact first and second differences, with no
// rounding divided by the step squared. (The mixed difference sums seven
// values in the graph's order, which rounds.)
TEST(ParametricSurface, TheParametersThemselvesDifferenceExactly) {
  const Vector2 points[] = {{1, 0.5L}, {-0.25L, 1}, {2, -4}, {-1, -0.125L}, {0.3L, -0.7L}, {0, 0}};
  const std::unique_ptr<ParametricSurface> typed = Read({{"u", "v", "sin(u v)"}, "-4", "4", "-4", "4"});
  ASSERT_NE(typed, nullptr);
  for (const Real h : {0.0L, 3e-7L, kSteps[0], kSteps[1], kSteps[2]}) {
    for (const Vector2 uv : points) {
      const SurfaceJet p = typed->JetAt(uv, h);
      const std::string where =
          testing::RealText(uv.x) + ", " + testing::RealText(uv.y) + " by " + testing::RealText(h);
      EXPECT_EQ(p.pu.x, 1) << where;
      EXPECT_EQ(p.pu.y, 0) << where;
      EXPECT_EQ(p.pv.x, 0) << where;
      EXPECT_EQ(p.pv.y, 1) << where;
      EXPECT_EQ(Horizontal(p.puu), (Vector2{0, 0})) << where;
      EXPECT_EQ(Horizontal(p.pvv), (Vector2{0, 0})) << where;
    }
  }
}

TEST(ReadParametricDefinition, TakesTheIntervalsEndsAsConstantFormulas) {
  const std::unique_ptr<ParametricSurface> surface = Read({{"u", "v", "u*v"}, "-pi/2", "2*pi", "ln(2)", "3"});
  ASSERT_NE(surface, nullptr);
  EXPECT_REAL_NEAR(surface->domain().uMin, -kPi / 2, 1e-18L);
  EXPECT_REAL_NEAR(surface->domain().uMax, 2 * kPi, 1e-18L);
  EXPECT_REAL_NEAR(surface->domain().vMin, std::log(2.0L), 1e-18L);
  EXPECT_EQ(surface->domain().vMax, 3);
  EXPECT_EQ(surface->PointAt({2, 5}), (Point3{2, 5, 10}));
}

TEST(ReadParametricDefinition, RefusesTheFirstFieldAtFault) {
  const ParametricDefinition good{{"u", "v", "u*v"}, "0", "1", "0", "1"};
  const struct {
    const char* name;
    std::function<void(ParametricDefinition&)> spoil;
    ParametricField field;
    ErrorCode code;
    std::size_t faultAt;
  } cases[] = {
      {"x in a formula", [](auto& d) { d.formulas[0] = "u+x"; }, ParametricField::kX, error::kBadFunctionName, 2},
      {"stray character in a formula", [](auto& d) { d.formulas[0] = "u+#v"; }, ParametricField::kX,
       error::kBadParametricCharacter, 2},
      {"stray character in an end", [](auto& d) { d.vTo = "2*pi$"; }, ParametricField::kVTo, error::kBadFormulaNumber,
       4},
      {"empty formula", [](auto& d) { d.formulas[1] = " "; }, ParametricField::kY, error::kNothingSignificant, 1},
      {"first fault wins",
       [](auto& d) {
         d.formulas[2] = "(u";
         d.vTo = "v";
       },
       ParametricField::kZ, error::kUnclosedBrackets, 2},
      {"variable in an end", [](auto& d) { d.uFrom = "-u"; }, ParametricField::kUFrom, error::kBadFunctionName, 1},
      {"guarded end", [](auto& d) { d.uTo = "1/0"; }, ParametricField::kUTo, error::kBadFieldNumber, 0},
      {"bad number", [](auto& d) { d.vFrom = "1.2.3"; }, ParametricField::kVFrom, error::kBadFormulaNumber, 0},
      {"reversed interval", [](auto& d) { d.uFrom = "2*pi"; }, ParametricField::kUTo, error::kEmptyInterval, 0},
      {"empty interval", [](auto& d) { d.vFrom = "1"; }, ParametricField::kVTo, error::kEmptyInterval, 0},
      {"interval beyond the range",
       [](auto& d) {
         d.uFrom = "-10^4932";
         d.uTo = "10^4932";
       },
       ParametricField::kUTo, error::kBadFieldNumber, 0},
  };
  for (const auto& c : cases) {
    ParametricDefinition definition = good;
    c.spoil(definition);
    const ParametricReading reading = ReadParametricDefinition(definition);
    EXPECT_EQ(reading.surface, nullptr) << c.name;
    ASSERT_TRUE(reading.fault.has_value()) << c.name;
    EXPECT_EQ(reading.fault->field, c.field) << c.name;
    EXPECT_EQ(reading.fault->code, c.code) << c.name;
    EXPECT_EQ(reading.fault->faultAt, c.faultAt) << c.name;
  }
}

}  // namespace
}  // namespace tremolas
