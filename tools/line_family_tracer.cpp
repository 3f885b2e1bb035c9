#include "tools/line_family_tracer.h"

#include <cmath>
#include <optional>

#include "tools/step_drawing.h"
#include "tools/tool_start.h"

namespace tremolas {
namespace {

constexpr Real kReferenceX = 500;
constexpr Real kLengthLimit = 1.3L;      // times S
constexpr Real kFirstStepFraction = 50;  // the first step is S/50 long
constexpr Real kTolerance = 1e-4L;
constexpr Real kErrorFloor = 1e-7L;
constexpr Real kErrorWeight = 0.3333L;
constexpr Real kRetryFloor = 0.001L;  // halving for a failed direction stops below it
constexpr Real kStopFloor = 1e-4L;    // a step shorter than this (relative) ends the pass
// Rejections of one step before the pass gives up: each shrinks the step by
// at least 0.8, so only a tolerance below the error floor exhausts them.
constexpr int kMostRejections = 100;

constexpr Colour kAsymptoticColour = Rgb(0, 0, 255);
constexpr Colour kCurvatureColour = Rgb(255, 0, 0);

Real L1(Vector2 v) { return std::fabs(v.x) + std::fabs(v.y); }

Vector2 Along(Vector2 p, Real h, Vector2 d) { return {p.x + h * d.x, p.y + h * d.y}; }

// One pass of one line, from p0 forward (direction 0) or backward (1).
void TracePass(Formula& formula, const TracingParameters& tracing, const DomainSample& sample, CurvePen& pen,
               Vector2 p0, Vector2 start, int branch, int direction, LineKind kind) {
  LineTraceState state;
  state.sumSides = sample.sumSides;
  const Real s = state.sumSides;
  state.k3 = start;
  state.reference = start;
  state.hUsed = state.hTrial = (1 - 2 * direction) * s / (kFirstStepFraction * L1(start));
  state.p = p0;
  Real edge = DomainEdgeDistance(sample, state.p);
  for (;;) {
    const Vector2 pPrev = state.p;
    const Real prevEdge = edge;
    const Real distSaved = state.dist;
    LineStepOutcome outcome;
    do {
      state.p = pPrev;
      state.dist = distSaved;
      outcome = AdaptiveLineStep(formula, tracing, state, branch, kind);
      if (outcome == LineStepOutcome::kNoAcceptableStep) return;
      if (outcome == LineStepOutcome::kNoDirection) {
        state.hTrial = state.hUsed * 0.5L;
        state.hUsed = state.hTrial;
        state.relLen = std::fabs(state.hUsed) * L1(state.k1) / s;
      }
    } while (outcome == LineStepOutcome::kNoDirection && state.relLen >= kRetryFloor);
    edge = DomainEdgeDistance(sample, state.p);
    const DenseStep step{pPrev, state.hUsed, state.k1, state.k2, state.k3};
    const bool inside = DrawTracedStep(formula, pen, step, state.relLen, prevEdge, edge);
    if (!(inside && state.relLen >= kStopFloor && state.dist <= kLengthLimit * s)) return;
  }
}

}  // namespace

LineStepOutcome AdaptiveLineStep(Formula& formula, const TracingParameters& tracing, LineTraceState& state, int branch,
                                 LineKind kind) {
  const Vector2 r = state.reference;
  const Vector2 p = state.p;
  for (int attempt = 0; attempt <= kMostRejections; ++attempt) {
    const Real h = state.hTrial;
    const auto field = [&](Vector2 at) { return DirectionField(formula, tracing, at.x, at.y, r, branch, kind); };
    const std::optional<Vector2> k1 = field(p);
    if (!k1) return LineStepOutcome::kNoDirection;
    state.k1 = *k1;
    const std::optional<Vector2> k2 = field(Along(p, h, state.k1));
    if (!k2) return LineStepOutcome::kNoDirection;
    state.k2 = *k2;
    const Vector2 mid{state.k1.x + state.k2.x, state.k1.y + state.k2.y};
    const std::optional<Vector2> k3 = field(Along(p, 0.25L * h, mid));
    if (!k3) return LineStepOutcome::kNoDirection;
    state.k3 = *k3;

    const Real ex = std::fabs(h * (2 * state.k3.x - state.k1.x - state.k2.x));
    const Real ey = std::fabs(h * (2 * state.k3.y - state.k1.y - state.k2.y));
    const Real err = ((ex > ey ? ex : ey) + kErrorFloor) * kErrorWeight / state.sumSides;
    state.hUsed = h;
    state.hTrial = StepFactor(kTolerance, err) * state.hUsed;
    if (err < kTolerance) {
      const Vector2 increment{(state.k1.x + state.k2.x + 4 * state.k3.x) * state.hUsed / 6,
                              (state.k1.y + state.k2.y + 4 * state.k3.y) * state.hUsed / 6};
      state.p = {p.x + increment.x, p.y + increment.y};
      state.relLen = L1(increment);
      state.dist += state.relLen;
      state.relLen /= state.sumSides;
      state.reference = state.k3;
      return LineStepOutcome::kAccepted;
    }
  }
  return LineStepOutcome::kNoAcceptableStep;
}

void TraceLineFamily(ToolSurface& surface, CurvePen& pen, ToolHost& host, LineKind kind, std::int16_t col,
                     std::int16_t row, std::int16_t layer) {
  const std::optional<Vector2> picked = PickToolStart(surface, host, col, row, layer);
  if (!picked) return;
  Formula& formula = surface.formula;
  const TracingParameters& tracing = surface.picture.tracing;
  const Vector2 p0 = *picked;
  pen.SetColour(kind == LineKind::kAsymptotic ? kAsymptoticColour : kCurvatureColour);
  // Only orients the first direction of each line: which half is drawn first
  // depends on the clock, the finished picture does not.
  const Vector2 reference{kReferenceX, std::sqrt(static_cast<Real>(host.TickCount()))};
  if (!DirectionField(formula, tracing, p0.x, p0.y, reference, 0, kind)) {
    host.ShowToolNotice(kind == LineKind::kAsymptotic ? ToolNotice::kNoAsymptoticLines : ToolNotice::kUmbilicPoint);
  } else {
    const CurveTool tool = kind == LineKind::kAsymptotic ? CurveTool::kAsymptotic : CurveTool::kCurvature;
    for (int branch = 0; branch <= 1; ++branch) {
      for (int direction = 0; direction <= 1; ++direction) {
        const std::optional<Vector2> start = DirectionField(formula, tracing, p0.x, p0.y, reference, branch, kind);
        if (!start) continue;
        pen.BeginPass(tool, p0);
        TracePass(formula, tracing, surface.picture.sample, pen, p0, *start, branch, direction, kind);
      }
    }
  }
  pen.SetColour(kBlack);
  host.ShowCursor(ToolCursor::kIdle);
}

}  // namespace tremolas
