#pragma once

#include "surface/parameter_domain.h"
#include "surface/surface.h"

namespace tremolas {

// How many points of each edge are compared.
constexpr int kEdgeJoinSamples = 33;

// Two points of the surface count as one when they are closer than this
// fraction of the surface's size, the diagonal of the box that holds the
// middle 90% of each coordinate of its points on a kEdgeJoinSamples x
// kEdgeJoinSamples grid of the rectangle: far above the rounding of a
// formula (about 1e-18 of its size), far below any gap a picture could show
// (a pixel is about 1e-3 of it).
constexpr Real kEdgeJoinTolerance = 1e-9L;

// The surface's rectangle with its edges' joins found numerically, from
// kEdgeJoinSamples points along each edge:
// - an edge whose points all lie within the tolerance of its first is
//   kCollapsed (a pole);
// - otherwise, two opposite edges whose points coincide in the same order
//   are kSeam, and in reverse order kReversedSeam;
// - any other edge is kBorder.
// The joins the surface's domain holds are not read.
[[nodiscard]] ParameterDomain FindEdgeJoins(Surface& surface);

}  // namespace tremolas
