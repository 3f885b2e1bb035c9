/*
 * Treats z = f(x, y) as a surface by evaluating the formula around a point and turning differences
 * of height into tangents, curvatures and geodesic accelerations. JetAt, FormsAt and
 * GeodesicAcceleration share the seven evaluations of DerivativesAt, while FrameAt and
 * ForwardFrame need first derivatives only and evaluate less. The heights come through one formula
 * reference, bound either to the caller's formula or to the copy that a surface made for another
 * thread owns.
 */
#include "surface/graph_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tremolas {
namespace {

constexpr Real kNarrowEnough = 0.001L;  // bisection width, along the normalised ray
// On a ray whose parameters are beyond 1e9 (a rectangle of that size) the
// width that is narrow enough grows with them, so that the bisection ends
// within its steps and above the spacing of the reals there.
constexpr Real kNarrowEnoughPerLength = 1e-12L;
constexpr int kMostBisectionSteps = 100;

ParameterDomain DomainOf(const DomainSample& sample) {
  return {
      .uMin = sample.xmin, .uMax = sample.xmin + sample.sideX, .vMin = sample.ymin, .vMax = sample.ymin + sample.sideY};
}

}  // namespace

GraphSurface::GraphSurface(Formula& formula, const DomainSample& sample)
    : formula_(formula), domain_(DomainOf(sample)) {}

// formula_ binds to *own_, which works only because own_ is declared before it in the class and is
// therefore initialised first; keep that order.
GraphSurface::GraphSurface(std::unique_ptr<Formula> own, const ParameterDomain& domain)
    : own_(std::move(own)), formula_(*own_), domain_(domain) {}

std::unique_ptr<Surface> GraphSurface::ForAnotherThread() const {
  // The constructor that takes ownership is private, so std::make_unique could not call it.
  return std::unique_ptr<Surface>(new GraphSurface(std::make_unique<Formula>(formula_.ForAnotherThread()), domain_));
}

GraphSurface::Derivatives GraphSurface::DerivativesAt(Vector2 uv, Real h) {
  const Real x = uv.x;
  const Real y = uv.y;
  const Real north = formula_.EvalSurface(x, y + h);
  const Real northEast = formula_.EvalSurface(x + h, y + h);
  const Real west = formula_.EvalSurface(x - h, y);
  const Real centre = formula_.EvalSurface(x, y);
  const Real east = formula_.EvalSurface(x + h, y);
  const Real southWest = formula_.EvalSurface(x - h, y - h);
  const Real south = formula_.EvalSurface(x, y - h);
  const Real h2 = h * h;
  Derivatives t;
  t.fx = (east - west) * 0.5L / h;
  t.fy = (north - south) * 0.5L / h;
  t.fxx = (east + west - 2 * centre) / h2;
  t.fyy = (north + south - 2 * centre) / h2;
  // For f = xy at the origin with h = 1, the four axis values and the centre are 0 and both
  // diagonal values are 1, giving -2 * -0.5 = 1.
  t.fxy = (east + west + north + south - 2 * centre - northEast - southWest) * -0.5L / h2;
  t.z = centre;
  return t;
}

SurfaceFrame GraphSurface::FrameAt(Vector2 uv, Real h) {
  const Real z = formula_.EvalSurface(uv.x, uv.y);
  const Real fx = (formula_.EvalSurface(uv.x + h, uv.y) - formula_.EvalSurface(uv.x - h, uv.y)) * 0.5L / h;
  const Real fy = (formula_.EvalSurface(uv.x, uv.y + h) - formula_.EvalSurface(uv.x, uv.y - h)) * 0.5L / h;
  return {{uv.x, uv.y, z}, {1, 0, fx}, {0, 1, fy}};
}

SurfaceJet GraphSurface::JetAt(Vector2 uv, Real h) {
  const Derivatives t = DerivativesAt(uv, h);
  return {{uv.x, uv.y, t.z}, {1, 0, t.fx}, {0, 1, t.fy}, {0, 0, t.fxx}, {0, 0, t.fxy}, {0, 0, t.fyy}};
}

