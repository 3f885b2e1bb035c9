#pragma once

#include "formula/formula.h"
#include "surface/point3.h"

namespace tremolas {

// G at a parameter point and its sign class; G = 0 counts as not positive.
struct ContourSample {
  Real g = 0;
  bool positive = false;
};

// G(x, y) = N·(V - P) with N = (-fx, -fy, 1) the upward normal from forward
// differences: positive where the viewer sees the upper face, zero on the
// apparent contour. Three evaluations of f.
class ContourFunction {
 public:
  ContourFunction(Formula& formula, const Point3& viewpoint, Real fdStepX, Real fdStepY)
      : formula_(formula), viewpoint_(viewpoint), fdStepX_(fdStepX), fdStepY_(fdStepY) {}

  ContourSample operator()(Real x, Real y) const;

 private:
  Formula& formula_;
  Point3 viewpoint_;
  Real fdStepX_;
  Real fdStepY_;
};

}  // namespace tremolas
