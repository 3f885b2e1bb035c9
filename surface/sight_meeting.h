#pragma once

#include <optional>

#include "surface/point3.h"
#include "surface/sight_span.h"

namespace tremolas {

class Surface;

// Where a line of sight meets any surface: Newton's method on
// p(u, v) = eye + s·direction in (u, v, s), started from the points of a
// coarse grid of the parameter rectangle nearest the span; of the meetings
// within the span (a little slack at its ends) the nearest the eye. None
// where no start converges there.
std::optional<Vector2> SightMeetsSurface(Surface& surface, const SightSpan& span);

// The parameter point whose surface point is nearest q, by Gauss and
// Newton's method from the nearest point of the same grid: for a point
// known to lie on the surface. None where the method does not converge.
std::optional<Vector2> NearestParameter(Surface& surface, const Point3& q);

}  // namespace tremolas
