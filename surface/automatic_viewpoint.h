#pragma once

#include "surface/point3.h"

namespace tremolas {

// Grid indices (0..10 along x and y) of a sample of the domain.
struct SampleIndex {
  int i = 0;
  int j = 0;

  bool operator==(const SampleIndex&) const = default;
};

struct AutomaticViewpointInputs {
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;
  Real sideY = 0;
  Real centreHeight = 0;  // f(cx, cy)
  Real zmax = 0;
  SampleIndex highest;
  SampleIndex lowest;
};

// A viewpoint three diagonals away, on the side of the lowest sample as seen
// from the highest one, turned a little towards a diagonal of the rectangle.
Point3 ComputeAutomaticViewpoint(const AutomaticViewpointInputs& in);

}  // namespace tremolas
