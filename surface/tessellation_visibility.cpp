#include "surface/tessellation_visibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tremolas {

namespace {
// A hit counts as hiding a point only farther from it than this many times
// the longest side of the triangle hit.
constexpr Real kNeighbourhoodSides = 2;
// Three blocks waiting on each of at most 32 levels (a grid of 2^32
// cells a side), and the four children of the last one looked into.
constexpr std::size_t kMostWaiting = 3 * 32 + 4;

Real Length(const Point3& a) { return std::sqrt(Dot(a, a)); }

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Point3 Min(const Point3& a, const Point3& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Point3 Max(const Point3& a, const Point3& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Real Component(const Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }
}  // namespace

void TessellationVisibility::Build(const std::vector<Point3>& points, int cellsU, int cellsV, const ViewSetup& view) {
  view_ = view;
  cellsU_ = cellsU;
  points_ = points;
  triangles_.assign(2 * static_cast<std::size_t>(cellsU) * cellsV, Triangle{});
  levels_.clear();
  const auto index = [&](int i, int j) { return static_cast<std::uint32_t>(j * (cellsU + 1) + i); };
  const auto at = [&](int i, int j) -> const Point3& { return points[index(i, j)]; };
  const auto triangle = [&](std::uint32_t ia, std::uint32_t ib, std::uint32_t ic) {
    const Point3& a = points[ia];
    const Point3& b = points[ib];
    const Point3& c = points[ic];
    const Point3 normal = Cross(b - a, c - a);
    if (!(Dot(normal, normal) > 0) || !Finite(normal)) return Triangle{};
    return Triangle{ia, ib, ic, true};
  };
  Level cells{cellsU, cellsV, std::vector<Box>(static_cast<std::size_t>(cellsU) * cellsV)};
  for (int j = 0; j < cellsV; ++j) {
    for (int i = 0; i < cellsU; ++i) {
      const Point3& p00 = at(i, j);
      const Point3& p10 = at(i + 1, j);
      const Point3& p11 = at(i + 1, j + 1);
      const Point3& p01 = at(i, j + 1);
      if (!Finite(p00) || !Finite(p10) || !Finite(p11) || !Finite(p01)) continue;
      const std::size_t cell = static_cast<std::size_t>(j) * cellsU + i;
      // Corners in the order of u, then v: the normals point as p_u x p_v.
      triangles_[2 * cell] = triangle(index(i, j), index(i + 1, j), index(i + 1, j + 1));
      triangles_[2 * cell + 1] = triangle(index(i, j), index(i + 1, j + 1), index(i, j + 1));
      cells.boxes[cell] = {Min(Min(p00, p10), Min(p11, p01)), Max(Max(p00, p10), Max(p11, p01))};
    }
  }
  levels_.push_back(std::move(cells));
  while (levels_.back().width > 1 || levels_.back().height > 1) {
    const Level& below = levels_.back();
    Level above{(below.width + 1) / 2, (below.height + 1) / 2, {}};
    above.boxes.resize(static_cast<std::size_t>(above.width) * above.height);
    for (int j = 0; j < below.height; ++j) {
      for (int i = 0; i < below.width; ++i) {
        const Box& child = below.boxes[static_cast<std::size_t>(j) * below.width + i];
        Box& box = above.boxes[static_cast<std::size_t>(j / 2) * above.width + i / 2];
        box = {Min(box.low, child.low), Max(box.high, child.high)};
      }
    }
    levels_.push_back(std::move(above));
  }
}

namespace {
// Whether the line origin + t·d meets the box for some 0 <= t <= tMax;
// `inverse` holds 1 / d.
bool MeetsBox(const Point3& origin, const Point3& inverse, Real tMax, const Point3& low, const Point3& high) {
  Real enter = 0;
  Real leave = tMax;
  for (int axis = 0; axis < 3; ++axis) {
    const Real o = Component(origin, axis);
    const Real inv = Component(inverse, axis);
    Real t0 = (Component(low, axis) - o) * inv;
    Real t1 = (Component(high, axis) - o) * inv;
    if (std::isnan(t0) || std::isnan(t1)) continue;  // along the slab's plane
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// Where the line origin + t·d meets the triangle abc, by Möller and
// Trumbore; none when it misses it or runs along its plane.
std::optional<Real> MeetsTriangle(const Point3& origin, const Point3& d, const Point3& a, const Point3& b,
                                  const Point3& c) {
  const Point3 e1 = b - a;
  const Point3 e2 = c - a;
  const Point3 pv = Cross(d, e2);
  const Real det = Dot(e1, pv);
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  const Point3 tv = origin - a;
  const Real s = Dot(tv, pv) / det;
  if (s < 0 || s > 1) return std::nullopt;
  const Point3 qv = Cross(tv, e1);
  const Real r = Dot(d, qv) / det;
  if (r < 0 || s + r > 1) return std::nullopt;
  return Dot(e2, qv) / det;
}

}  // namespace

template <typename Hit>
bool TessellationVisibility::EachHit(const Point3& to, Real tMax, Hit hit) const {
  if (levels_.empty()) return true;
  const Point3& origin = view_.viewpoint;
  const Point3 d = to - origin;
  const Point3 inverse{1 / d.x, 1 / d.y, 1 / d.z};
  // At most three blocks of each level wait while the fourth is looked into.
  std::array<Place, kMostWaiting> stack{};
  std::size_t waiting = 0;
  stack[waiting++] = {static_cast<int>(levels_.size()) - 1, 0, 0};
  while (waiting > 0) {
    const Place place = stack[--waiting];
    const Level& level = levels_[static_cast<std::size_t>(place.level)];
    const Box& box = level.boxes[static_cast<std::size_t>(place.j) * level.width + place.i];
    if (box.low.x > box.high.x || !MeetsBox(origin, inverse, tMax, box.low, box.high)) continue;
    if (place.level > 0) {
      const Level& below = levels_[static_cast<std::size_t>(place.level) - 1];
      for (const auto& [di, dj] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const int i = 2 * place.i + di;
        const int j = 2 * place.j + dj;
        if (i < below.width && j < below.height) stack[waiting++] = {place.level - 1, i, j};
      }
      continue;
    }
    const std::size_t cell = static_cast<std::size_t>(place.j) * cellsU_ + place.i;
    for (const std::size_t k : {2 * cell, 2 * cell + 1}) {
      const Triangle& tri = triangles_[k];
      if (!tri.kept) continue;
      const std::optional<Real> t = MeetsTriangle(origin, d, points_[tri.a], points_[tri.b], points_[tri.c]);
      if (t && *t > 0 && *t < tMax && !hit(tri, *t)) return false;
    }
  }
  return true;
}

Real TessellationVisibility::Reach(const Triangle& tri) const {
  const Point3& a = points_[tri.a];
  const Point3& b = points_[tri.b];
  const Point3& c = points_[tri.c];
  return kNeighbourhoodSides * std::max({Length(b - a), Length(c - b), Length(a - c)});
}

bool TessellationVisibility::SeesPoint(const Point3& p) const {
  const Real length = Length(p - view_.viewpoint);
  if (!std::isfinite(length)) return false;
  return EachHit(p, 1, [&](const Triangle& tri, Real t) { return (1 - t) * length <= Reach(tri); });
}

std::optional<SurfaceFace> TessellationVisibility::FaceAt(const Point3& p) const {
  const Point3 towards = view_.viewpoint - p;
  const Real length = Length(towards);
  if (!std::isfinite(length) || !(length > 0)) return std::nullopt;
  Real nearest = 0;
  std::optional<SurfaceFace> face;
  // Beyond the point too, by the neighbourhood a triangle can reach.
  EachHit(p, 2, [&](const Triangle& tri, Real t) {
    const Real off = std::fabs(1 - t) * length;
    if ((!face || off < nearest) && off <= Reach(tri)) {
      nearest = off;
      const Point3& a = points_[tri.a];
      const Point3 normal = Cross(points_[tri.b] - a, points_[tri.c] - a);
      face = Dot(towards, normal) > 0 ? SurfaceFace::kUpper : SurfaceFace::kLower;
    }
    return true;
  });
  return face;
}

bool TessellationVisibility::SeesSurfacePoint(const SurfacePoint& p, const ScreenPoint& /*pixel*/,
                                              LinesSide side) const {
  std::optional<bool> seen;
  const auto unhidden = [&] {
    if (!seen) seen = SeesPoint(p.p);
    return *seen;
  };
  return VisibleOnSide(
      side, [&] { return FaceAt(p.p); }, unhidden, unhidden);
}

bool TessellationVisibility::SeesScreenPoint(const RealScreenPoint& p, LinesSide /*side*/) const {
  Point3 point;
  return Unproject(p, point) && SeesPoint(point);
}

bool TessellationVisibility::Unproject(const RealScreenPoint& p, Point3& point) const {
  const ViewSetup& v = view_;
  // The line of sight through the pixel: d = −n + α e1 + β e2, the axes
  // being at right angles to n and to each other.
  const Real alpha = -(p.x + v.offU) / (v.k0 * Dot(v.e1, v.e1));
  const Real beta = -(p.y + v.offV) / (v.k0 * Dot(v.e2, v.e2));
  const Point3 d = -v.n + alpha * v.e1 + beta * v.e2;
  // The depth is the horizontal distance along n, scaled and shifted.
  const Real w = (p.depth - v.depthOffset) / v.depthScale;
  const Real s = -w / (d.x * v.n.x + d.y * v.n.y);
  if (!std::isfinite(s) || !(s > 0)) return false;
  point = v.viewpoint + s * d;
  return Finite(point);
}

}  // namespace tremolas
