/*
 * Measures the surface on a coarse grid before any view is set up: its height range, where the
 * extremes lie, and a curvature estimate that becomes the block counts. ViewpointOf then hands the
 * sample to the automatic choice of a viewpoint when none was typed, so SampleDomain has to run
 * first.
 */
#include "surface/domain_sample.h"

#include <cmath>

#include "surface/automatic_viewpoint.h"

namespace tremolas {

namespace {
constexpr int kSamplesPerSide = 11;
// Samples sit at the fractions (20i + 1)/202 of each side; the half-spacing h
// is also the step of the second differences.
constexpr Real kHalfSpacingDivisor = 202;
// At i = 0 a sample lies at 1/202 of the side and at i = 10 at 201/202, so its neighbours one
// half-spacing away reach the domain's edges but, rounding aside, do not pass them.
constexpr Real kSpacingInHalves = 20;
constexpr Real kBlocksPerCurvature = 0.5L;
constexpr std::int32_t kMinBlocks = 1;
constexpr std::int32_t kMaxBlocks = 5;

// Curvature 1.2 on a side of 5 gives 1.2 * 0.5 * 5 = 3 blocks. The limits are tested before the
// cast, so a huge value never reaches the integer conversion.
std::int32_t BlockCount(Real curvature, Real side) {
  const Real blocks = RoundHalfEven(curvature * kBlocksPerCurvature * side);
  if (blocks > kMaxBlocks) return kMaxBlocks;
  if (blocks >= kMinBlocks) return static_cast<std::int32_t>(blocks);
  return kMinBlocks;  // also when the curvature is not a number
}
}  // namespace

DomainSample SampleDomain(Formula& formula, const SurfaceInputs& inputs) {
  DomainSample d;
  const Real sx = inputs.sideX;
  const Real sy = inputs.sideY;
  d.centreX = inputs.centreX;
  d.centreY = inputs.centreY;
  d.sideX = sx;
  d.sideY = sy;
  d.sumSides = sx + sy;
  d.xmin = inputs.centreX - sx / 2;
  d.ymin = inputs.centreY - sy / 2;
  d.target = {inputs.centreX, inputs.centreY, formula.EvalSurface(inputs.centreX, inputs.centreY)};

  const Real hx = sx / kHalfSpacingDivisor;
  const Real hy = sy / kHalfSpacingDivisor;
  d.zmax = d.zmin = formula.EvalSurface(d.xmin + hx, d.ymin + hy);
  Real sumX = 0;
  Real sumY = 0;
  for (int i = 0; i < kSamplesPerSide; ++i) {
    for (int j = 0; j < kSamplesPerSide; ++j) {
      const Real x = d.xmin + (kSpacingInHalves * i + 1) * hx;
      const Real y = d.ymin + (kSpacingInHalves * j + 1) * hy;
      const Real z = formula.EvalSurface(x, y);
      // The second difference is zero on a plane; absolute values keep bumps and hollows from
      // cancelling.
      sumX += std::fabs(formula.EvalSurface(x + hx, y) + formula.EvalSurface(x - hx, y) - 2 * z);
      sumY += std::fabs(formula.EvalSurface(x, y + hy) + formula.EvalSurface(x, y - hy) - 2 * z);
      if (z > d.zmax) {
        d.zmax = z;
        d.highest = {i, j};
      }
      if (z < d.zmin) {
        d.zmin = z;
        d.lowest = {i, j};
      }
    }
  }
  const Real heightRange = d.zmax - d.zmin;
  const Real spanX = kSamplesPerSide * hx;
  const Real spanY = kSamplesPerSide * hy;
  Real curvature = sumX / (spanX * spanX) + sumY / (spanY * spanY);
  // Dividing by the range makes the estimate independent of vertical scale: doubling f doubles
  // both. A flat sample skips the division by zero.
  if (d.zmin < d.zmax) curvature /= heightRange;
  d.blocksX = BlockCount(curvature, sx);
  d.blocksY = BlockCount(curvature, sy);
  return d;
}

Point3 ViewpointOf(const DomainSample& sample, const SurfaceInputs& inputs) {
  if (!inputs.autoViewpoint) return inputs.viewpoint;
  return ComputeAutomaticViewpoint({sample.centreX, sample.centreY, sample.sideX, sample.sideY, sample.target.z,
                                    sample.zmax, sample.highest, sample.lowest});
}

}  // namespace tremolas
