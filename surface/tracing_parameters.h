#pragma once

#include "formula/real.h"
#include "surface/client_metrics.h"
#include "surface/domain_sample.h"
#include "surface/view_setup.h"

namespace tremolas {

// How finely the apparent contour is traced, fixed per computation.
struct TracingParameters {
  Real minCellSize = 0;            // a cell with wx + wy below it is not subdivided
  Real nonlinearityThreshold = 0;  // a cell whose centre departs less from its corners' mean is final
  Real cellW = 0;                  // cell size of the block grid
  Real cellH = 0;
  // Forward-difference steps of the contour function, also used by the
  // local-geometry tools until the next computation.
  Real fdStepX = 0;
  Real fdStepY = 0;
  // The tools' tracers keep their errors within their tolerances times this
  // share of the sum of the rectangle's sides: 1 for a graph, whose sides
  // are the picture's own size; finer for a parametric surface, whose
  // rectangle of angles says little of how tightly it bends.
  Real toleranceShare = 1;

  static TracingParameters For(const DomainSample& sample, const ViewSetup& view, const ClientMetrics& metrics);
};

}  // namespace tremolas
