#include "surface/geodesic_equation.h"

#include "surface/surface.h"

namespace tremolas {

Vector2 GeodesicAccelerationOfJet(const SurfaceJet& jet, Vector2 w) {
  const Point3 a = w.x * w.x * jet.puu + 2 * w.x * w.y * jet.puv + w.y * w.y * jet.pvv;
  const Real e = Dot(jet.pu, jet.pu);
  const Real f = Dot(jet.pu, jet.pv);
  const Real g = Dot(jet.pv, jet.pv);
  const Real au = Dot(a, jet.pu);
  const Real av = Dot(a, jet.pv);
  const Real det = e * g - f * f;
  return {(f * av - g * au) / det, (f * au - e * av) / det};
}

}  // namespace tremolas
