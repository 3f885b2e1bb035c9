/*
 * Evaluates the surface first and derives G by arithmetic alone, so kept heights remain usable for
 * another viewpoint but only with the same difference steps.
 */
#include "surface/contour_function.h"

namespace tremolas {

ContourHeights ContourFunction::Heights(Real x, Real y) const {
  const Real z = formula_.EvalSurface(x, y);
  return {z, formula_.EvalSurface(x + fdStepX_, y), formula_.EvalSurface(x, y + fdStepY_)};
}

ContourSample ContourFunction::FromHeights(Real x, Real y, const ContourHeights& h) const {
  const Vector2 slope = Slope(h);
  // The minus signs of N are absorbed by subtracting the viewpoint from x and y.
  const Real g = (viewpoint_.z - h.z) + (x - viewpoint_.x) * slope.x + (y - viewpoint_.y) * slope.y;
  // A NaN g also counts as not positive, so the sign alone doesn't show a failed evaluation.
  return {g, g > 0};
}

Vector2 ContourFunction::Slope(const ContourHeights& h) const {
  return {(h.east - h.z) / fdStepX_, (h.north - h.z) / fdStepY_};
}

}  // namespace tremolas
