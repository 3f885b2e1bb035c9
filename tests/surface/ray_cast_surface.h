#pragma once

#include <algorithm>
#include <cmath>

#include "formula/real.h"
#include "surface/point3.h"

namespace tremolas::testing {

// The surface z = f(x, y) over a rectangle, seen from a viewpoint, answered
// the slow and plain way, with nothing of the program's own method: whether
// a point is seen by walking the line of sight in fine steps and looking for
// a crossing of the surface, and which face is turned to the viewer from the
// sign of N·(V - P) with central differences.
class RayCastSurface {
 public:
  using Function = Real (*)(Real, Real);

  RayCastSurface(Function f, Real xmin, Real ymin, Real sideX, Real sideY, const Point3& viewer)
      : f_(f), xmin_(xmin), ymin_(ymin), xmax_(xmin + sideX), ymax_(ymin + sideY), viewer_(viewer) {}

  [[nodiscard]] Point3 At(Real x, Real y) const { return {x, y, f_(x, y)}; }

  // Whether the line of sight from the viewer to p meets the surface before
  // it reaches p (the last thousandth of it, where it leaves p's own
  // neighbourhood, is not looked at).
  [[nodiscard]] bool Seen(const Point3& p) const {
    constexpr int kSteps = 3000;
    constexpr Real kNearEnd = 1 - 1e-3L;
    const Point3 d = p - viewer_;
    // Only the stretch of the line over the rectangle can meet the surface.
    Real s0 = 0;
    Real s1 = kNearEnd;
    if (!Clip(viewer_.x, d.x, xmin_, xmax_, s0, s1) || !Clip(viewer_.y, d.y, ymin_, ymax_, s0, s1)) return true;
    bool above = false;
    for (int i = 0; i <= kSteps; ++i) {
      const Real s = s0 + (s1 - s0) * i / kSteps;
      const Point3 q = viewer_ + d * s;
      const bool nowAbove = q.z > f_(q.x, q.y);
      if (i > 0 && nowAbove != above) return false;
      above = nowAbove;
    }
    return true;
  }

  // Whether the viewer is above the tangent plane at (x, y): the upper face
  // is the one turned to it.
  [[nodiscard]] bool UpperFaceSeen(Real x, Real y) const {
    const Real h = 1e-6L * std::max(xmax_ - xmin_, ymax_ - ymin_);
    const Real fx = (f_(x + h, y) - f_(x - h, y)) / (2 * h);
    const Real fy = (f_(x, y + h) - f_(x, y - h)) / (2 * h);
    const Point3 toViewer = viewer_ - At(x, y);
    return -fx * toViewer.x - fy * toViewer.y + toViewer.z > 0;
  }

 private:
  // Narrows [s0, s1] to where origin + s·dir lies within [low, high].
  static bool Clip(Real origin, Real dir, Real low, Real high, Real& s0, Real& s1) {
    if (dir == 0) return origin >= low && origin <= high;
    Real a = (low - origin) / dir;
    Real b = (high - origin) / dir;
    if (a > b) std::swap(a, b);
    s0 = std::max(s0, a);
    s1 = std::min(s1, b);
    return s0 < s1;
  }

  Function f_;
  Real xmin_;
  Real ymin_;
  Real xmax_;
  Real ymax_;
  Point3 viewer_;
};

}  // namespace tremolas::testing
