#pragma once

#include "formula/real.h"
#include "surface/point3.h"

namespace tremolas {

// A stretch of a line of sight: the points eye + s·direction for s from
// `near` to `far`, where the pick looks for the surface.
struct SightSpan {
  Point3 eye;
  Point3 direction;
  Real near = 0;
  Real far = 0;

  [[nodiscard]] Point3 At(Real s) const { return eye + s * direction; }
};

}  // namespace tremolas
