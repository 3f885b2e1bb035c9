#include "surface/edge_joins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tremolas {
namespace {

Real Distance(const Point3& a, const Point3& b) {
  const Point3 d = a - b;
  return std::sqrt(Dot(d, d));
}

// The points of one edge, from its low end to its high end.
using EdgePoints = std::array<Point3, kEdgeJoinSamples>;

// The parameter t_i of the i-th of n points spread over [low, high], ends included.
Real Spread(Real low, Real high, int i, int n) {
  return i == n - 1 ? high : low + (high - low) * static_cast<Real>(i) / static_cast<Real>(n - 1);
}

// The part of the sample's values left out at each end of a coordinate's
// range when the surface's size is measured.
constexpr Real kOutlyingShare = 0.05L;

// The low and high ends of the middle of `values` (reordered).
std::pair<Real, Real> MiddleRange(std::vector<Real>& values) {
  const auto outlying = static_cast<std::ptrdiff_t>(kOutlyingShare * static_cast<Real>(values.size()));
  const auto low = values.begin() + outlying;
  const auto high = values.end() - 1 - outlying;
  std::nth_element(values.begin(), low, values.end());
  std::nth_element(low, high, values.end());
  return {*low, *high};
}

// The diagonal of the box that holds the middle of the coordinates of the
// surface's points on the grid: a pole of a formula (1/u at u = 0, held at
// 1e20 by its guard) leaves the measure of the rest untouched.
Real SurfaceSize(Surface& surface, const ParameterDomain& d) {
  std::array<std::vector<Real>, 3> coordinates;
  for (int i = 0; i < kEdgeJoinSamples; ++i) {
    for (int j = 0; j < kEdgeJoinSamples; ++j) {
      const Point3 p =
          surface.PointAt({Spread(d.uMin, d.uMax, i, kEdgeJoinSamples), Spread(d.vMin, d.vMax, j, kEdgeJoinSamples)});
      coordinates[0].push_back(p.x);
      coordinates[1].push_back(p.y);
      coordinates[2].push_back(p.z);
    }
  }
  const auto [lowX, highX] = MiddleRange(coordinates[0]);
  const auto [lowY, highY] = MiddleRange(coordinates[1]);
  const auto [lowZ, highZ] = MiddleRange(coordinates[2]);
  return Distance({lowX, lowY, lowZ}, {highX, highY, highZ});
}

// Which parameter is constant along an edge.
enum class HeldParameter : std::uint8_t { kU, kV };

// The points of the edge where the held parameter is `value`, the other
// running over [low, high].
EdgePoints PointsOfEdge(Surface& surface, HeldParameter held, Real value, Real low, Real high) {
  EdgePoints points;
  for (int i = 0; i < kEdgeJoinSamples; ++i) {
    const Real t = Spread(low, high, i, kEdgeJoinSamples);
    points[static_cast<std::size_t>(i)] =
        surface.PointAt(held == HeldParameter::kU ? Vector2{value, t} : Vector2{t, value});
  }
  return points;
}

bool IsCollapsed(const EdgePoints& edge, Real tolerance) {
  return std::ranges::all_of(edge, [&](const Point3& p) { return Distance(p, edge.front()) <= tolerance; });
}

// Whether the points of `a` lie within the tolerance of those of the other
// edge read in step from `b` on (forwards or backwards).
template <class Iterator>
bool Coincide(const EdgePoints& a, Iterator b, Real tolerance) {
  return std::equal(a.begin(), a.end(), b,
                    [&](const Point3& p, const Point3& q) { return Distance(p, q) <= tolerance; });
}

// The joins of the two opposite edges `low` and `high`.
void JoinOpposites(const EdgePoints& low, const EdgePoints& high, Real tolerance, EdgeJoin& lowJoin,
                   EdgeJoin& highJoin) {
  const bool lowCollapsed = IsCollapsed(low, tolerance);
  const bool highCollapsed = IsCollapsed(high, tolerance);
  if (lowCollapsed || highCollapsed) {
    lowJoin = lowCollapsed ? EdgeJoin::kCollapsed : EdgeJoin::kBorder;
    highJoin = highCollapsed ? EdgeJoin::kCollapsed : EdgeJoin::kBorder;
  } else if (Coincide(low, high.begin(), tolerance)) {
    lowJoin = highJoin = EdgeJoin::kSeam;
  } else if (Coincide(low, high.rbegin(), tolerance)) {
    lowJoin = highJoin = EdgeJoin::kReversedSeam;
  } else {
    lowJoin = highJoin = EdgeJoin::kBorder;
  }
}

}  // namespace

ParameterDomain FindEdgeJoins(Surface& surface) {
  ParameterDomain d = surface.domain();
  const Real tolerance = kEdgeJoinTolerance * SurfaceSize(surface, d);
  JoinOpposites(PointsOfEdge(surface, HeldParameter::kU, d.uMin, d.vMin, d.vMax),
                PointsOfEdge(surface, HeldParameter::kU, d.uMax, d.vMin, d.vMax), tolerance, d.uLow, d.uHigh);
  JoinOpposites(PointsOfEdge(surface, HeldParameter::kV, d.vMin, d.uMin, d.uMax),
                PointsOfEdge(surface, HeldParameter::kV, d.vMax, d.uMin, d.uMax), tolerance, d.vLow, d.vHigh);
  return d;
}

}  // namespace tremolas
