#pragma once

#include "surface/surface.h"
#include "surface/tracing_parameters.h"
#include "tools/curvatures.h"

namespace tremolas {

// What the curvature readout shows of one surface point: where it is in
// space and in the parameter plane, and its curvatures.
struct ReadoutValues {
  Real x = 0;
  Real y = 0;
  Real z = 0;
  Real u = 0;
  Real v = 0;
  Curvatures curvatures;
};

// The point of the surface at uv and its curvatures.
ReadoutValues CurvatureValuesAt(Surface& surface, const TracingParameters& tracing, Vector2 uv);

}  // namespace tremolas
