#pragma once

#include "formula/real.h"
#include "surface/point3.h"
#include "surface/view_setup.h"

namespace tremolas {

// The view set-up as a user redoes the projection of a point P from the
// viewpoint V: n is the unit vector from the target T towards V, the image
// plane is the plane through T across n, and the perspective image of P is
// where the line from V through P meets it, in coordinates along the plane's
// unit axes right = (−n_y, n_x, 0)/|(n_x, n_y)| and down = right × n. The
// picture point (column to the right, row downwards, before rounding) is
// `scale` times the image plus `offset`.
struct ViewFrame {
  Point3 target;
  Real scale = 0;
  Real offsetX = 0;
  Real offsetY = 0;
};

// The frame of `view`, whose line of sight passes through `target`.
[[nodiscard]] ViewFrame ViewFrameOf(const ViewSetup& view, const Point3& target);

}  // namespace tremolas
