#include "surface/view_setup.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace tremolas {

namespace {
constexpr int kBoundSteps = 6;             // a 7 x 7 grid of points fixes the bounds
constexpr Real kMaxProportion = 10;        // su/sv above it: too tall
constexpr Real kFloorDropFraction = 0.1L;  // the floor lies this fraction of the raw height lower
constexpr Real kDepthBandStart = 2;        // set-up depths fall in 2·W1..3·W1

struct Bounds {
  Real min;
  Real max;
  // A NaN fails both comparisons and leaves the bounds unchanged, so finiteness has to be tracked
  // separately.
  void Widen(Real value) {
    min = std::min(min, value);
    max = std::max(max, value);
  }
  Real span() const { return max - min; }
};

bool AllFinite(std::initializer_list<Real> values) {
  return std::all_of(values.begin(), values.end(), [](Real v) { return std::isfinite(v); });
}

bool AllFinite(const Point3& p) { return AllFinite({p.x, p.y, p.z}); }

// What the set-up learns before the screen's scale is known: the view's axes
// in `view`, and the raw bounds of the figure with its floor.
struct RawFigure {
  Bounds u{};
  Bounds v{};
  Bounds w{};
  bool placed = false;  // false when the figure cannot be placed at all
};

// Places the figure whose points `eachPoint` hands one by one to the
// function it is given, the first one twice, over `frame`.
template <typename EachPoint>
RawFigure PlaceRawFigure(const FigureFrame& frame, EachPoint eachPoint, const Point3& viewpoint, ViewSetup& view) {
  RawFigure figure;
  view.viewpoint = viewpoint;
  view.target = frame.target;
  const Point3& v = view.viewpoint;
  const Point3 toViewer = v - frame.target;
  view.viewDistance = std::sqrt(Dot(toViewer, toViewer));
  view.heightScale = (frame.zmax - frame.zmin) * view.viewDistance;
  const Real distance = view.viewDistance;
  if (!(distance > 0) || !std::isfinite(distance) || !AllFinite(v) || !AllFinite(frame.target)) return figure;

  view.n = toViewer / distance;
  const Point3& n = view.n;
  view.e1 = {-n.y, n.x, 0};
  view.e2 = {n.x * n.z, n.y * n.z, n.z * n.z - 1};
  view.vDotN = Dot(v, n);
  view.k0 = Dot(frame.target, n) - view.vDotN;
  view.vDotE1 = Dot(v, view.e1);
  view.vDotE2 = Dot(v, view.e2);

  bool first = true;
  bool finite = true;
  bool inFront = true;
  eachPoint([&](const Point3& p) {
    const RawProjection r = view.ProjectRaw(p);
    if (first) {
      figure.u = {r.u, r.u};
      figure.v = {r.v, r.v};
      figure.w = {r.w, r.w};
      first = false;
    }
    finite = finite && AllFinite({r.u, r.v, r.w});
    inFront = inFront && r.InFront();
    figure.u.Widen(r.u);
    figure.v.Widen(r.v);
    figure.w.Widen(r.w);
  });
  view.behindViewer = !inFront;
  if (first || !finite || !(figure.w.span() > 0) || !(figure.v.span() > 0)) return figure;

  const Real r = kFloorDropFraction * figure.v.span();
  view.target.z = frame.zmin;
  const Real a = Dot(view.target, n) - view.vDotN;
  const Real b = Dot(view.target, view.e2) - view.vDotE2;
  view.zFloor = frame.zmin - a * a * r / (r * a * n.z + view.k0 * (b * n.z - a * view.e2.z));
  for (int i = 0; i <= 1; ++i) {
    for (int j = 0; j <= 1; ++j) {
      const RawProjection p =
          view.ProjectRaw({frame.xmin + i * frame.sideX, frame.ymin + j * frame.sideY, view.zFloor});
      finite = finite && AllFinite({p.u, p.v});
      inFront = inFront && p.InFront();
      figure.u.Widen(p.u);
      figure.v.Widen(p.v);
    }
  }
  view.behindViewer = !inFront;
  figure.placed = finite && figure.u.span() > 0;
  return figure;
}

FigureFrame FrameOf(const DomainSample& sample) {
  return {sample.target, sample.zmin, sample.zmax, sample.xmin, sample.ymin, sample.sideX, sample.sideY};
}

// The graph's figure: the surface over a 7 x 7 grid of the domain, its
// first corner first.
RawFigure PlaceGraph(Formula& formula, const DomainSample& sample, const Point3& viewpoint, ViewSetup& view) {
  const auto surfacePoint = [&](Real x, Real y) { return Point3{x, y, formula.EvalSurface(x, y)}; };
  const auto eachPoint = [&](const auto& take) {
    take(surfacePoint(sample.xmin, sample.ymin));
    for (int i = 0; i <= kBoundSteps; ++i) {
      for (int j = 0; j <= kBoundSteps; ++j) {
        take(surfacePoint(sample.xmin + i * sample.sideX / kBoundSteps, sample.ymin + j * sample.sideY / kBoundSteps));
      }
    }
  };
  return PlaceRawFigure(FrameOf(sample), eachPoint, viewpoint, view);
}

// The view fitted to the metrics' frame once the raw figure is placed.
ViewSetup FitView(const RawFigure& figure, ViewSetup view, const ClientMetrics& metrics,
                  const Magnification& magnification) {
  const Real w1 = metrics.clientW;
  view.depthScale = w1 / figure.w.span();
  view.depthOffset = kDepthBandStart * w1 - view.depthScale * figure.w.min;

  const Real su = (metrics.frameRight - metrics.frameLeft) / figure.u.span();
  const Real sv = (metrics.frameBottom - metrics.frameTop) / figure.v.span();
  // A frame with no room (or upside down) cannot show the figure either. A
  // figure too tall is refused as such, whatever lies behind the viewer.
  if (!(su > 0) || !(sv > 0) || !AllFinite({su, sv}) || su / sv > kMaxProportion) {
    view.behindViewer = false;
    return view;
  }

  const Real fitted = std::min(su, sv);
  const Real fittedOffU = ((figure.u.max + figure.u.min) * fitted - (metrics.frameLeft + metrics.frameRight)) / 2;
  const Real fittedOffV = ((figure.v.max + figure.v.min) * fitted - metrics.clientH) / 2;
  // The fitted picture's point p is shown at c + F·(p − c) + pan.
  const Real f = magnification.factor;
  const Real s = fitted * f;
  view.e1 *= s;
  view.e2 *= s;
  view.vDotE1 *= s;
  view.vDotE2 *= s;
  // Unmagnified, these are the fitted offsets to the last bit.
  const FittedCentre c = FittedCentre::Of(metrics);
  view.offU = f * fittedOffU - (1 - f) * c.x - magnification.panX;
  view.offV = f * fittedOffV - (1 - f) * c.y - magnification.panY;
  view.proportionOk =
      AllFinite({view.offU, view.offV, view.depthScale, view.depthOffset, view.zFloor, view.vDotE1, view.vDotE2}) &&
      AllFinite(view.e1) && AllFinite(view.e2) && !view.behindViewer;
  return view;
}

}  // namespace

