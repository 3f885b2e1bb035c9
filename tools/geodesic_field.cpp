/*
 * Scales the negated gradient by the second derivatives taken along w, over 1 + fx² + fy²; where
 * the gradient vanishes, so does the acceleration.
 */
#include "tools/geodesic_field.h"

#include "tools/local_geometry.h"

namespace tremolas {

Vector2 GeodesicField(Formula& formula, const TracingParameters& tracing, Real x, Real y, Vector2 w) {
  const DerivativeTable t = LocalGeometry(formula, tracing, x, y);
  const Real metric = t.fx * t.fx + 1 + t.fy * t.fy;
  const Real c = (w.x * w.x * t.fxx + 2 * t.fxy * w.x * w.y + w.y * w.y * t.fyy) / metric;
  return {-t.fx * c, -t.fy * c};
}

}  // namespace tremolas
