#include "tools/direction_field.h"

#include <cmath>

#include "tools/local_geometry.h"

namespace tremolas {
namespace {

// Below it the roots count as not real and distinct.
constexpr Real kSmallestDiscriminant = 1e-10L;

}  // namespace

std::optional<Vector2> DirectionField(Surface& surface, const TracingParameters& tracing, Vector2 uv, Vector2 reference,
                                      LineBranch branch, LineKind kind) {
  const FundamentalForms t = LocalGeometry(surface, tracing, uv);
  // The roots of a·du² + 2b·du·dv + c·dv² = 0: the second form for the
  // asymptotic lines; for the lines of curvature
  // (em - fl)·du² + (en - gl)·du·dv + (fn - gm)·dv².
  Real a = t.l;
  Real b = t.m;
  Real c = t.n;
  if (kind == LineKind::kCurvature) {
    a = t.e * t.m - t.f * t.l;
    b = (t.e * t.n - t.g * t.l) * 0.5L;
    c = t.f * t.n - t.g * t.m;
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
