#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "surface/cell_heights.h"
#include "surface/contour_function.h"
#include "surface/domain_sample.h"
#include "surface/tracing_parameters.h"

namespace tremolas {

// The heights of one formula's outline that do not depend on the viewpoint:
// at the points of the contour's block grids, of the border and of the
// subdivided cells. The first
// outline for a rectangle and its tracing steps evaluates and keeps them; the
// next ones, from other viewpoints, only combine them with theirs.
struct OutlineHeights {
  // The cells of a block along each side, and so the points of its grid.
  static constexpr int kCellsPerBlock = 10;
  // A side of the domain is cut into this many pieces per block along x and along y.
  static constexpr std::int32_t kBorderPiecesPerBlock = 40;
  using BlockGrid = std::array<std::array<ContourHeights, kCellsPerBlock + 1>, kCellsPerBlock + 1>;

  // The pieces of each side of the domain.
  static std::int32_t BorderPieces(const DomainSample& sample) {
    return kBorderPiecesPerBlock * (sample.blocksX + sample.blocksY);
  }

  // Keeps the heights if they are those of this rectangle, blocks and steps;
  // if not, forgets them and sizes the storage for these.
  void KeepFor(const DomainSample& sample, const TracingParameters& tracing);

  bool gridKept = false;
  bool borderKept = false;
  std::vector<BlockGrid> grids;  // block by block, bi then bj; [a][b] along x, then y
  // Side by side in the order of the domain's corners: f at each of the
  // side's points, and G's heights at the middle of each piece.
  std::array<std::vector<Real>, 4> borderPoints;
  std::array<std::vector<ContourHeights>, 4> borderMiddles;
  // Where cells were subdivided.
  CellHeights cells;

 private:
  std::array<Real, 10> keptFor_{};
};

}  // namespace tremolas
