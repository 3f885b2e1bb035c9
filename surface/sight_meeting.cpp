#include "surface/sight_meeting.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "surface/seam_crossing.h"
#include "surface/surface.h"
#include "surface/tangent_coordinates.h"

namespace tremolas {
namespace {

// The grid's cells along each side of the rectangle.
constexpr int kGridCells = 64;
constexpr int kMostIterations = 30;
// Newton's method has settled when a correction is this small against the
// rectangle's sides (and against the distance along the line).
constexpr Real kSettledShare = 1e-13L;
// The derivatives' step, as a share of the rectangle's sides.
constexpr Real kStepShare = 1e-7L;
// A settled point that has moved further from the triangle's point than
// this share of the sides found another meeting, or none.
constexpr Real kFurthestMove = 4.0L / kGridCells;
// Two meetings this close, as a share of their distance, are one.
constexpr Real kSameMeeting = 1e-7L;
// A foot point this far from q, as a share of q's distance from the
// rectangle's first corner, is no point of q.
constexpr Real kNearEnough = 1e-3L;
// How far beyond the span's ends, as a share of its length, a meeting still counts.
constexpr Real kSpanSlack = 1e-3L;

Real Sides(const ParameterDomain& d) { return (d.uMax - d.uMin) + (d.vMax - d.vMin); }

// The surface's points over the grid, row after row of constant v.
class Grid {
 public:
  explicit Grid(Surface& surface) : domain_(surface.domain()) {
    points_.reserve(static_cast<std::size_t>(kGridCells + 1) * (kGridCells + 1));
    for (int j = 0; j <= kGridCells; ++j) {
      for (int i = 0; i <= kGridCells; ++i) points_.push_back(surface.PointAt(At(i, j)));
    }
  }

  [[nodiscard]] Vector2 At(int i, int j) const {
    return {domain_.uMin + (domain_.uMax - domain_.uMin) * i / kGridCells,
            domain_.vMin + (domain_.vMax - domain_.vMin) * j / kGridCells};
  }
  [[nodiscard]] const Point3& PointOf(int i, int j) const {
    return points_[static_cast<std::size_t>(j) * (kGridCells + 1) + static_cast<std::size_t>(i)];
  }
  [[nodiscard]] const std::vector<Point3>& points() const { return points_; }

