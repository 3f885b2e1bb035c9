#include "tools/direction_field.h"

#include <cmath>

#include "tools/local_geometry.h"

namespace tremolas {
namespace {

// Below it the roots count as not real and distinct.
constexpr Real kSmallestDiscriminant = 1e-10L;

}  // namespace

std::optional<Vector2> DirectionField(Formula& formula, const TracingParameters& tracing, Real x, Real y,
                                      Vector2 reference, LineBranch branch, LineKind kind) {
  const DerivativeTable t = LocalGeometry(formula, tracing, x, y);
  // The roots of a·du² + 2b·du·dv + c·dv² = 0.
  Real a = t.fxx;
  Real b = t.fxy;
  Real c = t.fyy;
  if (kind == LineKind::kCurvature) {
    const Real e = 1 + t.fx * t.fx;
    const Real f = t.fx * t.fy;
    const Real g = 1 + t.fy * t.fy;
    a = e * t.fxy - f * t.fxx;
    b = (e * t.fyy - g * t.fxx) * 0.5L;
    c = f * t.fyy - g * t.fxy;
  }
  const Real discriminant = b * b - a * c;
  if (!(discriminant >= kSmallestDiscriminant)) return std::nullopt;
  const Real root = std::sqrt(discriminant);
  const Real s = branch == LineBranch::kPlusRoot ? root : -root;
  // Two proportional forms of the root; the longer one is the better conditioned.
  const Real q1 = (s - b) * (s - b) + a * a;
  const Real q2 = (b + s) * (b + s) + c * c;
  Vector2 direction;
  if (q2 > q1) {
    const Real length = std::sqrt(q2);
    direction = {c / length, -(b + s) / length};
  } else {
    const Real length = std::sqrt(q1);
    direction = {(s - b) / length, a / length};
  }
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) return std::nullopt;
  if (Dot(direction, reference) < 0) direction = {-direction.x, -direction.y};
  return direction;
}

}  // namespace tremolas
