#pragma once

#include <cstdint>

#include "surface/point3.h"
#include "tools/curve_pen.h"
#include "tools/direction_field.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

// The state of one pass of a line tracer.
struct LineTraceState {
  Vector2 p;          // current point
  Vector2 reference;  // orients every stage: the last accepted k3
  Vector2 k1;         // stage slopes of the last attempt (unit directions)
  Vector2 k2;
  Vector2 k3;
  Real hUsed = 0;  // signed: negative on the backward pass
  Real hTrial = 0;
  Real relLen = 0;    // L1 length of the last accepted step over S
  Real dist = 0;      // L1 length travelled
  Real sumSides = 0;  // S
};

enum class LineStepOutcome : std::uint8_t {
  kAccepted,
  kNoDirection,       // the direction field failed at a stage
  kNoAcceptableStep,  // the error tolerance cannot be met (a tiny domain)
};

// One accepted step of the adaptive third-order Runge-Kutta scheme along the
// direction field, from state.p with the trial step state.hTrial.
LineStepOutcome AdaptiveLineStep(Formula& formula, const TracingParameters& tracing, LineTraceState& state, int branch,
                                 LineKind kind);

// The tool of the asymptotic lines (blue) or the lines of curvature (red):
// both lines through the picked point, each traced forward and backward
// until it leaves the rectangle, stops making progress or grows longer than
// 1.3·S. Notice 24 or 25 where no such lines pass.
void TraceLineFamily(ToolSurface& surface, CurvePen& pen, ToolHost& host, LineKind kind, std::int16_t col,
                     std::int16_t row, std::int16_t layer);

}  // namespace tremolas
