#include "surface/surface.h"

#include "surface/geodesic_equation.h"
#include "surface/sight_meeting.h"

namespace tremolas {

SurfaceFrame Surface::ForwardFrame(const SurfacePoint& at, Vector2 h) {
  const Point3 east = PointAt({at.uv.x + h.x, at.uv.y});
  const Point3 north = PointAt({at.uv.x, at.uv.y + h.y});
  return {at.p, (east - at.p) / h.x, (north - at.p) / h.y};
}

Real Surface::ViewerSide(const SurfaceFrame& frame, const Point3& viewer) const {
  return Dot(viewer - frame.p, Cross(frame.pu, frame.pv));
}

Vector2 Surface::DirectionTowards(const SurfaceFrame& frame, const Point3& q) const {
  // The tangent vector a·p_u + b·p_v nearest q - p: the first form's
  // equations, solved by Cramer's rule.
  const Point3 towards = q - frame.p;
  const Real e = Dot(frame.pu, frame.pu);
  const Real f = Dot(frame.pu, frame.pv);
  const Real g = Dot(frame.pv, frame.pv);
  const Real ru = Dot(towards, frame.pu);
  const Real rv = Dot(towards, frame.pv);
  const Real det = e * g - f * f;
  return {(ru * g - rv * f) / det, (rv * e - ru * f) / det};
}

FundamentalForms Surface::FormsAt(Vector2 uv, Real h) { return FormsOfJet(JetAt(uv, h)); }

Vector2 Surface::GeodesicAcceleration(Vector2 uv, Vector2 w, Real h) {
  return GeodesicAccelerationOfJet(JetAt(uv, h), w);
}

std::optional<Vector2> Surface::SightMeets(const SightSpan& span) { return SightMeetsSurface(*this, span); }

std::optional<Vector2> Surface::ParameterOf(const Point3& q) { return NearestParameter(*this, q); }

}  // namespace tremolas
