#pragma once

#include "surface/fundamental_forms.h"
#include "surface/surface.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The step of the local geometry's differences: the mean of the
// computation's two finite-difference steps.
Real LocalGeometryStep(const TracingParameters& tracing);

// The fundamental forms of the surface at uv with that step.
FundamentalForms LocalGeometry(Surface& surface, const TracingParameters& tracing, Vector2 uv);

}  // namespace tremolas
