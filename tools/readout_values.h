#pragma once

#include "formula/formula.h"
#include "surface/tracing_parameters.h"
#include "tools/curvatures.h"

namespace tremolas {

// What the curvature readout shows of one surface point.
struct ReadoutValues {
  Real x = 0;
  Real y = 0;
  Real z = 0;
  Curvatures curvatures;
};

// The height and the curvatures of the surface over (x, y).
ReadoutValues CurvatureValuesAt(Formula& formula, const TracingParameters& tracing, Real x, Real y);

}  // namespace tremolas
