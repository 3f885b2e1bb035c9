/*
 * Combines the first and second fundamental forms into K and H, then solves k² - 2Hk + K = 0 for
 * k1 and k2.
 */
#include "tools/curvatures.h"

#include <cmath>

namespace tremolas {

Curvatures CurvaturesOf(const DerivativeTable& t) {
  const Real e = t.fx * t.fx + 1;
  const Real f = t.fx * t.fy;
  const Real g = t.fy * t.fy + 1;
  const Real w = e + g - 1;
  Curvatures c;
  c.gauss = (t.fxx * t.fyy - t.fxy * t.fxy) / (w * w);
  c.mean = (e * t.fyy - 2 * f * t.fxy + g * t.fxx) * -0.5L / (std::sqrt(w) * w);
  const Real d = c.mean * c.mean - c.gauss;
  // Rounding can make d slightly negative; this branch keeps such values from the square root.
  if (d < kUmbilicThreshold) {
    c.k1 = c.k2 = c.mean;
  } else {
    c.k1 = c.mean + std::sqrt(d);
    c.k2 = c.mean - std::sqrt(d);
  }
  return c;
}

}  // namespace tremolas
