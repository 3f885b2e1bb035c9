/*
 * Works only from the rectangle and the grid indices of two samples: their offset is stretched to
 * a fixed length, turned both ways, and one of the two candidates is added to the centre.
 */
#include "surface/automatic_viewpoint.h"

#include <algorithm>
#include <cmath>

namespace tremolas {

namespace {
constexpr Real kDistanceInDiagonals = 3;
constexpr Real kTurnAngle = 0.3L;          // radians
constexpr Real kFlatHeightPerSide = 0.7L;  // height above a flat surface per unit of sx + sy
}  // namespace

Point3 ComputeAutomaticViewpoint(const AutomaticViewpointInputs& in) {
  const Real sx = in.sideX;
  const Real sy = in.sideY;
  const int dx = in.lowest.i - in.highest.i;
  const int dy = in.lowest.j - in.highest.j;
  // Both extremes at one sample give no direction, and q below would divide by zero.
  if (dx == 0 && dy == 0) {
    return {in.centreX + kDistanceInDiagonals * sx, in.centreY + kDistanceInDiagonals * sy,
            in.zmax + kFlatHeightPerSide * (sx + sy)};
  }
  // Sides 4 and 3 with dx = 10, dy = 0 give q = 3·5/40 = 0.375 and u = (15, 0), three diagonals
  // long.
  const Real q =
      kDistanceInDiagonals * std::sqrt((sx * sx + sy * sy) / ((dx * sx) * (dx * sx) + (dy * sy) * (dy * sy)));
  const Vector2 u{dx * q * sx, dy * q * sy};
  const Real c = std::cos(kTurnAngle);
  const Real s = std::sin(kTurnAngle);
  const Vector2 clockwise{c * u.x + s * u.y, -s * u.x + c * u.y};
  const Vector2 counterClockwise{c * u.x - s * u.y, s * u.x + c * u.y};
  // How well a direction lines up with one of the rectangle's diagonals.
  const auto alignment = [&](const Vector2& d) {
    return std::max(std::fabs(Dot(d, {sx, sy})), std::fabs(Dot(d, {sx, -sy})));
  };
  // Both candidates are equally long, so the products compare angles alone; a tie goes
  // counter-clockwise.
  const Vector2& chosen = alignment(counterClockwise) < alignment(clockwise) ? clockwise : counterClockwise;
  return {in.centreX + chosen.x, in.centreY + chosen.y, std::sqrt(sx * sx + sy * sy) + in.centreHeight};
}

}  // namespace tremolas
