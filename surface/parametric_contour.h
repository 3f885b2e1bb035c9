#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "formula/real.h"
#include "surface/contour_list.h"
#include "surface/parametric_sample.h"
#include "surface/point3.h"
#include "surface/screen_point.h"
#include "surface/surface.h"
#include "surface/view_setup.h"
#include "surface/worker_pool.h"

namespace tremolas {

// How finely the contour of a surface p(u, v) is traced: the grid of cells
// over its parameter rectangle, and the step of the differences that give
// its tangent vectors.
struct ParametricTracing {
  int cellsU = 0;
  int cellsV = 0;
  Real frameStep = 0;

  // A grid whose cells are at most about kCellPixels across on the screen,
  // judged from the sample's grid in the view, within kFewestCells and
  // kMostCells along each side.
  static constexpr Real kCellPixels = 16;
  static constexpr int kFewestCells = 64;
  static constexpr int kMostCells = 512;
  static ParametricTracing For(const ParametricSample& sample, const ViewSetup& view, const ParameterDomain& domain);
};

// The surface's points over the tracing grid, row after row of constant v,
// (cellsU + 1) x (cellsV + 1) of them, and the contour function G at each.
struct ParametricGrid {
  int cellsU = 0;
  int cellsV = 0;
  std::vector<Point3> points;
  std::vector<Real> g;  // NaN where the point has no finite G or no image

  [[nodiscard]] std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j) * (cellsU + 1) + i; }
};

// Evaluates the grid, sharing its rows out among the pool's workers;
// `keepGoing`, when given, is asked with the rows done before each row the
// calling thread takes: none when it said no.
std::optional<ParametricGrid> EvaluateParametricGrid(Surface& surface, const ViewSetup& view,
                                                     const ParametricTracing& tracing, WorkerPool& pool,
                                                     const std::function<bool(std::size_t)>& keepGoing = {});

// The apparent contour, the zero set of G(u, v) = (V − p)·(p_u × p_v), as
// pieces of the outline in curve order (ContourNode's edge classes are not
// used): each cell of the grid whose corners' signs differ holds a piece
// between the zeros of G on its edges, refined until each chord lies within
// kChordTolerance of the curve. The cells along a seam meet the cells
// across it at the same points of space, so the curve goes on across it.
// Where p_u × p_v vanishes on the rectangle's edges (a pole's edge, a
// cuspidal rim), G is taken just inside, where it does not.
std::vector<ContourNode> TraceParametricContour(Surface& surface, const ViewSetup& view,
                                                const ParametricTracing& tracing, const ParametricGrid& grid,
                                                WorkerPool& pool);

// The border: the rectangle's edges whose join is kBorder, each cut into
// pieces of the grid's cells and halved until the chords follow its image.
std::vector<ContourNode> TraceParametricBorder(Surface& surface, const ViewSetup& view,
                                               const ParametricTracing& tracing);

}  // namespace tremolas
