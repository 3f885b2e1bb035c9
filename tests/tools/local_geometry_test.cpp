/*
 * Checks the numerical local geometry of graphs z = f(x, y) against answers worked out by hand.
 * Most tests parse a formula, wrap it in a GraphSurface and query it at a point with the shared
 * Steps(). The results build on each other: the jet gives partial derivatives, the fundamental
 * forms give curvatures, and the direction and geodesic fields are checked against the equations
 * that define them. The umbilic test skips the surface and feeds CurvaturesOf hand-made forms.
 */
#include "tools/local_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "surface/graph_surface.h"
#include "tests/real_near.h"
#include "tool_fixture.h"
#include "tools/curvatures.h"
#include "tools/direction_field.h"
#include "tools/geodesic_field.h"

namespace tremolas {
namespace {

using testing::MakeFormula;

// A step of the order the program uses: 1e-5 of the domain side.
TracingParameters Steps() {
  TracingParameters t;
  t.fdStepX = t.fdStepY = 1.5e-5L;
  return t;
}

// The first and second partial derivatives of f at one point.
struct Derivatives {
  Real fx, fy, fxx, fxy, fyy;
};

// Rows are filled by position, so the order of fields here and in Derivatives must match the table
// below.
struct ClosedForm {
  const char* name;
  const char* formula;
  Real x, y;
  Derivatives table;
  Curvatures curvatures;
};

// R = 2: z = sqrt(4 - x² - y²) is a cap with K = 1/4, H = 1/2 everywhere.
const Real kCapX = 0.3L, kCapY = -0.4L, kCapZ = std::sqrt(4 - 0.25L);
// Curvatures are listed as K, H, k1, k2 with k1 >= k2. The sign of H makes an upward bowl negative
// and a downward cap positive. For x²-y², fxx = 2 and fyy = -2 at a level point, so K = 2·(-2) =
// -4, H = 0 and the principal curvatures are 2 and -2.
const ClosedForm kClosedForms[] = {
    {"paraboloid at the vertex", "x^2+y^2", 0, 0, {0, 0, 2, 0, 2}, {4, -2, -2, -2}},
    {"saddle xy at the origin", "x*y", 0, 0, {0, 0, 0, 1, 0}, {-1, 0, 1, -1}},
    {"saddle x²-y² at the origin", "x^2-y^2", 0, 0, {0, 0, 2, 0, -2}, {-4, 0, 2, -2}},
    {"plane", "2*x+3*y+1", 0.4L, -0.7L, {2, 3, 0, 0, 0}, {0, 0, 0, 0}},
    {"cap of the sphere of radius 2",
     "sqrt(4-x^2-y^2)",
     kCapX,
     kCapY,
     {-kCapX / kCapZ, -kCapY / kCapZ, -(4 - kCapY * kCapY) / (kCapZ * kCapZ * kCapZ),
      -kCapX* kCapY / (kCapZ * kCapZ * kCapZ), -(4 - kCapX * kCapX) / (kCapZ * kCapZ * kCapZ)},
     {0.25L, 0.5L, 0.5L, 0.5L}},
};

TEST(LocalGeometry, DerivativesAndCurvaturesOfClosedForms) {
  for (const ClosedForm& c : kClosedForms) {
    Formula formula = MakeFormula(c.formula);
    GraphSurface graph(formula, DomainSample{});
    const SurfaceJet t = graph.JetAt({c.x, c.y}, LocalGeometryStep(Steps()));
    constexpr Real kTolerance = 1e-6L;
    // A graph's point is (x, y, f(x, y)), so the z components of the jet are the partial
    // derivatives of f.
    EXPECT_REAL_NEAR(t.pu.z, c.table.fx, kTolerance) << c.name;
    EXPECT_REAL_NEAR(t.pv.z, c.table.fy, kTolerance) << c.name;
    EXPECT_REAL_NEAR(t.puu.z, c.table.fxx, kTolerance) << c.name;
    EXPECT_REAL_NEAR(t.puv.z, c.table.fxy, kTolerance) << c.name;
    EXPECT_REAL_NEAR(t.pvv.z, c.table.fyy, kTolerance) << c.name;
    const Curvatures k = CurvaturesOf(LocalGeometry(graph, Steps(), {c.x, c.y}));
    EXPECT_REAL_NEAR(k.gauss, c.curvatures.gauss, kTolerance) << c.name;
    EXPECT_REAL_NEAR(k.mean, c.curvatures.mean, kTolerance) << c.name;
    EXPECT_REAL_NEAR(k.k1, c.curvatures.k1, kTolerance) << c.name;
    EXPECT_REAL_NEAR(k.k2, c.curvatures.k2, kTolerance) << c.name;
  }
}

TEST(LocalGeometry, SevenEvaluationsPerCall) {
  Formula formula = MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  // Taking a difference keeps evaluations made while setting up the formula and graph out of the
  // count.
  const std::uint64_t before = formula.evaluationCount();
  (void)LocalGeometry(graph, Steps(), {0.1L, 0.2L});
  EXPECT_EQ(formula.evaluationCount() - before, 7u);
}

TEST(Curvatures, UmbilicThresholdOnHSquaredMinusK) {
  // A flat first form: K = l·n, H = -(l + n)/2, H² - K = (l - n)²/4.
  FundamentalForms t{.e = 1, .f = 0, .g = 1, .l = 1, .m = 0, .n = 1 - 4e-8L, .normalSquared = 1};  // umbilic
  Curvatures c = CurvaturesOf(t);
  // Exact equality matters: taking the root would split the curvatures by 2e-8 on either side of
  // the mean.
  EXPECT_EQ(c.k1, c.mean);
  EXPECT_EQ(c.k2, c.mean);
  t.n = 1 - 4e-4L;  // H² - K = 4e-8: two principal curvatures
  c = CurvaturesOf(t);
  // With l - n = 4e-4 the root is 2e-4 and H = -(1 - 2e-4), so H plus the root is -n and H minus
  // it is -l.
  EXPECT_REAL_NEAR(c.k1, -(1 - 4e-4L), 1e-15L);
  EXPECT_REAL_NEAR(c.k2, -1, 1e-15L);
}

// Up to orientation.
void ExpectParallel(Vector2 a, Vector2 b, const char* what) {
  // Both vectors must have unit length, or the product is not a cosine. Near 1 the cosine is flat,
  // so 1e-9 still admits an angle of about 4.5e-5 radians.
  EXPECT_REAL_NEAR(std::fabs(Dot(a, b)), 1, 1e-9L)
      << what << ": (" << testing::RealText(a.x) << ", " << testing::RealText(a.y) << ")";
}

TEST(DirectionField, KnownDirections) {
  const Real r = 1 / std::sqrt(Real{2});
  struct Case {
    const char* formula;
    Real x, y;
    LineKind kind;
    Vector2 branch0, branch1;
  };
  // For x*y the second form reduces to a multiple of dx·dy, so the asymptotic lines follow the
  // axes at both points. The paraboloid is sampled off its vertex, where the radial and circular
  // directions are distinct.
  const Case cases[] = {
      {"x*y", 0, 0, LineKind::kAsymptotic, {1, 0}, {0, 1}},
      {"x*y", 0.3L, -0.6L, LineKind::kAsymptotic, {1, 0}, {0, 1}},
      {"x^2-y^2", 0, 0, LineKind::kAsymptotic, {r, r}, {r, -r}},
      {"x^2+y^2", 0.5L, 0, LineKind::kCurvature, {1, 0}, {0, 1}},
      {"x^2+y^2", 0, -0.5L, LineKind::kCurvature, {0, 1}, {1, 0}},
  };
  for (const Case& c : cases) {
    Formula formula = MakeFormula(c.formula);
    GraphSurface graph(formula, DomainSample{});
    const std::optional<Vector2> d0 = DirectionField(graph, Steps(), {c.x, c.y}, {1, 1}, LineBranch::kPlusRoot, c.kind);
    const std::optional<Vector2> d1 =
        DirectionField(graph, Steps(), {c.x, c.y}, {1, 1}, LineBranch::kMinusRoot, c.kind);
    ASSERT_TRUE(d0 && d1) << c.formula;
    // Each branch one of the two lines, the other branch the other one.
    const bool asListed = std::fabs(Dot(*d0, c.branch0)) > 0.5L;
    // The expected lines are perpendicular in each case, so the product with branch0 is near 1 or
    // near 0 and 0.5 separates them. Requiring the other line from d1 makes two identical branches
    // fail.
    ExpectParallel(*d0, asListed ? c.branch0 : c.branch1, c.formula);
    ExpectParallel(*d1, asListed ? c.branch1 : c.branch0, c.formula);
  }
}

TEST(DirectionField, NoLinesWhereTheRootsAreNotRealAndDistinct) {
  struct Case {
    const char* formula;
    Real x, y;
    LineKind kind;
  };
  // On the plane the second form vanishes, so every direction satisfies either equation and none
  // can be singled out.
  const Case cases[] = {
      {"x^2+y^2", 0.3L, 0.2L, LineKind::kAsymptotic},  // K > 0
      {"x^2+y^2", 0, 0, LineKind::kCurvature},         // umbilic
      {"2*x+3*y+1", 0.3L, 0.2L, LineKind::kAsymptotic},
      {"2*x+3*y+1", 0.3L, 0.2L, LineKind::kCurvature},
  };
  for (const Case& c : cases) {
    Formula formula = MakeFormula(c.formula);
    GraphSurface graph(formula, DomainSample{});
    EXPECT_FALSE(DirectionField(graph, Steps(), {c.x, c.y}, {1, 0}, LineBranch::kPlusRoot, c.kind)) << c.formula;
  }
}

// On z = x·y·(x·y + 0.7): asymptotic directions annul the second
// fundamental form; principal directions are orthogonal in the first.
TEST(DirectionField, DirectionsSatisfyTheirDefiningForms) {
  Formula formula = MakeFormula("x*y*(x*y+0.7)");
  GraphSurface graph(formula, DomainSample{});
  const Real x = 0.5L, y = 0.4L;
  const FundamentalForms t = LocalGeometry(graph, Steps(), {x, y});
  // With K < 0 both kinds of line exist, which the unchecked dereferences below rely on. At this
  // point fxx = 0.32, fyy = 0.5 and fxy = 1.5, so fxx·fyy - fxy² = -2.09.
  ASSERT_LT(CurvaturesOf(t).gauss, 0);
  for (const LineBranch branch : kLineBranches) {
    const Vector2 d = *DirectionField(graph, Steps(), {x, y}, {1, 0}, branch, LineKind::kAsymptotic);
    EXPECT_REAL_NEAR(t.l * d.x * d.x + 2 * t.m * d.x * d.y + t.n * d.y * d.y, 0, 1e-9L);
    // Directions are normalised in the parameter plane, not by their length on the surface.
    EXPECT_REAL_NEAR(std::hypot(d.x, d.y), 1, 1e-15L);
  }
  const Vector2 u = *DirectionField(graph, Steps(), {x, y}, {1, 0}, LineBranch::kPlusRoot, LineKind::kCurvature);
  const Vector2 v = *DirectionField(graph, Steps(), {x, y}, {1, 0}, LineBranch::kMinusRoot, LineKind::kCurvature);
  // The slopes here are 0.44 and 0.55, so f = 0.242 and the plain dot product of u and v would not
  // vanish.
  EXPECT_REAL_NEAR(t.e * u.x * v.x + t.f * (u.x * v.y + u.y * v.x) + t.g * u.y * v.y, 0, 1e-9L);
}

TEST(DirectionField, TheReferenceOnlyOrientsTheDirection) {
  Formula formula = MakeFormula("x*y");
  GraphSurface graph(formula, DomainSample{});
  // Perpendicular to both lines' candidates at 45°: the direction as computed.
  const Vector2 computed =
      *DirectionField(graph, Steps(), {0.2L, 0.1L}, {0, 0}, LineBranch::kPlusRoot, LineKind::kAsymptotic);
  for (const Vector2 reference : {Vector2{3, 0.5L}, Vector2{-3, 0.5L}, Vector2{0, 2}, Vector2{0, -2}}) {
    const Vector2 d =
        *DirectionField(graph, Steps(), {0.2L, 0.1L}, reference, LineBranch::kPlusRoot, LineKind::kAsymptotic);
    // Exact comparison: a reference may flip the sign but must not alter the magnitudes.
    EXPECT_EQ(std::fabs(d.x), std::fabs(computed.x));
    EXPECT_EQ(std::fabs(d.y), std::fabs(computed.y));
    EXPECT_GE(Dot(d, reference), 0);
  }
  // A quarter turn of the computed direction gives a product of exactly zero, and such a tie must
  // leave the sign unflipped, as the zero reference does.
  const Vector2 perpendicular{-computed.y, computed.x};
  const Vector2 d =
      *DirectionField(graph, Steps(), {0.2L, 0.1L}, perpendicular, LineBranch::kPlusRoot, LineKind::kAsymptotic);
  EXPECT_EQ(d.x, computed.x);
  EXPECT_EQ(d.y, computed.y);
}

TEST(GeodesicField, ClosedForms) {
  Formula plane = MakeFormula("2*x+3*y+1");
  GraphSurface planeGraph(plane, DomainSample{});
  // A plane has no second derivatives, so the acceleration is zero whatever the velocity.
  const Vector2 flat = GeodesicField(planeGraph, Steps(), {0.3L, 0.2L}, {1, -2});
  EXPECT_REAL_NEAR(flat.x, 0, 1e-6L);
  EXPECT_REAL_NEAR(flat.y, 0, 1e-6L);
  // z = x² + y² at (x, y): c = 2·|w|²/(1 + 4x² + 4y²), a = -(2x, 2y)·c.
  Formula paraboloid = MakeFormula("x^2+y^2");
  GraphSurface paraboloidGraph(paraboloid, DomainSample{});
  const Real x = 0.3L, y = -0.2L;
  const Vector2 w{0.5L, 0.25L};
  // The second derivative along w, 2·|w|², is divided by 1 plus the squared slope: 0.625 / 1.52 is
  // about 0.411, giving an acceleration of about (-0.247, 0.164).
  const Real c = 2 * (w.x * w.x + w.y * w.y) / (1 + 4 * x * x + 4 * y * y);
  const Vector2 a = GeodesicField(paraboloidGraph, Steps(), {x, y}, w);
  EXPECT_REAL_NEAR(a.x, -2 * x * c, 1e-6L);
  EXPECT_REAL_NEAR(a.y, -2 * y * c, 1e-6L);
}

}  // namespace
}  // namespace tremolas
