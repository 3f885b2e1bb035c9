#pragma once

#include <optional>
#include <vector>

#include "surface/point3.h"
#include "surface/sight_span.h"

namespace tremolas {

class Surface;

// A point where a line of sight eye + s·direction meets a surface.
struct SightMeeting {
  Vector2 uv;  // brought back across the seams into the rectangle
  Real s = 0;
};

// Every meeting of the half-line s > 0 with any surface, nearest the eye
// first: the line is cut with the triangles of a grid of the parameter
// rectangle, and each crossing is made exact by Newton's method on
// p(u, v) = eye + s·direction in (u, v, s) from the triangle's point. Where
// Newton's method does not settle (the line grazes the surface there) the
// triangle's point stands. Two crossings of one meeting (on an edge the
// triangles share) count once.
std::vector<SightMeeting> SightMeetings(Surface& surface, const Point3& eye, const Point3& direction);

// The meeting within the span (with a little slack at its ends) nearest
// the eye; none where there is none.
std::optional<Vector2> SightMeetsSurface(Surface& surface, const SightSpan& span);

// The parameter point whose surface point is nearest q, by Gauss and
// Newton's method from the nearest point of a grid: for a point known to
// lie on the surface. None where the nearest point found is not near q.
std::optional<Vector2> NearestParameter(Surface& surface, const Point3& q);

}  // namespace tremolas
