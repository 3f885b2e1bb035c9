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

// (a - b) / (2h): the central first difference.
Point3 FirstDifference(const Point3& a, const Point3& b, Real h) { return Held((a - b) / (2 * h)); }

// (a + b - 2c) / h²: the central second difference.
Point3 SecondDifference(const Point3& a, const Point3& b, const Point3& c, Real h) {
  return Held((a + b - 2 * c) / (h * h));
}

}  // namespace

ParametricSurface::ParametricSurface(Formulas formulas, Real uMin, Real uMax, Real vMin, Real vMax)
    : formulas_(std::move(formulas)),
      domain_{uMin, uMax, vMin, vMax},
      steps_{kDifferenceFraction * (uMax - uMin), kDifferenceFraction * (vMax - vMin)} {
  domain_ = FindEdgeJoins(*this);
}

ParametricSurface::ParametricSurface(const ParametricSurface& original, ForAnotherThreadTag)
    : formulas_{original.formulas_[0].ForAnotherThread(), original.formulas_[1].ForAnotherThread(),
                original.formulas_[2].ForAnotherThread()},
      domain_(original.domain_),
      steps_(original.steps_) {}

Point3 ParametricSurface::PointAt(Vector2 uv) {
  return {formulas_[0].EvalSurface(uv.x, uv.y), formulas_[1].EvalSurface(uv.x, uv.y),
          formulas_[2].EvalSurface(uv.x, uv.y)};
}

SurfaceFrame ParametricSurface::FrameAt(Vector2 uv, Real /*h*/) {
  const Vector2 du{steps_.x, 0};
  const Vector2 dv{0, steps_.y};
  return {PointAt(uv), FirstDifference(PointAt(uv + du), PointAt(uv - du), steps_.x),
          FirstDifference(PointAt(uv + dv), PointAt(uv - dv), steps_.y)};
}

SurfaceJet ParametricSurface::JetAt(Vector2 uv, Real /*h*/) {
  const Vector2 du{steps_.x, 0};
  const Vector2 dv{0, steps_.y};
  const Point3 centre = PointAt(uv);
  const Point3 east = PointAt(uv + du);
  const Point3 west = PointAt(uv - du);
  const Point3 north = PointAt(uv + dv);
  const Point3 south = PointAt(uv - dv);
  const Point3 northEast = PointAt(uv + du + dv);
  const Point3 northWest = PointAt(uv - du + dv);
  const Point3 southEast = PointAt(uv + du - dv);
  const Point3 southWest = PointAt(uv - du - dv);
  SurfaceJet jet;
  jet.p = centre;
  jet.pu = FirstDifference(east, west, steps_.x);
  jet.pv = FirstDifference(north, south, steps_.y);
  jet.puu = SecondDifference(east, west, centre, steps_.x);
  jet.pvv = SecondDifference(north, south, centre, steps_.y);
  jet.puv = Held((northEast - northWest - southEast + southWest) / (4 * steps_.x * steps_.y));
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
