/*
 * Traces both curves of a direction field through a picked surface point, each as a forward and a
 * backward pass. The tool tests the field at the point first, then gives each pass a fresh state
 * and hands it with a LineRule to TracePass. That calls back into the rule: Stages and Error to
 * try a step, Advance once it is accepted, then Drawn, and CrossSeam beyond a seam. The state's
 * reference direction carries the orientation from step to step.
 */
#include "tools/line_family_tracer.h"

#include <cmath>
#include <optional>

#include "tools/step_drawing.h"
#include "tools/tool_start.h"

namespace tremolas {
namespace {

constexpr Real kReferenceX = 500;
constexpr Real kFirstStepFraction = 50;  // the first step is S/50 long

constexpr Colour kAsymptoticColour = Rgb(0, 0, 255);
constexpr Colour kCurvatureColour = Rgb(255, 0, 0);

// A line of a family integrates its point along the unit directions of the
// field; the directions are also the slopes its steps are drawn with.
class LineRule {
 public:
  using State = LineTraceState;
  static constexpr StepControl kControl{
      .tolerance = 1e-4L,
      .errorFloor = 1e-7L,
      .errorWeight = 0.3333L,
      .lengthLimit = 1.3L,
      .stopFloor = 1e-4L,
  };

  LineRule(Surface& surface, const TracingParameters& tracing, LineBranch branch, LineKind kind)
      : surface_(surface), tracing_(tracing), branch_(branch), kind_(kind) {}

  // Stores each slope as soon as it is known, because TracePass still measures and draws a
  // shortened step from the state's slopes after a failure. The reference stays fixed throughout,
  // so the three slopes agree in orientation.
  bool Stages(State& state, Real h) const {
    const auto field = [&](Vector2 at) {
      return DirectionField(surface_, tracing_, at, state.reference, branch_, kind_);
    };
    const std::optional<Vector2> k1 = field(state.p);
    if (!k1) return false;
    state.k1 = *k1;
    const std::optional<Vector2> k2 = field(SecondStage(state.p, h, state.k1));
    if (!k2) return false;
    state.k2 = *k2;
    const std::optional<Vector2> k3 = field(ThirdStage(state.p, h, state.k1, state.k2));
    if (!k3) return false;
    state.k3 = *k3;
    return true;
  }

  // Weighted by errorWeight, about 1/3, this is the gap between the third-order increment h(k1 +
  // k2 + 4k3)/6 and the second-order h(k1 + k2)/2.
  [[nodiscard]] Real Error(const State& state, Real h) const {
    const Vector2 e = h * (2 * state.k3 - state.k1 - state.k2);
    const Real ex = std::fabs(e.x);
    const Real ey = std::fabs(e.y);
    return ex > ey ? ex : ey;
  }

  Vector2 Advance(State& state) const {
    const Vector2 increment = StepIncrement(state.hUsed, state.k1, state.k2, state.k3);
    state.p += increment;
    // Orients the next step like this one; with a stale reference the line could turn back on a
    // bend.
    state.reference = state.k3;
    return increment;
  }

  // Starts from the point before the step, since Advance has already moved the one in `after`.
  [[nodiscard]] DenseStep Drawn(const State& before, const State& after) const {
    return {before.p, after.hUsed, after.k1, after.k2, after.k3};
  }

  void CrossSeam(State& state, const SeamCrossing& crossing) const {
    state.p = crossing.Point(state.p);
    state.reference = crossing.Direction(state.reference);
    state.k3 = crossing.Direction(state.k3);
  }

 private:
  Surface& surface_;
  const TracingParameters& tracing_;
  LineBranch branch_;
  LineKind kind_;
};

}  // namespace

StepOutcome AdaptiveLineStep(Surface& surface, const TracingParameters& tracing, LineTraceState& state,
                             LineBranch branch, LineKind kind) {
  return AdaptiveStep(LineRule(surface, tracing, branch, kind), state);
}

void TraceLineFamily(ToolSurface& surface, CurvePen& pen, ToolHost& host, LineKind kind, std::int16_t col,
                     std::int16_t row, std::int16_t layer) {
  const std::optional<Vector2> picked = PickToolStart(surface, host, col, row, layer);
  if (!picked) return;
  Surface& shape = surface.surface;
  const TracingParameters& tracing = surface.picture.tracing;
  const DomainSample& sample = surface.picture.sample;
  const Vector2 p0 = *picked;
  pen.SetColour(kind == LineKind::kAsymptotic ? kAsymptoticColour : kCurvatureColour);
  // Only orients the first direction of each line: which half is drawn first
  // depends on the clock, the finished picture does not.
  const Vector2 reference{kReferenceX, std::sqrt(static_cast<Real>(host.TickCount()))};
  if (!DirectionField(shape, tracing, p0, reference, LineBranch::kPlusRoot, kind)) {
    host.ShowToolNotice(kind == LineKind::kAsymptotic ? ToolNotice::kNoAsymptoticLines : ToolNotice::kUmbilicPoint);
  } else {
    const CurveTool tool = kind == LineKind::kAsymptotic ? CurveTool::kAsymptotic : CurveTool::kCurvature;
    for (const LineBranch branch : kLineBranches) {
      const CurveFamily family = branch == LineBranch::kPlusRoot ? CurveFamily::kFirst : CurveFamily::kSecond;
      for (const PassDirection direction : {PassDirection::kForward, PassDirection::kBackward}) {
        const std::optional<Vector2> start = DirectionField(shape, tracing, p0, reference, branch, kind);
        // The test above covered only the plus root, so the other branch can still fail here.
        if (!start) continue;
        pen.BeginPass({tool, family, direction}, p0);
        // Forward or backward, the first step S/50 long.
        LineTraceState state;
        state.p = p0;
        state.k3 = state.reference = *start;
        state.sumSides = sample.sumSides;
        state.toleranceShare = tracing.toleranceShare;
        const Real way = direction == PassDirection::kForward ? 1 : -1;
        // Dividing by the L1 length makes the first step S/50 long: S = 10 and a start of (0.6,
        // 0.8) give h = 10/(50·1.4) ≈ 0.143, which moves 0.2. The sign of h alone sets the way,
        // and StepFactor, being positive, keeps it. hUsed is needed too, as TracePass halves it if
        // the very first attempt fails.
        state.hUsed = state.hTrial = way * state.sumSides / (kFirstStepFraction * L1Length(*start));
        TracePass(LineRule(shape, tracing, branch, kind), sample, shape.domain(), pen, state);
      }
    }
  }
  pen.SetColour(kBlack);
  host.ShowCursor(ToolCursor::kIdle);
}

}  // namespace tremolas
