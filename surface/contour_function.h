#pragma once

#include "formula/formula.h"
#include "surface/point3.h"

namespace tremolas {

// G at a parameter point and its sign class; G = 0 counts as not positive.
struct ContourSample {
  Real g = 0;
  bool positive = false;
};

// What G takes from the surface at a point, whatever the viewpoint: f there
// and one forward-difference step along x and along y.
struct ContourHeights {
  Real z = 0;
  Real east = 0;   // f(x + fdStepX, y)
  Real north = 0;  // f(x, y + fdStepY)
};

// G(x, y) = N·(V - P) with N = (-fx, -fy, 1) the upward normal from forward
// differences: positive where the viewer sees the upper face, zero on the
// apparent contour. Three evaluations of f.
class ContourFunction {
 public:
  ContourFunction(Formula& formula, const Point3& viewpoint, Real fdStepX, Real fdStepY)
      : formula_(formula), viewpoint_(viewpoint), fdStepX_(fdStepX), fdStepY_(fdStepY) {}

  ContourSample operator()(Real x, Real y) const { return FromHeights(x, y, Heights(x, y)); }

  // The three evaluations, and G from them; the two give the same G as one call.
  ContourHeights Heights(Real x, Real y) const;
  ContourSample FromHeights(Real x, Real y, const ContourHeights& h) const;
  // The forward-difference slopes (fx, fy) that G takes from the heights.
  Vector2 Slope(const ContourHeights& h) const;

 private:
  Formula& formula_;
  Point3 viewpoint_;
  Real fdStepX_;
  Real fdStepY_;
};

}  // namespace tremolas
