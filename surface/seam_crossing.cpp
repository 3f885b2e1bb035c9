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

// The single crossing that p needs next, none when it needs none.
SeamCrossing NextCrossing(const ParameterDomain& d, Vector2 p) {
  SeamCrossing step;
  const Real uPeriod = d.uMax - d.uMin;
  const Real vPeriod = d.vMax - d.vMin;
  const bool beyondU = (p.x > d.uMax && IsSeam(d.uHigh)) || (p.x < d.uMin && IsSeam(d.uLow));
  const bool beyondV = (p.y > d.vMax && IsSeam(d.vHigh)) || (p.y < d.vMin && IsSeam(d.vLow));
  if (beyondU) {
    const EdgeJoin join = p.x > d.uMax ? d.uHigh : d.uLow;
    step.uOffset = p.x > d.uMax ? -uPeriod : uPeriod;
    if (join == EdgeJoin::kReversedSeam) {
      step.vSign = -1;
      step.vOffset = d.vMin + d.vMax;
    }
  } else if (beyondV) {
    const EdgeJoin join = p.y > d.vMax ? d.vHigh : d.vLow;
    step.vOffset = p.y > d.vMax ? -vPeriod : vPeriod;
    if (join == EdgeJoin::kReversedSeam) {
      step.uSign = -1;
      step.uOffset = d.uMin + d.uMax;
    }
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

}  // namespace tremolas
