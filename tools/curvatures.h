#pragma once

#include "surface/fundamental_forms.h"

namespace tremolas {

// The curvatures of a surface at a point, from its fundamental forms. The
// sign of the mean curvature is taken against the normal p_u x p_v so that
// z = x² + y², with the upward normal, has H = -2 at the origin; k1 >= k2.
struct Curvatures {
  Real gauss = 0;
  Real mean = 0;
  Real k1 = 0;
  Real k2 = 0;
};

// Where H² - K is this small the point counts as umbilic: k1 = k2 = H.
constexpr Real kUmbilicThreshold = 1e-8L;

// K = (ln - m²)/|N|⁴ and H = -(en - 2fm + gl)/(2|N|³), with the second
// form against N = p_u x p_v as it comes.
Curvatures CurvaturesOf(const FundamentalForms& forms);

}  // namespace tremolas
