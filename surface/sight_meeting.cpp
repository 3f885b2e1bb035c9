#include "surface/sight_meeting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "surface/seam_crossing.h"
#include "surface/surface.h"

namespace tremolas {
namespace {

// The coarse grid's points along each side of the rectangle.
constexpr int kGridSide = 40;
// Starts tried, nearest first: a line of sight crosses a few sheets.
constexpr std::size_t kStarts = 6;
constexpr int kMostIterations = 40;
// Converged when a correction is this small against the rectangle's sides.
constexpr Real kConvergedShare = 1e-12L;
// The derivatives' step, as a share of the rectangle's sides.
constexpr Real kStepShare = 1e-7L;
// How far beyond the span's ends, as a share of its length, a meeting still counts.
constexpr Real kSpanSlack = 1e-3L;
// How far beyond a border edge, as a share of its side, a meeting still counts.
constexpr Real kBorderSlack = 1e-2L;

struct GridPoint {
  Vector2 uv;
  Point3 p;
};

std::vector<GridPoint> Grid(Surface& surface) {
  const ParameterDomain& d = surface.domain();
  std::vector<GridPoint> grid;
  grid.reserve(static_cast<std::size_t>(kGridSide) * kGridSide);
  for (int i = 0; i < kGridSide; ++i) {
    for (int j = 0; j < kGridSide; ++j) {
      const Vector2 uv{d.uMin + (d.uMax - d.uMin) * (i + 0.5L) / kGridSide,
                       d.vMin + (d.vMax - d.vMin) * (j + 0.5L) / kGridSide};
      grid.push_back({uv, surface.PointAt(uv)});
    }
  }
  return grid;
}

// The grid's points in the order of `distance`, nearest first, at most kStarts.
template <typename Distance>
std::vector<GridPoint> Nearest(std::vector<GridPoint> grid, Distance distance) {
  std::vector<std::pair<Real, std::size_t>> order;
  order.reserve(grid.size());
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const Real r = distance(grid[i].p);
    if (std::isfinite(r)) order.emplace_back(r, i);
  }
  const std::size_t count = std::min(kStarts, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end());
  std::vector<GridPoint> starts;
  for (std::size_t k = 0; k < count; ++k) starts.push_back(grid[order[k].second]);
  return starts;
}

Real Sides(const ParameterDomain& d) { return (d.uMax - d.uMin) + (d.vMax - d.vMin); }

// The parameter point brought back across the seams, none when it lies
// beyond a border edge by more than the slack.
std::optional<Vector2> WithinTheRectangle(const ParameterDomain& d, Vector2 uv) {
  const Vector2 back = SeamCrossingOf(d, uv).Point(uv);
  const Real slackU = kBorderSlack * (d.uMax - d.uMin);
  const Real slackV = kBorderSlack * (d.vMax - d.vMin);
  if (!(back.x >= d.uMin - slackU && back.x <= d.uMax + slackU && back.y >= d.vMin - slackV &&
        back.y <= d.vMax + slackV)) {
    return std::nullopt;
  }
  return back;
}

Real Determinant(const Point3& a, const Point3& b, const Point3& c) { return Dot(a, Cross(b, c)); }

}  // namespace

std::optional<Vector2> SightMeetsSurface(Surface& surface, const SightSpan& span) {
  const ParameterDomain& d = surface.domain();
  const Real sides = Sides(d);
  const Real h = kStepShare * sides;
  const Real dd = Dot(span.direction, span.direction);
  const Real slack = kSpanSlack * std::fabs(span.far - span.near);
  const Real lowS = std::min(span.near, span.far) - slack;
  const Real highS = std::max(span.near, span.far) + slack;
  const auto sightDistance = [&](const Point3& p) {
    const Real s = std::clamp(Dot(p - span.eye, span.direction) / dd, lowS, highS);
    const Point3 off = p - span.At(s);
    return Dot(off, off);
  };
  std::optional<Vector2> best;
  Real bestS = 0;
  for (const GridPoint& start : Nearest(Grid(surface), sightDistance)) {
    Vector2 uv = start.uv;
    Real s = std::clamp(Dot(start.p - span.eye, span.direction) / dd, lowS, highS);
    bool converged = false;
    for (int i = 0; i < kMostIterations && !converged; ++i) {
      const SurfaceFrame frame = surface.FrameAt(uv, h);
      const Point3 miss = frame.p - span.At(s);
      const Point3 back = -span.direction;
      const Real det = Determinant(frame.pu, frame.pv, back);
      if (!(std::fabs(det) > 0) || !std::isfinite(det)) break;
      // Cramer's rule for pu·du + pv·dv - direction·ds = -miss.
      const Real du = Determinant(-miss, frame.pv, back) / det;
      const Real dv = Determinant(frame.pu, -miss, back) / det;
      const Real ds = Determinant(frame.pu, frame.pv, -miss) / det;
      if (!std::isfinite(du) || !std::isfinite(dv) || !std::isfinite(ds)) break;
      uv += Vector2{du, dv};
      s += ds;
      converged = std::fabs(du) + std::fabs(dv) <= kConvergedShare * sides &&
                  std::fabs(ds) <= kConvergedShare * (std::fabs(s) + 1);
    }
    if (!converged || s < lowS || s > highS) continue;
    const std::optional<Vector2> inside = WithinTheRectangle(d, uv);
    if (inside && (!best || s < bestS)) {
      best = inside;
      bestS = s;
    }
  }
  return best;
}

std::optional<Vector2> NearestParameter(Surface& surface, const Point3& q) {
  const ParameterDomain& d = surface.domain();
  const Real sides = Sides(d);
  const Real h = kStepShare * sides;
  const auto distance = [&](const Point3& p) {
    const Point3 off = p - q;
    return Dot(off, off);
  };
  const std::vector<GridPoint> starts = Nearest(Grid(surface), distance);
  if (starts.empty()) return std::nullopt;
  Vector2 uv = starts.front().uv;
  for (int i = 0; i < kMostIterations; ++i) {
    const SurfaceFrame frame = surface.FrameAt(uv, h);
    const Point3 miss = frame.p - q;
    // The normal equations of the least-squares correction.
    const Real e = Dot(frame.pu, frame.pu);
    const Real f = Dot(frame.pu, frame.pv);
    const Real g = Dot(frame.pv, frame.pv);
    const Real ru = -Dot(miss, frame.pu);
    const Real rv = -Dot(miss, frame.pv);
    const Real det = e * g - f * f;
    const Vector2 step{(ru * g - rv * f) / det, (rv * e - ru * f) / det};
    if (!std::isfinite(step.x) || !std::isfinite(step.y)) return std::nullopt;
    uv += step;
    if (L1Length(step) <= kConvergedShare * sides) return WithinTheRectangle(d, uv);
  }
  return std::nullopt;
}

}  // namespace tremolas
