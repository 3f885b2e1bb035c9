/*
 * Evaluates a surface over several grids of its parameter rectangle and reduces the points to a
 * bounding box, a height range and the places of the extreme heights. Each evaluation goes through
 * one lambda, which also gathers whether the points are finite. The box has to be complete before
 * the extremes are placed, since their indices are tenths of its sides. The automatic viewpoint is
 * then worked out from these results alone, without the surface.
 */
#include "surface/parametric_sample.h"

#include <algorithm>
#include <cmath>

namespace tremolas {

namespace {
// The graph's samples: heights at the fractions (20i + 1)/202 of each side,
// bounds over a 7 x 7 grid.
constexpr int kHeightSamples = 11;
// The samples stay strictly inside the rectangle: i = 0 gives 1/202 of the side and i = 10 gives
// 201/202.
constexpr Real kHalfSpacingDivisor = 202;
constexpr Real kSpacingInHalves = 20;
constexpr int kBoundSteps = 6;

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Where x lies along a side from `low` of length `side`, in tenths, rounded.
int Tenth(Real x, Real low, Real side) {
  constexpr int kDivisions = kHeightSamples - 1;
  // A surface flat across this axis has no length to divide by, so its points all go to index 0.
  if (!(side > 0)) return 0;
  // With low = 2 and side = 4, x = 3 gives 2.5, which rounds to 2. The clamp is needed because the
  // box comes from another grid, so a height sample can lie slightly outside it.
  return static_cast<int>(std::clamp<Real>(RoundHalfEven(kDivisions * (x - low) / side), 0, kDivisions));
}
}  // namespace

ParametricSample SampleParametricSurface(Surface& surface) {
  const ParameterDomain& d = surface.domain();
  const Real su = d.uMax - d.uMin;
  const Real sv = d.vMax - d.vMin;
  constexpr int kSteps = ParametricSample::kSteps;
  ParametricSample sample;
  sample.finite = true;
  const auto take = [&](Vector2 uv) {
    const Point3 p = surface.PointAt(uv);
    sample.finite = sample.finite && Finite(p);
    return p;
  };
  sample.points.reserve(static_cast<std::size_t>(kSteps + 1) * (kSteps + 1));
  for (int j = 0; j <= kSteps; ++j) {
    // The last row and column take the stored maximum itself, as the sum could miss the edge by a
    // rounding.
    const Real v = j == kSteps ? d.vMax : d.vMin + j * sv / kSteps;
    for (int i = 0; i <= kSteps; ++i)
      sample.points.push_back(take({i == kSteps ? d.uMax : d.uMin + i * su / kSteps, v}));
  }
  // The first corner comes again as the grid's first point, which makes 50 points in all.
  sample.boundPoints.push_back(take({d.uMin, d.vMin}));
  for (int i = 0; i <= kBoundSteps; ++i) {
    for (int j = 0; j <= kBoundSteps; ++j) {
      sample.boundPoints.push_back(take({d.uMin + i * su / kBoundSteps, d.vMin + j * sv / kBoundSteps}));
    }
  }
  sample.target = take({d.uMin + su / 2, d.vMin + sv / 2});
  const Real hu = su / kHalfSpacingDivisor;
  const Real hv = sv / kHalfSpacingDivisor;
  std::vector<Point3> heights;
  for (int i = 0; i < kHeightSamples; ++i) {
    for (int j = 0; j < kHeightSamples; ++j) {
      heights.push_back(take({d.uMin + (kSpacingInHalves * i + 1) * hu, d.vMin + (kSpacingInHalves * j + 1) * hv}));
    }
  }
  // The box, heights and indices keep their defaults here, so `finite` has to be checked before
  // they are used.
  if (!sample.finite) return sample;
  sample.lowest = sample.highest = sample.points.front();
  for (const Point3& p : sample.points) {
    sample.lowest = {std::min(sample.lowest.x, p.x), std::min(sample.lowest.y, p.y), std::min(sample.lowest.z, p.z)};
    sample.highest = {std::max(sample.highest.x, p.x), std::max(sample.highest.y, p.y),
                      std::max(sample.highest.z, p.z)};
  }
  // Pointers into `heights` stay valid because it no longer grows. The strict comparisons keep the
  // first of equal heights, so a level surface has both extremes at one sample.
  const Point3* highest = &heights.front();
  const Point3* lowest = &heights.front();
  for (const Point3& p : heights) {
    if (p.z > highest->z) highest = &p;
    if (p.z < lowest->z) lowest = &p;
  }
  sample.zmin = lowest->z;
  sample.zmax = highest->z;
  const auto at = [&](const Point3& p) {
    return SampleIndex{Tenth(p.x, sample.lowest.x, sample.SideX()), Tenth(p.y, sample.lowest.y, sample.SideY())};
  };
  sample.highestAt = at(*highest);
  sample.lowestAt = at(*lowest);
  return sample;
}

Point3 AutomaticParametricViewpoint(const ParametricSample& sample) {
  return ComputeAutomaticViewpoint({.centreX = (sample.lowest.x + sample.highest.x) / 2,
                                    .centreY = (sample.lowest.y + sample.highest.y) / 2,
                                    .sideX = sample.SideX(),
                                    .sideY = sample.SideY(),
                                    .centreHeight = sample.target.z,
                                    .zmax = sample.zmax,
                                    .highest = sample.highestAt,
                                    .lowest = sample.lowestAt});
}

}  // namespace tremolas
