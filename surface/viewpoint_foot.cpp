#include "surface/viewpoint_foot.h"

#include <cmath>

namespace tremolas {
namespace {

// The foot must lie outside the rectangle enlarged by this factor on each side...
constexpr Real kForbiddenHalfSide = 0.55L;
// ...and is close when nearer than this fraction of the sides' sum.
constexpr Real kCloseFraction = 0.5L;

}  // namespace

FootPlace ViewpointFootPlace(Real cx, Real cy, Real sx, Real sy, const Point3& viewpoint) {
  const Real gx = std::fabs(viewpoint.x - cx) - kForbiddenHalfSide * sx;
  const Real gy = std::fabs(viewpoint.y - cy) - kForbiddenHalfSide * sy;
  if (gx < 0 && gy < 0) return FootPlace::kInside;
  if (kCloseFraction * (sx + sy) > gx + gy) return FootPlace::kClose;
  return FootPlace::kAway;
}

}  // namespace tremolas
