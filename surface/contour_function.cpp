/*
 * Keeps the costly evaluations of f apart from the arithmetic that depends on the viewpoint, so
 * kept heights can serve another viewpoint.
 */
#include "surface/contour_function.h"

namespace tremolas {

ContourHeights ContourFunction::Heights(Real x, Real y) const {
  const Real z = formula_.EvalSurface(x, y);
  return {z, formula_.EvalSurface(x + fdStepX_, y), formula_.EvalSurface(x, y + fdStepY_)};
}

ContourSample ContourFunction::FromHeights(Real x, Real y, const ContourHeights& h) const {
  const Real fx = (h.east - h.z) / fdStepX_;
  const Real fy = (h.north - h.z) / fdStepY_;
  const Real g = (viewpoint_.z - h.z) + (x - viewpoint_.x) * fx + (y - viewpoint_.y) * fy;
  // A NaN g compares false and counts as not positive.
  return {g, g > 0};
}

}  // namespace tremolas
