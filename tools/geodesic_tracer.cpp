#include "tools/geodesic_tracer.h"

#include <cmath>
#include <initializer_list>

#include "tools/geodesic_field.h"
#include "tools/step_drawing.h"
#include "tools/tool_start.h"

namespace tremolas {
namespace {

constexpr Real kLengthLimit = 4;          // times S
constexpr Real kStartSpeedFraction = 50;  // |w0| = S/50 in the L1 norm
constexpr Real kTolerance = 0.001L;
constexpr Real kErrorFloor = 1e-6L;
constexpr Real kPositionWeight = 0.1666L;
constexpr Real kVelocityWeight = 0.3333L;
constexpr Real kContourFraction = 0.02L;  // of heightScale
// Rejections of one step before the trace gives up: each shrinks the step
// by at least 0.8, so only a tolerance below the error floor (or a field
// that is not finite) exhausts them.
constexpr int kMostRejections = 100;
// Accepted steps of one trace: there is no stop for small steps, and a trace
// that crawls must still end.
constexpr int kMostSteps = 100000;

constexpr Colour kGeodesicColour = Rgb(0, 150, 0);

Real L1(Vector2 v) { return std::fabs(v.x) + std::fabs(v.y); }

// The largest of the values, NaN if any of them is NaN.
Real Largest(std::initializer_list<Real> values) {
  Real largest = 0;
  for (const Real v : values) {
    if (!(v <= largest)) largest = v;
  }
  return largest;
}

}  // namespace

GeodesicStart GeodesicStartVelocity(ToolSurface& surface, Vector2 p, std::int16_t col, std::int16_t row,
                                    std::int16_t dcol, std::int16_t drow) {
  Formula& formula = surface.formula;
  const ViewSetup& view = surface.picture.view;
  const TracingParameters& tracing = surface.picture.tracing;
  const Point3& v = view.viewpoint;
  const Real z0 = formula.EvalSurface(p.x, p.y);
  const Real gx = (formula.EvalSurface(p.x + tracing.fdStepX, p.y) - z0) / tracing.fdStepX;
  const Real gy = (formula.EvalSurface(p.x, p.y + tracing.fdStepY) - z0) / tracing.fdStepY;
  // The viewpoint's offset from the tangent plane along (-gx, -gy, 1).
  const Real tau = (v.z - z0) + (p.x - v.x) * gx + (p.y - v.y) * gy;

  GeodesicStart start;
  Vector2 d{v.x - p.x, v.y - p.y};
  if (std::fabs(tau) > kContourFraction * surface.picture.sample.heightScale) {
    const Real alpha = (col + view.offU) / view.k0;
    const Real beta = (row + view.offV) / view.k0;
    const Point3& n = view.n;
    const Point3& e1 = view.e1;
    const Point3& e2 = view.e2;
    const Real wx = n.x + gx * n.z;
    const Real wy = n.y + gy * n.z;
    // Up to a positive factor, the derivative of the screen position with
    // respect to the parameter point along the tangent plane.
    const Real ax = e1.x - alpha * wx;
    const Real ay = e1.y - alpha * wy;
    const Real bx = e2.x + gx * e2.z - beta * wx;
    const Real by = e2.y + gy * e2.z - beta * wy;
    const Real det = ax * by - ay * bx;
    Vector2 lifted{dcol * by - drow * ay, drow * ax - dcol * bx};
    if (det < 0) lifted = {-lifted.x, -lifted.y};
    // A degenerate screen map lifts the drag to no direction at all.
    if (L1(lifted) > 0 && std::isfinite(L1(lifted))) {
      start.ok = true;
      d = lifted;
    }
  }
  const Real scale = surface.picture.sample.sumSides / (kStartSpeedFraction * L1(d));
  start.w0 = {d.x * scale, d.y * scale};
  return start;
}

bool AdaptiveGeodesicStep(Formula& formula, const TracingParameters& tracing, GeodesicTraceState& state) {
  const Vector2 p = state.p;
  const Vector2 w = state.w;
  for (int attempt = 0; attempt <= kMostRejections; ++attempt) {
    const Real h = state.hTrial;
    state.k1 = GeodesicField(formula, tracing, p.x, p.y, w);
    const Vector2& k1 = state.k1;
    const Vector2 p2{p.x + h * w.x, p.y + h * w.y};
    const Vector2 w2{w.x + h * k1.x, w.y + h * k1.y};
    state.k2 = GeodesicField(formula, tracing, p2.x, p2.y, w2);
    const Vector2& k2 = state.k2;
    const Vector2 p3{p.x + 0.25L * h * (w.x + w2.x), p.y + 0.25L * h * (w.y + w2.y)};
    const Vector2 w3{w.x + 0.25L * h * (k1.x + k2.x), w.y + 0.25L * h * (k1.y + k2.y)};
    state.k3 = GeodesicField(formula, tracing, p3.x, p3.y, w3);
    const Vector2& k3 = state.k3;

    const Real e =
        Largest({std::fabs(kPositionWeight * h * h * (k2.x - k1.x)), std::fabs(kPositionWeight * h * h * (k2.y - k1.y)),
                 std::fabs(kVelocityWeight * h * (2 * k3.x - k2.x - k1.x)),
                 std::fabs(kVelocityWeight * h * (2 * k3.y - k2.y - k1.y))});
    const Real err = (e + kErrorFloor) / state.sumSides;
    state.hUsed = h;
    state.hTrial = StepFactor(kTolerance, err) * state.hUsed;
    if (err < kTolerance) {
      const Real hu = state.hUsed;
      const Vector2 dp{((2 * k1.x + k2.x) * hu / 6 + w.x) * hu, ((2 * k1.y + k2.y) * hu / 6 + w.y) * hu};
      state.p = {p.x + dp.x, p.y + dp.y};
      state.w = {w.x + (k1.x + k2.x + 4 * k3.x) * hu / 6, w.y + (k1.y + k2.y + 4 * k3.y) * hu / 6};
      state.relLen = L1(dp);
      state.dist += state.relLen;
      state.relLen /= state.sumSides;
      return true;
    }
  }
  return false;
}

void TraceGeodesic(ToolSurface& surface, CurvePen& pen, ToolHost& host, std::int16_t col, std::int16_t row,
                   std::int16_t dcol, std::int16_t drow, std::int16_t layer) {
  const std::optional<Vector2> picked = PickToolStart(surface, host, col, row, layer);
  if (!picked) return;
  Formula& formula = surface.formula;
  const TracingParameters& tracing = surface.picture.tracing;
  const DomainSample& sample = surface.picture.sample;
  pen.SetColour(kGeodesicColour);
  const GeodesicStart start = GeodesicStartVelocity(surface, *picked, col, row, dcol, drow);
  if (!start.ok) host.ShowToolNotice(ToolNotice::kOnContour);

  GeodesicTraceState state;
  state.sumSides = sample.sumSides;
  state.p = *picked;
  state.w = start.w0;
  pen.BeginPass(CurveTool::kGeodesic, *picked);
  Real edge = DomainEdgeDistance(sample, state.p);
  bool inside = true;
  for (int steps = 0; inside && state.dist <= kLengthLimit * state.sumSides && steps < kMostSteps; ++steps) {
    const Vector2 wPrev = state.w;
    const Vector2 pPrev = state.p;
    const Real prevEdge = edge;
    if (!AdaptiveGeodesicStep(formula, tracing, state)) break;
    edge = DomainEdgeDistance(sample, state.p);
    const Real h = state.hUsed;
    const DenseStep step{
        pPrev,
        h,
        wPrev,
        {wPrev.x + h * state.k1.x, wPrev.y + h * state.k1.y},
        {wPrev.x + 0.25L * h * (state.k1.x + state.k2.x), wPrev.y + 0.25L * h * (state.k1.y + state.k2.y)}};
    inside = DrawTracedStep(formula, pen, step, state.relLen, prevEdge, edge);
  }
  pen.SetColour(kBlack);
  host.ShowCursor(ToolCursor::kIdle);
}

}  // namespace tremolas
