#include "surface/tracing_parameters.h"

#include <cstdint>

namespace tremolas {

namespace {
constexpr Real kMinCellPixels = 4;  // smallest cell, in frame pixels of wx + wy
constexpr Real kNonlinearityFraction = 0.002L;
constexpr Real kCellsPerBlock = 10;
constexpr Real kStepPixels = 4;  // fd step: 4/1000 of a pixel of the block grid
constexpr std::int32_t kStepSubdivision = 1000;
}  // namespace

TracingParameters TracingParameters::For(const DomainSample& sample, const ViewSetup& view,
                                         const ClientMetrics& metrics) {
  const std::int32_t w = metrics.frameWidth();
  TracingParameters t;
  t.minCellSize = kMinCellPixels * sample.sumSides / w;
  t.nonlinearityThreshold = kNonlinearityFraction * view.heightScale;
  t.cellW = sample.sideX / (kCellsPerBlock * sample.blocksX);
  t.cellH = sample.sideY / (kCellsPerBlock * sample.blocksY);
  t.fdStepX = kStepPixels * sample.sideX / (w * kStepSubdivision * sample.blocksX);
  t.fdStepY = kStepPixels * sample.sideY / (w * kStepSubdivision * sample.blocksY);
  return t;
}

}  // namespace tremolas
