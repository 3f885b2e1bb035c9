/*
 * Checks whether the kept heights belong to the same places and, if not, clears them and lays out
 * zeroed storage with both flags false.
 */
#include "surface/outline_heights.h"

namespace tremolas {

void OutlineHeights::KeepFor(const DomainSample& sample, const TracingParameters& tracing) {
  const std::array<Real, 10> wanted{sample.xmin,
                                    sample.ymin,
                                    sample.sideX,
                                    sample.sideY,
                                    tracing.cellW,
                                    tracing.cellH,
                                    tracing.fdStepX,
                                    tracing.fdStepY,
                                    static_cast<Real>(sample.blocksX),
                                    static_cast<Real>(sample.blocksY)};
  // Equal values are not enough: with neither flag set, the storage is laid out afresh.
  if ((gridKept || borderKept) && wanted == keptFor_) return;
  keptFor_ = wanted;
  gridKept = false;
  borderKept = false;
  cells = CellHeights();
  grids.assign(static_cast<std::size_t>(sample.blocksX) * sample.blocksY, {});
  // With 2 blocks along x and 3 along y, each side has 40 * 5 = 200 pieces, hence 201 points and
  // 200 middles.
  const auto pieces = static_cast<std::size_t>(BorderPieces(sample));
  for (int k = 0; k < 4; ++k) {
    borderPoints[k].assign(pieces + 1, 0);
    borderMiddles[k].assign(pieces, {});
  }
}

}  // namespace tremolas
