#pragma once

#include "surface/point3.h"
#include "surface/surface.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The acceleration of a geodesic of the surface in the parameter plane at
// uv with velocity w, with the local geometry's step.
Vector2 GeodesicField(Surface& surface, const TracingParameters& tracing, Vector2 uv, Vector2 w);

}  // namespace tremolas
