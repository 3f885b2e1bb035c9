/*
 * Takes fundamental forms with one step for both parameters: finite-difference steps 0.01 and 0.03
 * give 0.02.
 */
#include "tools/local_geometry.h"

namespace tremolas {

Real LocalGeometryStep(const TracingParameters& tracing) { return (tracing.fdStepX + tracing.fdStepY) * 0.5L; }

FundamentalForms LocalGeometry(Surface& surface, const TracingParameters& tracing, Vector2 uv) {
  return surface.FormsAt(uv, LocalGeometryStep(tracing));
}

}  // namespace tremolas