ViewSetup ComputeViewSetup(Formula& formula, const DomainSample& sample, const Point3& viewpoint,
                           const ClientMetrics& metrics, const Magnification& magnification) {
  ViewSetup view;
  view.proportionOk = false;
  view.shown = {0, 0, static_cast<Real>(metrics.clientW), static_cast<Real>(metrics.clientH - 1)};
  const RawFigure figure = PlaceGraph(formula, sample, viewpoint, view);
  if (!figure.placed) return view;
  return FitView(figure, view, metrics, magnification);
}

ViewSetup ComputeViewSetupOfPoints(const std::vector<Point3>& points, const FigureFrame& frame, const Point3& viewpoint,
                                   const ClientMetrics& metrics, const Magnification& magnification) {
  ViewSetup view;
  view.proportionOk = false;
  view.shown = {0, 0, static_cast<Real>(metrics.clientW), static_cast<Real>(metrics.clientH - 1)};
  const auto eachPoint = [&](const auto& take) {
    for (const Point3& p : points) take(p);
  };
  const RawFigure figure = PlaceRawFigure(frame, eachPoint, viewpoint, view);
  if (!figure.placed) return view;
  return FitView(figure, view, metrics, magnification);
}

bool FigureBehindViewer(Formula& formula, const DomainSample& sample, const Point3& viewpoint) {
  ViewSetup view;
  (void)PlaceGraph(formula, sample, viewpoint, view);
  return view.behindViewer;
}

}  // namespace tremolas
