#include "surface/contour_function.h"

namespace tremolas {

ContourSample ContourFunction::operator()(Real x, Real y) const {
  const Real z = formula_.EvalSurface(x, y);
  const Real fx = (formula_.EvalSurface(x + fdStepX_, y) - z) / fdStepX_;
  const Real fy = (formula_.EvalSurface(x, y + fdStepY_) - z) / fdStepY_;
  const Real g = (viewpoint_.z - z) + (x - viewpoint_.x) * fx + (y - viewpoint_.y) * fy;
  return {g, g > 0};
}

}  // namespace tremolas
