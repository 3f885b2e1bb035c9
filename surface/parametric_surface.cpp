#include "surface/parametric_surface.h"

#include <cmath>
#include <limits>
#include <utility>

#include "surface/edge_joins.h"

namespace tremolas {
namespace {

// A difference quotient of two saturated values can exceed the range; it is
// held at the largest finite value of its sign, as the formulas' guards hold
// theirs, so no infinity (and later no NaN) comes out of a surface.
Real Held(Real v) {
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  if (std::isnan(v)) return 0;
  return std::fmin(std::fmax(v, -kLargest), kLargest);
}

Point3 Held(const Point3& p) { return {Held(p.x), Held(p.y), Held(p.z)}; }

// The differences are written as a graph's are, so that a graph typed as
// the surface (u, v, f(u, v)) has, for the same step, the graph's very
// derivatives of f.

// (a - b) / 2h: the central first difference.
Point3 FirstDifference(const Point3& a, const Point3& b, Real h) { return Held((a - b) * 0.5L / h); }

// (a + b - 2c) / h²: the central second difference.
Point3 SecondDifference(const Point3& a, const Point3& b, const Point3& c, Real h) {
  return Held((a + b - 2 * c) / (h * h));
}

}  // namespace

ParametricSurface::ParametricSurface(Formulas formulas, Real uMin, Real uMax, Real vMin, Real vMax)
    : formulas_(std::move(formulas)),
      domain_{uMin, uMax, vMin, vMax},
      fittedSteps_{kDifferenceFraction * (uMax - uMin), kDifferenceFraction * (vMax - vMin)} {
  domain_ = FindEdgeJoins(*this);
}

ParametricSurface::ParametricSurface(const ParametricSurface& original, ForAnotherThreadTag)
    : formulas_{original.formulas_[0].ForAnotherThread(), original.formulas_[1].ForAnotherThread(),
                original.formulas_[2].ForAnotherThread()},
      domain_(original.domain_),
      fittedSteps_(original.fittedSteps_) {}

Point3 ParametricSurface::PointAt(Vector2 uv) {
  return {formulas_[0].EvalSurface(uv.x, uv.y), formulas_[1].EvalSurface(uv.x, uv.y),
          formulas_[2].EvalSurface(uv.x, uv.y)};
}

Vector2 ParametricSurface::StepsFor(Real h) const { return (h > 0 && std::isfinite(h)) ? Vector2{h, h} : fittedSteps_; }

Vector2 ParametricSurface::StepsFrom(Vector2 uv, Real h) const {
  const Vector2 steps = StepsFor(h);
  // Away from zero the reals are spaced as finely as at the parameter or
  // more coarsely, so the step to the real there is also one back to a real.
  const auto exact = [](Real t, Real step) { return (std::fabs(t) + step) - std::fabs(t); };
  return {exact(uv.x, steps.x), exact(uv.y, steps.y)};
}

SurfaceFrame ParametricSurface::FrameAt(Vector2 uv, Real h) {
  const Vector2 steps = StepsFrom(uv, h);
  const Vector2 du{steps.x, 0};
  const Vector2 dv{0, steps.y};
  return {PointAt(uv), FirstDifference(PointAt(uv + du), PointAt(uv - du), steps.x),
          FirstDifference(PointAt(uv + dv), PointAt(uv - dv), steps.y)};
}

SurfaceJet ParametricSurface::JetAt(Vector2 uv, Real h) {
  const Vector2 steps = StepsFrom(uv, h);
  const Vector2 du{steps.x, 0};
  const Vector2 dv{0, steps.y};
  const Point3 centre = PointAt(uv);
  const Point3 east = PointAt(uv + du);
  const Point3 west = PointAt(uv - du);
  const Point3 north = PointAt(uv + dv);
  const Point3 south = PointAt(uv - dv);
  const Point3 northEast = PointAt(uv + du + dv);
  const Point3 southWest = PointAt(uv - du - dv);
  SurfaceJet jet;
  jet.p = centre;
  jet.pu = FirstDifference(east, west, steps.x);
  jet.pv = FirstDifference(north, south, steps.y);
  jet.puu = SecondDifference(east, west, centre, steps.x);
  jet.pvv = SecondDifference(north, south, centre, steps.y);
  // The diagonal through the north-east and south-west points differences
  // u and v together: p(NE) + p(SW) - p(E) - p(W) - p(N) - p(S) + 2p is
  // 2·hu·hv·p_uv up to fourth powers of the steps.
  jet.puv = Held((east + west + north + south - 2 * centre - northEast - southWest) * -0.5L / (steps.x * steps.y));
  return jet;
}

std::unique_ptr<Surface> ParametricSurface::ForAnotherThread() const {
  return std::unique_ptr<Surface>(new ParametricSurface(*this, ForAnotherThreadTag{}));
}

std::int32_t ParametricSurface::overflowCount() const {
  return formulas_[0].overflowCount() + formulas_[1].overflowCount() + formulas_[2].overflowCount();
}

void ParametricSurface::ResetOverflowCount() {
  for (Formula& formula : formulas_) formula.ResetOverflowCount();
}

void ParametricSurface::AddCountsOf(const ParametricSurface& copy) {
  for (std::size_t i = 0; i < formulas_.size(); ++i) formulas_[i].AddCountsOf(copy.formulas_[i]);
}

}  // namespace tremolas
