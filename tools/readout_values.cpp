/*
 * Gathers a surface point's position, parameters and curvatures into one record, deriving the
 * curvatures from the fundamental forms LocalGeometry gives there.
 */
#include "tools/readout_values.h"

#include "tools/local_geometry.h"

namespace tremolas {

ReadoutValues CurvatureValuesAt(Surface& surface, const TracingParameters& tracing, Vector2 uv) {
  const Point3 p = surface.PointAt(uv);
  ReadoutValues values;
  values.x = p.x;
  values.y = p.y;
  values.z = p.z;
  values.u = uv.x;
  values.v = uv.y;
  values.curvatures = CurvaturesOf(LocalGeometry(surface, tracing, uv));
  return values;
}

}  // namespace tremolas
