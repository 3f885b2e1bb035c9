#pragma once

#include <cstdint>

#include "surface/point3.h"
#include "tools/curve_pen.h"
#include "tools/step_controller.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

struct GeodesicStart {
  bool ok = false;  // false: the drag could not be lifted, the start heads for the viewer
  Vector2 w0;       // initial velocity, of L1 length S/50
};

// The initial velocity whose screen image at the pixel (col, row) of the
// surface point over p points along the drag (dcol, drow), by inverting the
// projection to first order on the tangent plane. On the apparent contour,
// or where that inversion gives no direction, the velocity points from p
// towards the viewpoint instead (on a graph, towards its foot).
GeodesicStart GeodesicStartVelocity(ToolSurface& surface, Vector2 p, std::int16_t col, std::int16_t row,
                                    std::int16_t dcol, std::int16_t drow);

// The state of a geodesic trace: its point and velocity in the parameter
// plane; the stage slopes are the accelerations of the geodesic field.
struct GeodesicTraceState : TraceProgress {
  GeodesicTraceState() { hUsed = hTrial = 1; }  // the first step

  Vector2 w;
};

// One accepted step of the second-order system P′ = w, w′ = GeodesicField;
// false (nothing moved) when the tolerance cannot be met, as on a tiny
// domain or where the field is not finite.
[[nodiscard]] bool AdaptiveGeodesicStep(Surface& surface, const TracingParameters& tracing, GeodesicTraceState& state);

// The geodesic from the parameter point p with the velocity w0, as one
// pass drawn with the pen: forward until it leaves the rectangle by a
// border or is longer than 4·S; across a seam it goes on from the other
// side. `sample` measures the rectangle.
void DrawGeodesicPass(Surface& surface, const TracingParameters& tracing, const DomainSample& sample, CurvePen& pen,
                      Vector2 p, Vector2 w0);

// The geodesic tool (green): the geodesic that leaves the picked point in
// the dragged screen direction, forward until it leaves the rectangle by a
// border or is longer than 4·S. Notice 29 when the direction comes from the fallback.
void TraceGeodesic(ToolSurface& surface, CurvePen& pen, ToolHost& host, std::int16_t col, std::int16_t row,
                   std::int16_t dcol, std::int16_t drow, std::int16_t layer);

}  // namespace tremolas
