/*
 * Solves a 2 by 2 least-squares system for a tangent vector.
 */
#include "surface/tangent_coordinates.h"

namespace tremolas {

Vector2 TangentCoordinates(const Point3& pu, const Point3& pv, const Point3& r) {
  const Real e = Dot(pu, pu);
  const Real f = Dot(pu, pv);
  const Real g = Dot(pv, pv);
  const Real ru = Dot(r, pu);
  const Real rv = Dot(r, pv);
  // Zero when the tangents are parallel, leaving quotients that are not finite.
  const Real det = e * g - f * f;
  return {(ru * g - rv * f) / det, (rv * e - ru * f) / det};
}

}  // namespace tremolas
