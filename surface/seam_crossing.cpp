#include "surface/seam_crossing.h"

namespace tremolas {
namespace {

bool IsSeam(EdgeJoin join) { return join == EdgeJoin::kSeam || join == EdgeJoin::kReversedSeam; }

// Crossings undone for one point: a curve's step crosses one period at
// most, so a point further away (a runaway step) stays beyond the rectangle.
constexpr int kMostCrossings = 4;

// The map that follows `first` with `then`.
SeamCrossing Followed(const SeamCrossing& first, const SeamCrossing& then) {
  return {then.uSign * first.uSign, then.uSign * first.uOffset + then.uOffset, then.vSign * first.vSign,
          then.vSign * first.vOffset + then.vOffset};
}

// One coordinate's part of a crossing, the other's part, and the rectangle
// along both, as the u edges see them (the v edges swap the two).
struct Axis {
  Real& sign;
  Real& offset;
  Real& otherSign;
  Real& otherOffset;
};

// The crossing of the edge at `edge` (the other edge of the pair at
// `opposite`) by a point beyond it, the other coordinate's range being
// [otherMin, otherMax].
void CrossEdge(EdgeJoin join, bool otherJoined, Real edge, Real opposite, Real otherMin, Real otherMax, Axis axis) {
  if (IsSeam(join)) {
    axis.offset = opposite - edge;
    if (join == EdgeJoin::kReversedSeam) {
      axis.otherSign = -1;
      axis.otherOffset = otherMin + otherMax;
    }
  } else if (join == EdgeJoin::kCollapsed && otherJoined) {
    // Over the pole and down the other side, half a turn round.
    axis.sign = -1;
    axis.offset = 2 * edge;
    axis.otherOffset = (otherMax - otherMin) / 2;
  }
}

// The single crossing that p needs next, none when it needs none.
SeamCrossing NextCrossing(const ParameterDomain& d, Vector2 p) {
  SeamCrossing step;
  Axis u{step.uSign, step.uOffset, step.vSign, step.vOffset};
  Axis v{step.vSign, step.vOffset, step.uSign, step.uOffset};
  if (p.x > d.uMax) {
    CrossEdge(d.uHigh, JoinedAlongV(d), d.uMax, d.uMin, d.vMin, d.vMax, u);
  } else if (p.x < d.uMin) {
    CrossEdge(d.uLow, JoinedAlongV(d), d.uMin, d.uMax, d.vMin, d.vMax, u);
  }
  if (step.Moves()) return step;
  if (p.y > d.vMax) {
    CrossEdge(d.vHigh, JoinedAlongU(d), d.vMax, d.vMin, d.uMin, d.uMax, v);
  } else if (p.y < d.vMin) {
    CrossEdge(d.vLow, JoinedAlongU(d), d.vMin, d.vMax, d.uMin, d.uMax, v);
  }
  return step;
}

}  // namespace

SeamCrossing SeamCrossingOf(const ParameterDomain& domain, Vector2 p) {
  SeamCrossing crossing;
  for (int i = 0; i < kMostCrossings; ++i) {
    const SeamCrossing next = NextCrossing(domain, crossing.Point(p));
    if (!next.Moves()) return crossing;
    crossing = Followed(crossing, next);
  }
  return crossing;
}

bool JoinedAlongU(const ParameterDomain& domain) { return IsSeam(domain.uLow) && IsSeam(domain.uHigh); }
bool JoinedAlongV(const ParameterDomain& domain) { return IsSeam(domain.vLow) && IsSeam(domain.vHigh); }

bool EndsCurves(const ParameterDomain& domain, DomainEdge edge) {
  const bool onU = edge == DomainEdge::kULow || edge == DomainEdge::kUHigh;
  const EdgeJoin join = edge == DomainEdge::kULow    ? domain.uLow
                        : edge == DomainEdge::kUHigh ? domain.uHigh
                        : edge == DomainEdge::kVLow  ? domain.vLow
                                                     : domain.vHigh;
  if (IsSeam(join)) return false;
  return !(join == EdgeJoin::kCollapsed && (onU ? JoinedAlongV(domain) : JoinedAlongU(domain)));
}

}  // namespace tremolas
