#pragma once

#include <memory>

#include "formula/real.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"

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
  // graph's; a parametric surface differences with steps fitted to its own
  // intervals and does not use `h`).
  virtual SurfaceFrame FrameAt(Vector2 uv, Real h) = 0;
  // The point with its first and second partial derivatives, by differences
  // of the step `h` (as for FrameAt).
  virtual SurfaceJet JetAt(Vector2 uv, Real h) = 0;

  [[nodiscard]] virtual std::unique_ptr<Surface> ForAnotherThread() const = 0;
};

}  // namespace tremolas
