#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "surface/domain_sample.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"
#include "surface/seam_crossing.h"
#include "tools/curve_pen.h"
#include "tools/step_drawing.h"

namespace tremolas {

// The step controller of the tracers: an adaptive third-order Runge-Kutta
// scheme in the parameter plane, and the passes it draws. A tracer gives its
// rule (what it integrates, its field, its error estimate, what is drawn) and
// its constants; the controller does the rest the same way for every tracer.

enum class StepOutcome : std::uint8_t {
  kAccepted,
  kNoSlope,           // the field failed at a stage: no curve passes there
  kNoAcceptableStep,  // the error tolerance cannot be met (a tiny domain)
};

// What the controller keeps of a pass, whatever the tracer integrates.
struct TraceProgress {
  Vector2 p;  // current point
  // The slopes the rule's field gave at the three stages of the last attempt,
  // as far as it got.
  Vector2 k1;
  Vector2 k2;
  Vector2 k3;
  Real hUsed = 0;  // step of the last complete attempt; signed
  Real hTrial = 0;
  Real relLen = 0;    // L1 length of the last accepted step over S
  Real dist = 0;      // L1 length travelled
  Real sumSides = 0;  // S
  // The share of S that the controls' tolerances are taken of, the
  // tracing's toleranceShare.
  Real toleranceShare = 1;
};

// The constants in which the tracers' controllers differ.
struct StepControl {
  Real tolerance;  // an attempt whose relative error is below it is accepted
  // The relative error of an attempt is (e + errorFloor)·errorWeight/S, e the
  // rule's estimate.
  Real errorFloor;
  Real errorWeight;
  Real lengthLimit;  // times S: a pass that has travelled further ends
  Real stopFloor;    // a step relatively shorter than this ends the pass
};

// Rejections of one step before the pass gives up: each shrinks the step by
// at least 0.8, so only a tolerance below the error floor (or a field that is
// not finite) exhausts them.
inline constexpr int kMostRejections = 100;
// Accepted steps of one pass: where nothing else ends a pass that crawls,
// this does.
inline constexpr int kMostSteps = 100000;
// After a failed field the step is halved until it is relatively shorter
// than this; the shorter step is drawn, and the pass goes on from where it was.
inline constexpr Real kRetryFloor = 0.001L;

// The step change: 0.8·(tolerance/err)^(1/3), clamped to [0.5, 2].
Real StepFactor(Real tolerance, Real err);

// The scheme's stages from y with the step h: the second with the first
// slope, the third with the first two.
inline Vector2 SecondStage(Vector2 y, Real h, Vector2 s1) { return y + h * s1; }
inline Vector2 ThirdStage(Vector2 y, Real h, Vector2 s1, Vector2 s2) { return y + 0.25L * h * (s1 + s2); }
// The scheme's increment over the step h from the three slopes.
inline Vector2 StepIncrement(Real h, Vector2 s1, Vector2 s2, Vector2 s3) { return (s1 + s2 + 4 * s3) * h / 6; }

// A tracer's rule, for an attempt with the step h from the point of `state`:
// Stages puts the three stage slopes into the state, false (with the slopes
// computed so far) where its field fails; Error is the largest estimated
// error of the attempt's components; Advance moves the state by the accepted
// attempt and returns the point's increment; Drawn is the accepted step from
// the state `before` it as the dense output draws it; CrossSeam brings the
// state's point and directions back across a seam the pass went beyond.
template <class Rule>
concept TraceRule = std::derived_from<typename Rule::State, TraceProgress> &&
    requires(const Rule& rule, typename Rule::State& state, Real h) {
  { Rule::kControl } -> std::convertible_to<StepControl>;
  { rule.Stages(state, h) } -> std::same_as<bool>;
  { rule.Error(state, h) } -> std::same_as<Real>;
  { rule.Advance(state) } -> std::same_as<Vector2>;
  { rule.Drawn(state, state) } -> std::same_as<DenseStep>;
  { rule.CrossSeam(state, SeamCrossing{}) } -> std::same_as<void>;
};

// One accepted step from state.p with the trial step state.hTrial; a
// rejected attempt is tried again from the same point with the shorter step
// the error gives.
template <TraceRule Rule>
StepOutcome AdaptiveStep(const Rule& rule, typename Rule::State& state) {
  constexpr StepControl control = Rule::kControl;
  for (int attempt = 0; attempt <= kMostRejections; ++attempt) {
    const Real h = state.hTrial;
    if (!rule.Stages(state, h)) return StepOutcome::kNoSlope;
    const Real err =
        (rule.Error(state, h) + control.errorFloor) * control.errorWeight / (state.sumSides * state.toleranceShare);
    state.hUsed = h;
    state.hTrial = StepFactor(control.tolerance, err) * state.hUsed;
    if (err < control.tolerance) {
      const Vector2 increment = rule.Advance(state);
      state.relLen = L1Length(increment);
      state.dist += state.relLen;
      state.relLen /= state.sumSides;
      return StepOutcome::kAccepted;
    }
  }
  return StepOutcome::kNoAcceptableStep;
}

// One pass from the state's point, drawn on the surface step by step, until
// it leaves the rectangle by a border (ending on it), a step is too short, it
// has travelled too far, no step meets the tolerance or it has taken
// kMostSteps. A step beyond a seam is drawn whole, and the pass goes on from
// the other side of the seam.
template <TraceRule Rule>
void TracePass(const Rule& rule, const DomainSample& sample, const ParameterDomain& domain, CurvePen& pen,
               typename Rule::State& state) {
  constexpr StepControl control = Rule::kControl;
  Real edge = DomainEdgeDistance(sample, domain, state.p);
  for (int steps = 0;;) {
    const typename Rule::State before = state;
    const Real prevEdge = edge;
    StepOutcome outcome = StepOutcome::kNoSlope;
    do {
      outcome = AdaptiveStep(rule, state);
      if (outcome == StepOutcome::kNoAcceptableStep) return;
      if (outcome == StepOutcome::kNoSlope) {
        state.hTrial = state.hUsed * 0.5L;
        state.hUsed = state.hTrial;
        state.relLen = std::fabs(state.hUsed) * L1Length(rule.Drawn(before, state).v1) / state.sumSides;
      }
    } while (outcome == StepOutcome::kNoSlope && state.relLen >= kRetryFloor);
    if (outcome == StepOutcome::kAccepted) ++steps;
    edge = DomainEdgeDistance(sample, domain, state.p);
    const bool inside = DrawTracedStep(pen, rule.Drawn(before, state), state.relLen, prevEdge, edge);
    if (!(inside && state.relLen >= control.stopFloor && state.dist <= control.lengthLimit * state.sumSides &&
          steps < kMostSteps)) {
      return;
    }
    if (const SeamCrossing crossing = SeamCrossingOf(domain, state.p); crossing.Moves()) {
      rule.CrossSeam(state, crossing);
      edge = DomainEdgeDistance(sample, domain, state.p);
    }
  }
}

}  // namespace tremolas
