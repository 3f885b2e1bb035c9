#pragma once

#include <cstdint>

#include "surface/point3.h"
#include "tools/curve_pen.h"
#include "tools/direction_field.h"
#include "tools/step_controller.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

// The state of one pass of a line tracer: the stage slopes are unit
// directions, and every stage of a step is oriented by the same reference.
struct LineTraceState : TraceProgress {
  Vector2 reference;  // the last accepted k3
};

// One accepted step along the direction field, from state.p with the trial
// step state.hTrial; kNoSlope where the direction field fails at a stage.
StepOutcome AdaptiveLineStep(Surface& surface, const TracingParameters& tracing, LineTraceState& state,
                             LineBranch branch, LineKind kind);

// The tool of the asymptotic lines (blue) or the lines of curvature (red):
// both lines through the picked point, each traced forward and backward
// until it leaves the rectangle by a border, stops making progress or grows
// longer than 1.3·S. Notice 24 or 25 where no such lines pass.
void TraceLineFamily(ToolSurface& surface, CurvePen& pen, ToolHost& host, LineKind kind, std::int16_t col,
                     std::int16_t row, std::int16_t layer);

}  // namespace tremolas