 private:
  const ParameterDomain& domain_;
  std::vector<Point3> points_;
};

struct Corner {
  Vector2 uv;
  Point3 p;
};

// Where the line meets the triangle abc (Möller and Trumbore), as the
// parameter point there and the line's parameter; none when it misses.
std::optional<SightMeeting> CrossTriangle(const Corner& a, const Corner& b, const Corner& c, const Point3& eye,
                                          const Point3& direction) {
  const Point3 ab = b.p - a.p;
  const Point3 ac = c.p - a.p;
  const Point3 q = Cross(direction, ac);
  const Real det = Dot(ab, q);
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return std::nullopt;
  const Point3 t = eye - a.p;
  const Real beta = Dot(t, q) / det;
  if (!(beta >= 0 && beta <= 1)) return std::nullopt;
  const Point3 r = Cross(t, ab);
  const Real gamma = Dot(direction, r) / det;
  if (!(gamma >= 0 && beta + gamma <= 1)) return std::nullopt;
  const Real s = Dot(ac, r) / det;
  if (!(s > 0) || !std::isfinite(s)) return std::nullopt;
  return SightMeeting{a.uv + beta * (b.uv - a.uv) + gamma * (c.uv - a.uv), s};
}

Real Determinant(const Point3& a, const Point3& b, const Point3& c) { return Dot(a, Cross(b, c)); }

// The meeting near `start` made exact; `start` itself where Newton's
// method does not settle near it.
SightMeeting Settled(Surface& surface, const SightMeeting& start, const Point3& eye, const Point3& direction) {
  const Real sides = Sides(surface.domain());
  const Real h = kStepShare * sides;
  Vector2 uv = start.uv;
  Real s = start.s;
  for (int i = 0; i < kMostIterations; ++i) {
    const SurfaceFrame frame = surface.FrameAt(uv, h);
    const Point3 miss = frame.p - (eye + s * direction);
    const Point3 back = -direction;
    const Real det = Determinant(frame.pu, frame.pv, back);
    // Cramer's rule for p_u·du + p_v·dv - direction·ds = -miss.
    const Real du = Determinant(-miss, frame.pv, back) / det;
    const Real dv = Determinant(frame.pu, -miss, back) / det;
    const Real ds = Determinant(frame.pu, frame.pv, -miss) / det;
    if (!std::isfinite(du) || !std::isfinite(dv) || !std::isfinite(ds)) return start;
    uv += Vector2{du, dv};
    s += ds;
    if (L1Length(uv - start.uv) > kFurthestMove * sides || !(s > 0)) return start;
    if (std::fabs(du) + std::fabs(dv) <= kSettledShare * sides && std::fabs(ds) <= kSettledShare * s) {
      return {uv, s};
    }
  }
  return start;
}

}  // namespace

std::vector<SightMeeting> SightMeetings(Surface& surface, const Point3& eye, const Point3& direction) {
  const ParameterDomain& d = surface.domain();
  const Grid grid(surface);
  std::vector<SightMeeting> crossings;
  for (int j = 0; j < kGridCells; ++j) {
    for (int i = 0; i < kGridCells; ++i) {
      const Corner a{grid.At(i, j), grid.PointOf(i, j)};
      const Corner b{grid.At(i + 1, j), grid.PointOf(i + 1, j)};
      const Corner c{grid.At(i + 1, j + 1), grid.PointOf(i + 1, j + 1)};
      const Corner e{grid.At(i, j + 1), grid.PointOf(i, j + 1)};
      for (const auto& [p, q, r] : {std::tuple{a, b, c}, std::tuple{a, c, e}}) {
        if (const std::optional<SightMeeting> hit = CrossTriangle(p, q, r, eye, direction)) {
          crossings.push_back(Settled(surface, *hit, eye, direction));
        }
      }
    }
  }
  for (SightMeeting& m : crossings) m.uv = SeamCrossingOf(d, m.uv).Point(m.uv);
  std::sort(crossings.begin(), crossings.end(), [](const SightMeeting& x, const SightMeeting& y) { return x.s < y.s; });
  std::vector<SightMeeting> meetings;
  for (const SightMeeting& m : crossings) {
    if (!meetings.empty() && m.s - meetings.back().s <= kSameMeeting * m.s) continue;
    meetings.push_back(m);
  }
  return meetings;
}

std::optional<Vector2> SightMeetsSurface(Surface& surface, const SightSpan& span) {
  const Real slack = kSpanSlack * std::fabs(span.far - span.near);
  const Real low = std::min(span.near, span.far) - slack;
  const Real high = std::max(span.near, span.far) + slack;
  for (const SightMeeting& m : SightMeetings(surface, span.eye, span.direction)) {
    if (m.s >= low && m.s <= high) return m.uv;
  }
  return std::nullopt;
}

std::optional<Vector2> NearestParameter(Surface& surface, const Point3& q) {
  const ParameterDomain& d = surface.domain();
  const Real sides = Sides(d);
  const Real h = kStepShare * sides;
  const Grid grid(surface);
  const std::vector<Point3>& points = grid.points();
  const auto distance = [&](const Point3& p) {
    const Point3 off = p - q;
    return Dot(off, off);
  };
  const auto nearest = std::min_element(points.begin(), points.end(), [&](const Point3& x, const Point3& y) {
    return !std::isnan(distance(x)) && (std::isnan(distance(y)) || distance(x) < distance(y));
  });
  const auto index = static_cast<int>(nearest - points.begin());
  Vector2 uv = grid.At(index % (kGridCells + 1), index / (kGridCells + 1));
  for (int i = 0; i < kMostIterations; ++i) {
    const SurfaceFrame frame = surface.FrameAt(uv, h);
    const Point3 miss = frame.p - q;
    // The least-squares correction: the tangent step nearest -miss.
    const Vector2 step = TangentCoordinates(frame.pu, frame.pv, -miss);
    if (!std::isfinite(step.x) || !std::isfinite(step.y)) return std::nullopt;
    uv += step;
    // Off the surface by a pick's rounding the method settles slowly, on
    // the foot of q.
    if (L1Length(step) <= kSettledShare * sides) break;
  }
  if (!(L1Length(surface.PointAt(uv) - q) <=
        kNearEnough * L1Length(q - surface.PointAt(grid.At(0, 0))) + kNearEnough)) {
    return std::nullopt;
  }
  return SeamCrossingOf(d, uv).Point(uv);
}

}  // namespace tremolas
