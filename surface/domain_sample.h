#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "surface/point3.h"
#include "surface/surface_inputs.h"

namespace tremolas {

// What a coarse sampling of the domain tells about the surface.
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
  Point3 viewpoint;          // the typed one, or the automatic one
  Real viewDistance = 0;     // |viewpoint - target|
  Real heightScale = 0;      // (zmax - zmin) * viewDistance
  std::int32_t blocksX = 1;  // contour blocks along x, 1..5
  std::int32_t blocksY = 1;
};

// Samples f on an 11 x 11 grid inside the domain to find its height range and
// how curved it is, and chooses the viewpoint when it is automatic.
DomainSample SampleDomain(Formula& formula, const SurfaceInputs& inputs);

}  // namespace tremolas
