#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "surface/automatic_viewpoint.h"
#include "surface/point3.h"
#include "surface/surface_inputs.h"

namespace tremolas {

// What a coarse sampling of the domain tells about the surface; the viewer
// is no part of it.
struct DomainSample {
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;
  Real sideY = 0;
  Real sumSides = 0;  // sx + sy, the length unit of the curve tools
  Real xmin = 0;
  Real ymin = 0;
  Point3 target;  // (cx, cy, f(cx, cy))
  Real zmin = 0;
  Real zmax = 0;
  SampleIndex highest;  // where the grid found zmax, and zmin
  SampleIndex lowest;
  std::int32_t blocksX = 1;  // contour blocks along x, 1..5
  std::int32_t blocksY = 1;

  bool operator==(const DomainSample&) const = default;
};

// Samples f on an 11 x 11 grid inside the domain to find its height range and
// how curved it is.
DomainSample SampleDomain(Formula& formula, const SurfaceInputs& inputs);

// The viewpoint of a computation: the typed one, or the automatic one chosen
// from the sample.
Point3 ViewpointOf(const DomainSample& sample, const SurfaceInputs& inputs);

}  // namespace tremolas
