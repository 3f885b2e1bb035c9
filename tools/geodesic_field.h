#pragma once

#include "formula/formula.h"
#include "surface/point3.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The acceleration of a geodesic of the graph in the parameter plane at
// (x, y) with velocity w:
//   x″ = -fx·(fxx·x′² + 2·fxy·x′·y′ + fyy·y′²)/(1 + fx² + fy²), likewise y″ with fy.
Vector2 GeodesicField(Formula& formula, const TracingParameters& tracing, Real x, Real y, Vector2 w);

}  // namespace tremolas
