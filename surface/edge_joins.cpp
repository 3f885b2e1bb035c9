#include "surface/edge_joins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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

Real BoundingBoxDiagonal(Surface& surface, const ParameterDomain& d) {
  Point3 low = surface.PointAt({d.uMin, d.vMin});
  Point3 high = low;
  for (int i = 0; i < kEdgeJoinSamples; ++i) {
    for (int j = 0; j < kEdgeJoinSamples; ++j) {
      const Point3 p =
          surface.PointAt({Spread(d.uMin, d.uMax, i, kEdgeJoinSamples), Spread(d.vMin, d.vMax, j, kEdgeJoinSamples)});
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  return Distance(low, high);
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

bool CoincideInOrder(const EdgePoints& a, const EdgePoints& b, Real tolerance) {
  return std::ranges::equal(a, b, [&](const Point3& p, const Point3& q) { return Distance(p, q) <= tolerance; });
}

bool CoincideReversed(const EdgePoints& a, const EdgePoints& b, Real tolerance) {
  return std::equal(a.begin(), a.end(), b.rbegin(),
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
  } else if (CoincideInOrder(low, high, tolerance)) {
    lowJoin = highJoin = EdgeJoin::kSeam;
  } else if (CoincideReversed(low, high, tolerance)) {
    lowJoin = highJoin = EdgeJoin::kReversedSeam;
  } else {
    lowJoin = highJoin = EdgeJoin::kBorder;
  }
}

}  // namespace

ParameterDomain FindEdgeJoins(Surface& surface) {
  ParameterDomain d = surface.domain();
  const Real tolerance = kEdgeJoinTolerance * BoundingBoxDiagonal(surface, d);
  JoinOpposites(PointsOfEdge(surface, HeldParameter::kU, d.uMin, d.vMin, d.vMax),
                PointsOfEdge(surface, HeldParameter::kU, d.uMax, d.vMin, d.vMax), tolerance, d.uLow, d.uHigh);
  JoinOpposites(PointsOfEdge(surface, HeldParameter::kV, d.vMin, d.uMin, d.uMax),
                PointsOfEdge(surface, HeldParameter::kV, d.vMax, d.uMin, d.uMax), tolerance, d.vLow, d.vHigh);
  return d;
}

}  // namespace tremolas