SurfaceFrame GraphSurface::ForwardFrame(const SurfacePoint& at, Vector2 h) {
  const Real x = at.uv.x;
  const Real y = at.uv.y;
  // The height already stored in the point stands in for f(x, y), so at.p must be the surface
  // point at at.uv; neither component of h may be zero.
  const Real z = at.p.z;
  const Real fx = (formula_.EvalSurface(x + h.x, y) - z) / h.x;
  const Real fy = (formula_.EvalSurface(x, y + h.y) - z) / h.y;
  return {at.p, {1, 0, fx}, {0, 1, fy}};
}

Real GraphSurface::ViewerSide(const SurfaceFrame& frame, const Point3& viewer) const {
  const Point3& p = frame.p;
  // This is (viewer - p) dotted with the normal (-fx, -fy, 1), positive when the viewer is above
  // the tangent plane. With p at the origin, fx = 1, fy = 0 and the viewer at (2, 0, 3) it gives 3
  // - 2 = 1.
  return (viewer.z - p.z) + (p.x - viewer.x) * frame.pu.z + (p.y - viewer.y) * frame.pv.z;
}

Vector2 GraphSurface::DirectionTowards(const SurfaceFrame& frame, const Point3& q) const {
  return Horizontal(q) - Horizontal(frame.p);
}

FundamentalForms GraphSurface::FormsAt(Vector2 uv, Real h) {
  const Derivatives t = DerivativesAt(uv, h);
  FundamentalForms forms;
  forms.e = t.fx * t.fx + 1;
  forms.f = t.fx * t.fy;
  forms.g = t.fy * t.fy + 1;
  forms.l = t.fxx;
  forms.m = t.fxy;
  forms.n = t.fyy;
  // EG - F² reduces to 1 + fx² + fy² here, and e and g each bring a 1, so one is taken off.
  forms.normalSquared = forms.e + forms.g - 1;
  return forms;
}

Vector2 GraphSurface::GeodesicAcceleration(Vector2 uv, Vector2 w, Real h) {
  // x″ = -fx·(fxx·x′² + 2·fxy·x′·y′ + fyy·y′²)/(1 + fx² + fy²), likewise y″ with fy.
  const Derivatives t = DerivativesAt(uv, h);
  const Real metric = t.fx * t.fx + 1 + t.fy * t.fy;
  const Real c = (w.x * w.x * t.fxx + 2 * t.fxy * w.x * w.y + w.y * w.y * t.fyy) / metric;
  return {-t.fx * c, -t.fy * c};
}

std::optional<Vector2> GraphSurface::SightMeets(const SightSpan& span) {
  const Point3& v = span.eye;
  const Point3& d = span.direction;
  Real sA = span.near;
  Real sB = span.far;
  const auto onRay = [&](Real s) { return Horizontal(v) + s * Horizontal(d); };
  const auto heightAboveRay = [&](Real s, Vector2 p) { return formula_.EvalSurface(p.x, p.y) - (v.z + s * d.z); };
  // Only the near end's sign is taken, so the span has to hold a crossing: without a change of
  // sign the halving closes in on the far end.
  Real gA = heightAboveRay(sA, onRay(sA));
  const Real length = std::max(std::fabs(sA), std::fabs(sB));
  const Real narrowEnough =
      std::isfinite(length) ? std::max(kNarrowEnough, kNarrowEnoughPerLength * length) : kNarrowEnough;
  Vector2 p;
  Real width = 0;
  int steps = 0;
  do {
    const Real m = (sA + sB) * 0.5L;
    p = onRay(m);
    const Real gm = heightAboveRay(m, p);
    if (gm == 0) {
      // An exact hit has no side to keep; a zero width ends the loop with p on the crossing.
      width = 0;
    } else if ((gm < 0) == (gA < 0)) {
      sA = m;
      gA = gm;
      width = std::fabs(sB - m);
    } else {
      sB = m;
      width = std::fabs(m - sA);
    }
    ++steps;
  } while (!(width < narrowEnough) && steps <= kMostBisectionSteps);
  // A NaN width fails the loop's comparison, so the halving runs on to its cap and the result is
  // empty instead of a meaningless point.
  if (steps > kMostBisectionSteps) return std::nullopt;
  return p;
}

}  // namespace tremolas
