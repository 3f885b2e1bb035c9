#include "surface/geodesic_equation.h"

#include "surface/surface.h"
#include "surface/tangent_coordinates.h"

namespace tremolas {

Vector2 GeodesicAccelerationOfJet(const SurfaceJet& jet, Vector2 w) {
  const Point3 a = w.x * w.x * jet.puu + 2 * w.x * w.y * jet.puv + w.y * w.y * jet.pvv;
  // The inverse of the first form raises the index of -a·p_k.
  return TangentCoordinates(jet.pu, jet.pv, -a);
}

}  // namespace tremolas
