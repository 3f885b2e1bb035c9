/*
 * Gets K and H directly from the forms, then k1 and k2 as the roots of k² - 2Hk + K = 0.
 */
#include "tools/curvatures.h"

#include <cmath>

namespace tremolas {

Curvatures CurvaturesOf(const FundamentalForms& forms) {
  const Real w = forms.normalSquared;
  Curvatures c;
  c.gauss = (forms.l * forms.n - forms.m * forms.m) / (w * w);
  c.mean = (forms.e * forms.n - 2 * forms.f * forms.m + forms.g * forms.l) * -0.5L / (std::sqrt(w) * w);
  const Real d = c.mean * c.mean - c.gauss;
  // Also catches a d that rounding made negative, before the square root.
  if (d < kUmbilicThreshold) {
    c.k1 = c.k2 = c.mean;
  } else {
    c.k1 = c.mean + std::sqrt(d);
    c.k2 = c.mean - std::sqrt(d);
  }
  return c;
}

}  // namespace tremolas
