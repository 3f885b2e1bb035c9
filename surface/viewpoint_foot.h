#pragma once

#include "surface/point3.h"

namespace tremolas {

// Where the foot (x, y) of a viewpoint lies with respect to the domain
// rectangle of centre (cx, cy) and sides sx, sy.
enum class FootPlace {
  kAway,    // far enough
  kClose,   // outside, but close: some approximations may not hold
  kInside,  // inside the rectangle enlarged to 1.1 times its sides: refused
};

[[nodiscard]] FootPlace ViewpointFootPlace(Real cx, Real cy, Real sx, Real sy, const Point3& viewpoint);

}  // namespace tremolas
