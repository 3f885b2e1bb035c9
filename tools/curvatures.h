#pragma once

#include "tools/local_geometry.h"

namespace tremolas {

// The curvatures of the graph z = f(x, y) at a point; the sign makes
// z = x² + y² have H = -2 at the origin. k1 >= k2.
struct Curvatures {
  Real gauss = 0;
  Real mean = 0;
  Real k1 = 0;
  Real k2 = 0;
};

// Where H² - K is this small the point counts as umbilic: k1 = k2 = H.
constexpr Real kUmbilicThreshold = 1e-8L;

Curvatures CurvaturesOf(const DerivativeTable& table);

}  // namespace tremolas
