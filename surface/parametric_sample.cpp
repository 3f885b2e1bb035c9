#include "surface/parametric_sample.h"

#include <algorithm>
#include <cmath>

#include "surface/automatic_viewpoint.h"

namespace tremolas {

namespace {
bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

ParametricSample SampleParametricSurface(Surface& surface) {
  const ParameterDomain& d = surface.domain();
  constexpr int kSteps = ParametricSample::kSteps;
  ParametricSample sample;
  sample.points.reserve(static_cast<std::size_t>(kSteps + 1) * (kSteps + 1));
  sample.finite = true;
  for (int j = 0; j <= kSteps; ++j) {
    const Real v = j == kSteps ? d.vMax : d.vMin + j * (d.vMax - d.vMin) / kSteps;
    for (int i = 0; i <= kSteps; ++i) {
      const Real u = i == kSteps ? d.uMax : d.uMin + i * (d.uMax - d.uMin) / kSteps;
      const Point3 p = surface.PointAt({u, v});
      sample.finite = sample.finite && Finite(p);
      sample.points.push_back(p);
    }
  }
  if (!sample.finite) return sample;
  sample.lowest = sample.highest = sample.points.front();
  for (const Point3& p : sample.points) {
    sample.lowest = {std::min(sample.lowest.x, p.x), std::min(sample.lowest.y, p.y), std::min(sample.lowest.z, p.z)};
    sample.highest = {std::max(sample.highest.x, p.x), std::max(sample.highest.y, p.y),
                      std::max(sample.highest.z, p.z)};
  }
  sample.target = (sample.lowest + sample.highest) / 2;
  return sample;
}

Point3 AutomaticParametricViewpoint(const ParametricSample& sample) {
  // With the highest and the lowest sample at one place, the graph's rule
  // looks from the diagonal and above the top.
  return ComputeAutomaticViewpoint({.centreX = sample.target.x,
                                    .centreY = sample.target.y,
                                    .sideX = sample.SideX(),
                                    .sideY = sample.SideY(),
                                    .centreHeight = sample.target.z,
                                    .zmax = sample.highest.z,
                                    .highest = {},
                                    .lowest = {}});
}

}  // namespace tremolas
