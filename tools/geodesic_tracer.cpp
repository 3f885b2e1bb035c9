#include "tools/geodesic_tracer.h"

#include <cmath>
#include <initializer_list>

#include "tools/geodesic_field.h"
#include "tools/step_drawing.h"
#include "tools/tool_start.h"

namespace tremolas {
namespace {

constexpr Real kStartSpeedFraction = 50;  // |w0| = S/50 in the L1 norm
constexpr Real kPositionWeight = 0.1666L;
constexpr Real kVelocityWeight = 0.3333L;
constexpr Real kContourFraction = 0.02L;  // of heightScale

constexpr Colour kGeodesicColour = Rgb(0, 150, 0);

// The largest of the values, NaN if any of them is NaN.
Real Largest(std::initializer_list<Real> values) {
  Real largest = 0;
  for (const Real v : values) {
    if (std::isnan(v)) return v;
    if (v > largest) largest = v;
  }
  return largest;
}

// A geodesic integrates its point and its velocity: the point's slopes at the
// stages, which its steps are drawn with, are the stage velocities.
class GeodesicRule {
 public:
  using State = GeodesicTraceState;
  static constexpr StepControl kControl{
      .tolerance = 0.001L,
      .errorFloor = 1e-6L,
      .errorWeight = 1,  // the position and velocity weights are in the estimate
      .lengthLimit = 4,
      .stopFloor = 0,  // no stop for small steps
  };

  GeodesicRule(Surface& surface, const TracingParameters& tracing) : surface_(surface), tracing_(tracing) {}

  bool Stages(State& state, Real h) const {
    const Vector2 p = state.p;
    const Vector2 w = state.w;
    state.k1 = Field(p, w);
    const Vector2 w2 = SecondStage(w, h, state.k1);
    state.k2 = Field(SecondStage(p, h, w), w2);
    state.k3 = Field(ThirdStage(p, h, w, w2), ThirdStage(w, h, state.k1, state.k2));
    return true;
  }

  [[nodiscard]] Real Error(const State& state, Real h) const {
    const Vector2& k1 = state.k1;
    const Vector2& k2 = state.k2;
    const Vector2& k3 = state.k3;
    const Vector2 position = kPositionWeight * h * h * (k2 - k1);
    const Vector2 velocity = kVelocityWeight * h * (2 * k3 - k2 - k1);
    return Largest({std::fabs(position.x), std::fabs(position.y), std::fabs(velocity.x), std::fabs(velocity.y)});
  }

  Vector2 Advance(State& state) const {
    const Real h = state.hUsed;
    const Vector2& k1 = state.k1;
    const Vector2& k2 = state.k2;
    const Vector2& w = state.w;
    const Vector2 dp = ((2 * k1 + k2) * h / 6 + w) * h;
    state.w += StepIncrement(h, k1, k2, state.k3);
    state.p += dp;
    return dp;
  }

  [[nodiscard]] DenseStep Drawn(const State& before, const State& after) const {
    const Real h = after.hUsed;
    return {before.p, h, before.w, SecondStage(before.w, h, after.k1), ThirdStage(before.w, h, after.k1, after.k2)};
  }

  void CrossSeam(State& state, const SeamCrossing& crossing) const {
    state.p = crossing.Point(state.p);
    state.w = crossing.Direction(state.w);
  }

 private:
  [[nodiscard]] Vector2 Field(Vector2 p, Vector2 w) const { return GeodesicField(surface_, tracing_, p, w); }

  Surface& surface_;
  const TracingParameters& tracing_;
};

}  // namespace

GeodesicStart GeodesicStartVelocity(ToolSurface& surface, Vector2 p, std::int16_t col, std::int16_t row,
                                    std::int16_t dcol, std::int16_t drow) {
  Surface& shape = surface.surface;
  const ViewSetup& view = surface.picture.view;
  const TracingParameters& tracing = surface.picture.tracing;
  const Point3& v = view.viewpoint;
  const SurfaceFrame frame = shape.ForwardFrame(shape.Lift(p), {tracing.fdStepX, tracing.fdStepY});
  // The viewpoint's offset from the tangent plane along the normal.
  const Real tau = shape.ViewerSide(frame, v);

  GeodesicStart start;
  Vector2 d = shape.DirectionTowards(frame, v);
  if (std::fabs(tau) > kContourFraction * surface.picture.view.heightScale) {
    const Real alpha = (col + view.offU) / view.k0;
    const Real beta = (row + view.offV) / view.k0;
    const Point3& n = view.n;
    const Point3& e1 = view.e1;
    const Point3& e2 = view.e2;
    // How the view's axes and its normal change along p_u and p_v.
    const auto along = [&](const Point3& axis) { return Vector2{Dot(axis, frame.pu), Dot(axis, frame.pv)}; };
    const Vector2 w = along(n);
    // Up to a positive factor, the derivative of the screen position with
    // respect to the parameter point along the tangent plane.
    const Vector2 a = along(e1) - alpha * w;
    const Vector2 b = along(e2) - beta * w;
    const Real det = a.x * b.y - a.y * b.x;
    Vector2 lifted{dcol * b.y - drow * a.y, drow * a.x - dcol * b.x};
    if (det < 0) lifted = -lifted;
    // A degenerate screen map lifts the drag to no direction at all.
    if (L1Length(lifted) > 0 && std::isfinite(L1Length(lifted))) {
      start.ok = true;
      d = lifted;
    }
  }
  const Real scale = surface.picture.sample.sumSides / (kStartSpeedFraction * L1Length(d));
  start.w0 = d * scale;
  return start;
}

bool AdaptiveGeodesicStep(Surface& surface, const TracingParameters& tracing, GeodesicTraceState& state) {
  return AdaptiveStep(GeodesicRule(surface, tracing), state) == StepOutcome::kAccepted;
}

void DrawGeodesicPass(Surface& surface, const TracingParameters& tracing, const DomainSample& sample, CurvePen& pen,
                      Vector2 p, Vector2 w0) {
  GeodesicTraceState state;
  state.sumSides = sample.sumSides;
  state.toleranceShare = tracing.toleranceShare;
  state.p = p;
  state.w = w0;
  pen.BeginPass({CurveTool::kGeodesic}, p);
  TracePass(GeodesicRule(surface, tracing), sample, surface.domain(), pen, state);
}

void TraceGeodesic(ToolSurface& surface, CurvePen& pen, ToolHost& host, std::int16_t col, std::int16_t row,
                   std::int16_t dcol, std::int16_t drow, std::int16_t layer) {
  const std::optional<Vector2> picked = PickToolStart(surface, host, col, row, layer);
  if (!picked) return;
  pen.SetColour(kGeodesicColour);
  const GeodesicStart start = GeodesicStartVelocity(surface, *picked, col, row, dcol, drow);
  if (!start.ok) host.ShowToolNotice(ToolNotice::kOnContour);
  DrawGeodesicPass(surface.surface, surface.picture.tracing, surface.picture.sample, pen, *picked, start.w0);
  pen.SetColour(kBlack);
  host.ShowCursor(ToolCursor::kIdle);
}

}  // namespace tremolas
