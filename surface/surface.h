#pragma once

#include <memory>
#include <optional>

#include "formula/real.h"
#include "surface/fundamental_forms.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"
#include "surface/sight_span.h"
#include "surface/surface_point.h"

namespace tremolas {

// A point of the surface with its first partial derivatives: the tangent
// vectors p_u and p_v, whose cross product p_u x p_v is the normal that
// names the upper face.
struct SurfaceFrame {
  Point3 p;
  Point3 pu;
  Point3 pv;
};

// The frame with the second partial derivatives, for the local geometry.
struct SurfaceJet {
  Point3 p;
  Point3 pu;
  Point3 pv;
  Point3 puu;
  Point3 puv;
  Point3 pvv;
};

// The surface a picture shows and the tools work on: a map p(u, v) from the
// parameter rectangle into space. A graph z = f(x, y) is one kind, with
// u = x, v = y; a parametric surface given by three formulas is another.
// Evaluation counts and keeps registers, so a surface is used by one thread;
// ForAnotherThread gives a copy for another one.
//
// The virtual functions with a body work for any surface from its points,
// frames and jets; a graph overrides them with its own arithmetic, which its
// pictures and curves depend on to the last bit.
class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  virtual ~Surface() = default;

  // The parameter rectangle and what its edges are on the surface.
  [[nodiscard]] virtual const ParameterDomain& domain() const = 0;

  // The point p(u, v).
  virtual Point3 PointAt(Vector2 uv) = 0;
  // The point with its tangent vectors, by differences of the step `h` (a
  // parametric surface given no positive step takes steps fitted to its
  // intervals).
  virtual SurfaceFrame FrameAt(Vector2 uv, Real h) = 0;
  // The point with its first and second partial derivatives, by differences
  // of the step `h` (as for FrameAt).
  virtual SurfaceJet JetAt(Vector2 uv, Real h) = 0;

  [[nodiscard]] virtual std::unique_ptr<Surface> ForAnotherThread() const = 0;

  // The point over uv with its parameter point.
  SurfacePoint Lift(Vector2 uv) { return {uv, PointAt(uv)}; }

  // The tangent vectors at the surface point `at` by forward differences of
  // the steps `h.x` along u and `h.y` along v: two more points.
  virtual SurfaceFrame ForwardFrame(const SurfacePoint& at, Vector2 h);
  // (V - p)·(p_u x p_v) for the viewer at V: positive where the viewer sees
  // the upper face, zero on the apparent contour.
  [[nodiscard]] virtual Real ViewerSide(const SurfaceFrame& frame, const Point3& viewer) const;
  // The parameter direction in which the surface heads from the frame's
  // point towards the point q: the tangent plane's nearest approach to it.
  [[nodiscard]] virtual Vector2 DirectionTowards(const SurfaceFrame& frame, const Point3& q) const;

  // The fundamental forms at uv from the jet of the step h.
  virtual FundamentalForms FormsAt(Vector2 uv, Real h);
  // The acceleration (u″, v″) of the geodesic through uv with the
  // parameter velocity w, from the jet of the step h.
  virtual Vector2 GeodesicAcceleration(Vector2 uv, Vector2 w, Real h);

  // The parameter point where the line of sight meets the surface within
  // the span, nearest the eye; none where no meeting is found. The point
  // may lie a little beyond a border edge.
  virtual std::optional<Vector2> SightMeets(const SightSpan& span);
  // The parameter point of the space point q, which lies on the surface
  // within a pick's rounding; none where none is found.
  virtual std::optional<Vector2> ParameterOf(const Point3& q);
};

}  // namespace tremolas
