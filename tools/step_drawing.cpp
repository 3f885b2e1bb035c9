#include "tools/step_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "surface/seam_crossing.h"

namespace tremolas {
namespace {

constexpr Real kPiecesPerRelativeLength = 50;
// A step of a finite trace never needs more; it keeps a runaway step finite.
constexpr Real kMostPiecesPerStep = 100000;
constexpr Real kTwoThirds = 0.6666666666666666L;
constexpr Real kFourThirds = 1.3333333333333333L;

}  // namespace

namespace {

// The distance from the pair of edges across one coordinate, of which those
// that end curves count: the graph's, from the centre, when both do.
Real AcrossEdges(bool lowEnds, bool highEnds, Real centre, Real side, Real low, Real at) {
  if (lowEnds && highEnds) return side * 0.5L - std::fabs(at - centre);
  if (lowEnds) return at - low;
  if (highEnds) return low + side - at;
  return std::numeric_limits<Real>::infinity();
}

}  // namespace

Real DomainEdgeDistance(const DomainSample& sample, const ParameterDomain& domain, Vector2 p) {
  return std::min(AcrossEdges(EndsCurves(domain, DomainEdge::kULow), EndsCurves(domain, DomainEdge::kUHigh),
                              sample.centreX, sample.sideX, sample.xmin, p.x),
                  AcrossEdges(EndsCurves(domain, DomainEdge::kVLow), EndsCurves(domain, DomainEdge::kVHigh),
                              sample.centreY, sample.sideY, sample.ymin, p.y));
}

// At theta = 1 the weights are 1/6, 1/6 and 2/3, which sum to 1; at 0 they vanish, leaving start.
Vector2 DenseStep::At(Real theta) const {
  const Real t2 = theta * theta;
  const Real t3 = t2 * theta;
  const Real b1 = theta - 1.5L * t2 + kTwoThirds * t3;
  const Real b2 = kTwoThirds * t3 - 0.5L * t2;
  const Real b3 = 2 * t2 - kFourThirds * t3;
  return start + h * (b1 * v1 + b2 * v2 + b3 * v3);
}

bool DrawTracedStep(CurvePen& pen, const DenseStep& step, Real relLen, Real edgeBefore, Real edgeAfter) {
  const Real pieces = RoundHalfEven(relLen * kPiecesPerRelativeLength + 1);
  if (!(pieces >= 1 && pieces <= kMostPiecesPerStep)) return false;
  const int count = static_cast<int>(pieces);
  Real thetaStep = 1 / pieces;
  const bool inside = !(edgeAfter < 0);
  if (!inside) {
    // A start already outside the rectangle draws nothing beyond it.
    thetaStep *= std::clamp(edgeBefore / (edgeBefore - edgeAfter), Real{0}, Real{1});
  }
  pen.MoveTo(step.start);
  for (int m = 1; m <= count; ++m) pen.LineTo(step.At(m * thetaStep));
  return inside;
}

}  // namespace tremolas
