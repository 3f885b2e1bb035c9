#include "surface/tessellation_visibility.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tremolas {

namespace {
// A hit counts as hiding a point only farther from it than this many times
// the longest side of the triangle hit.
constexpr Real kNeighbourhoodSides = 2;
constexpr std::uint32_t kLeafTriangles = 4;

Real Length(const Point3& a) { return std::sqrt(Dot(a, a)); }

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Point3 Min(const Point3& a, const Point3& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Point3 Max(const Point3& a, const Point3& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

Real Component(const Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }
}  // namespace

void TessellationVisibility::Build(const std::vector<Point3>& points, int cellsU, int cellsV, const ViewSetup& view) {
  view_ = view;
  triangles_.clear();
  nodes_.clear();
  const auto at = [&](int i, int j) -> const Point3& { return points[static_cast<std::size_t>(j) * (cellsU + 1) + i]; };
  const auto add = [&](const Point3& a, const Point3& b, const Point3& c) {
    const Point3 normal = Cross(b - a, c - a);
    if (!(Dot(normal, normal) > 0)) return;
    const Real longest = std::max({Length(b - a), Length(c - b), Length(a - c)});
    triangles_.push_back({a, b, c, kNeighbourhoodSides * longest});
  };
  for (int j = 0; j < cellsV; ++j) {
    for (int i = 0; i < cellsU; ++i) {
      const Point3& p00 = at(i, j);
      const Point3& p10 = at(i + 1, j);
      const Point3& p11 = at(i + 1, j + 1);
      const Point3& p01 = at(i, j + 1);
      if (!Finite(p00) || !Finite(p10) || !Finite(p11) || !Finite(p01)) continue;
      // Corners in the order of u, then v: the normals point as p_u x p_v.
      add(p00, p10, p11);
      add(p00, p11, p01);
    }
  }
  if (triangles_.empty()) return;
  nodes_.reserve(2 * triangles_.size() / kLeafTriangles + 1);
  BuildNode(0, static_cast<std::uint32_t>(triangles_.size()));
}

std::uint32_t TessellationVisibility::BuildNode(std::uint32_t first, std::uint32_t count) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Box box{triangles_[first].a, triangles_[first].a};
  Box centres{box};
  for (std::uint32_t k = first; k < first + count; ++k) {
    const Triangle& t = triangles_[k];
    box = {Min(Min(box.low, t.a), Min(t.b, t.c)), Max(Max(box.high, t.a), Max(t.b, t.c))};
    const Point3 centre = (t.a + t.b + t.c) / 3;
    centres = {Min(centres.low, centre), Max(centres.high, centre)};
  }
  nodes_[index].box = box;
  if (count <= kLeafTriangles) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  const Point3 spread = centres.high - centres.low;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const std::uint32_t half = count / 2;
  const auto begin = triangles_.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [axis](const Triangle& a, const Triangle& b) {
    return Component(a.a + a.b + a.c, axis) < Component(b.a + b.b + b.c, axis);
  });
  BuildNode(first, half);
  const std::uint32_t second = BuildNode(first + half, count - half);
  nodes_[index].first = second;
  nodes_[index].count = 0;
  return index;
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

// Deep enough for the tree of any tessellation that fits in memory.
constexpr int kStackDepth = 64;
}  // namespace

template <typename Hit>
bool TessellationVisibility::EachHit(const Point3& to, Real tMax, Hit hit) const {
  if (nodes_.empty()) return true;
  const Point3& origin = view_.viewpoint;
  const Point3 d = to - origin;
  const Point3 inverse{1 / d.x, 1 / d.y, 1 / d.z};
  std::array<std::uint32_t, kStackDepth> stack{};
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const std::uint32_t index = stack[--depth];
    const Node& node = nodes_[index];
    if (!MeetsBox(origin, inverse, tMax, node.box.low, node.box.high)) continue;
    if (node.count == 0) {
      if (depth + 2 > kStackDepth) return true;
      stack[depth++] = node.first;
      stack[depth++] = index + 1;
      continue;
    }
    for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
      const Triangle& tri = triangles_[k];
      const std::optional<Real> t = MeetsTriangle(origin, d, tri.a, tri.b, tri.c);
      if (t && *t > 0 && *t < tMax && !hit(tri, *t)) return false;
    }
  }
  return true;
}

bool TessellationVisibility::SeesPoint(const Point3& p) const {
  const Real length = Length(p - view_.viewpoint);
  if (!std::isfinite(length)) return false;
  return EachHit(p, 1, [&](const Triangle& tri, Real t) { return (1 - t) * length <= tri.reach; });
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
    if (off <= tri.reach && (!face || off < nearest)) {
      nearest = off;
      face = Dot(towards, Cross(tri.b - tri.a, tri.c - tri.a)) > 0 ? SurfaceFace::kUpper : SurfaceFace::kLower;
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
