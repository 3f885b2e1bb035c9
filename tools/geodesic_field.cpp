/*
 * Hands the acceleration to the surface itself, with the step LocalGeometryStep derives from
 * tracing.
 */
#include "tools/geodesic_field.h"

#include "tools/local_geometry.h"

namespace tremolas {

Vector2 GeodesicField(Surface& surface, const TracingParameters& tracing, Vector2 uv, Vector2 w) {
  return surface.GeodesicAcceleration(uv, w, LocalGeometryStep(tracing));
}

}  // namespace tremolas
