#pragma once

#include "formula/formula.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The first and second partial derivatives of f at one point.
struct DerivativeTable {
  Real fx = 0;
  Real fy = 0;
  Real fxx = 0;
  Real fxy = 0;
  Real fyy = 0;
};

// Central differences of f at (x, y) from seven values, with the step the
// mean of the computation's two finite-difference steps. The mixed
// derivative uses the diagonal (x + h, y + h), (x - h, y - h) only, which
// is exact for a quadratic f.
DerivativeTable LocalGeometry(Formula& formula, const TracingParameters& tracing, Real x, Real y);

}  // namespace tremolas
