/*
 * Takes the height straight from the formula, but the curvatures from finite differences around
 * the same point.
 */
#include "tools/readout_values.h"

#include "tools/local_geometry.h"

namespace tremolas {

ReadoutValues CurvatureValuesAt(Formula& formula, const TracingParameters& tracing, Real x, Real y) {
  ReadoutValues values;
  values.x = x;
  values.y = y;
  values.z = formula.EvalSurface(x, y);
  values.curvatures = CurvaturesOf(LocalGeometry(formula, tracing, x, y));
  return values;
}

}  // namespace tremolas
