/*
 * Gives any surface its default geometry and picking from PointAt and JetAt alone. Curvature and
 * geodesics read one jet; the two pick queries pass the surface itself to the grid search and
 * Newton refinement.
 */
#include "surface/surface.h"

#include "surface/geodesic_equation.h"
#include "surface/sight_meeting.h"
#include "surface/tangent_coordinates.h"

namespace tremolas {

// `at.p` must already be the point over `at.uv`, as it is not evaluated again, and neither step
// may be zero.
SurfaceFrame Surface::ForwardFrame(const SurfacePoint& at, Vector2 h) {
  const Point3 east = PointAt({at.uv.x + h.x, at.uv.y});
  const Point3 north = PointAt({at.uv.x, at.uv.y + h.y});
  return {at.p, (east - at.p) / h.x, (north - at.p) / h.y};
}

// The normal is not scaled to unit length, so the sign is the answer and the size is no distance.
Real Surface::ViewerSide(const SurfaceFrame& frame, const Point3& viewer) const {
  return Dot(viewer - frame.p, Cross(frame.pu, frame.pv));
}

Vector2 Surface::DirectionTowards(const SurfaceFrame& frame, const Point3& q) const {
  return TangentCoordinates(frame.pu, frame.pv, q - frame.p);
}

FundamentalForms Surface::FormsAt(Vector2 uv, Real h) { return FormsOfJet(JetAt(uv, h)); }

Vector2 Surface::GeodesicAcceleration(Vector2 uv, Vector2 w, Real h) {
  return GeodesicAccelerationOfJet(JetAt(uv, h), w);
}

std::optional<Vector2> Surface::SightMeets(const SightSpan& span) { return SightMeetsSurface(*this, span); }

std::optional<Vector2> Surface::ParameterOf(const Point3& q) { return NearestParameter(*this, q); }

}  // namespace tremolas
