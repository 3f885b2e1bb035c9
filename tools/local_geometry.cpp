/*
 * Evaluates the formula on a small stencil around the point and turns the differences into
 * derivatives, using one step h for both axes; h must not be zero.
 */
#include "tools/local_geometry.h"

namespace tremolas {

DerivativeTable LocalGeometry(Formula& formula, const TracingParameters& tracing, Real x, Real y) {
  const Real h = (tracing.fdStepX + tracing.fdStepY) * 0.5L;
  const Real north = formula.EvalSurface(x, y + h);
  const Real northEast = formula.EvalSurface(x + h, y + h);
  const Real west = formula.EvalSurface(x - h, y);
  const Real centre = formula.EvalSurface(x, y);
  const Real east = formula.EvalSurface(x + h, y);
  const Real southWest = formula.EvalSurface(x - h, y - h);
  const Real south = formula.EvalSurface(x, y - h);
  const Real h2 = h * h;
  DerivativeTable table;
  table.fx = (east - west) * 0.5L / h;
  table.fy = (north - south) * 0.5L / h;
  table.fxx = (east + west - 2 * centre) / h2;
  table.fyy = (north + south - 2 * centre) / h2;
  // For f = xy at the origin only the two diagonal values differ from zero, each h², giving -2h² ·
  // -0.5 / h² = 1.
  table.fxy = (east + west + north + south - 2 * centre - northEast - southWest) * -0.5L / h2;
  return table;
}

}  // namespace tremolas
