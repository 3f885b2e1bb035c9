#pragma once

#include <memory>
#include <optional>

#include "formula/formula.h"
#include "surface/domain_sample.h"
#include "surface/surface.h"

namespace tremolas {

// The graph z = f(x, y) of the formula over the domain rectangle, as a
// surface with u = x and v = y: p = (x, y, f), p_x = (1, 0, fx),
// p_y = (0, 1, fy), and the upward normal p_x x p_y = (-fx, -fy, 1). Every
// edge is a border. It keeps the graph's own arithmetic, on which its
// pictures and curves depend to the last bit: the seven values of its
// derivatives, the forward differences of the apparent contour, its own
// forms of the curvatures and the geodesic equation, and the bisection of a
// line of sight by the height above it.
class GraphSurface final : public Surface {
 public:
  // The formula must outlive the surface.
  GraphSurface(Formula& formula, const DomainSample& sample);

  [[nodiscard]] const ParameterDomain& domain() const override { return domain_; }
  Point3 PointAt(Vector2 uv) override { return {uv.x, uv.y, formula_.EvalSurface(uv.x, uv.y)}; }
  // Central differences.
  SurfaceFrame FrameAt(Vector2 uv, Real h) override;
  // The seven values of Derivatives.
  SurfaceJet JetAt(Vector2 uv, Real h) override;
  [[nodiscard]] std::unique_ptr<Surface> ForAnotherThread() const override;

  SurfaceFrame ForwardFrame(const SurfacePoint& at, Vector2 h) override;
  [[nodiscard]] Real ViewerSide(const SurfaceFrame& frame, const Point3& viewer) const override;
  // Towards the foot of q in the plane of x and y.
  [[nodiscard]] Vector2 DirectionTowards(const SurfaceFrame& frame, const Point3& q) const override;
  FundamentalForms FormsAt(Vector2 uv, Real h) override;
  Vector2 GeodesicAcceleration(Vector2 uv, Vector2 w, Real h) override;
  // The bisection of the span by the sign of f minus the height of the sight.
  std::optional<Vector2> SightMeets(const SightSpan& span) override;
  // (x, y) of q.
  std::optional<Vector2> ParameterOf(const Point3& q) override { return Horizontal(q); }

 private:
  // The first and second partial derivatives of f at one point.
  struct Derivatives {
    Real fx = 0;
    Real fy = 0;
    Real fxx = 0;
    Real fxy = 0;
    Real fyy = 0;
    Real z = 0;
  };
  // Central differences of f from seven values, the mixed derivative from
  // the diagonal (x + h, y + h), (x - h, y - h) only, which is exact for a
  // quadratic f.
  Derivatives DerivativesAt(Vector2 uv, Real h);

  GraphSurface(std::unique_ptr<Formula> own, const ParameterDomain& domain);

  std::unique_ptr<Formula> own_;  // the copy of another thread's surface; null for the formula in force
  Formula& formula_;
  ParameterDomain domain_;
};

}  // namespace tremolas
