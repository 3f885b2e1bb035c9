/*
 * Runs the outline's stages in a fixed order, since the border pieces need the tracing and join
 * the contour, and the map is built from both.
 */
#include "surface/surface_picture.h"

#include "surface/contour_extraction.h"

namespace tremolas {

bool ComputeOutline(Formula& formula, const ClientMetrics& metrics, SurfacePicture& picture, WorkerPool& pool,
                    OutlineHeights& heights, ComputationWatch* watch) {
  picture.corners = ComputeCornerPoints(formula, picture.sample, picture.view);
  bool abandoned = false;
  picture.tracing = ExtractContour(formula, picture.sample, picture.view, metrics, picture.map, picture.contour, pool,
                                   heights, watch, &abandoned);
  if (abandoned) return false;
  constexpr Real kContourShare = kGridShare + kCellsShare + kChainShare;
  // Border and map split evenly what the contour leaves: were its share 0.8, each would get 0.1.
  constexpr Real kBorderShare = (1 - kContourShare) / 2;
  WatchedShare border(watch, kContourShare, kBorderShare);
  if (!AddBorderSegments(formula, picture.sample, picture.view, picture.tracing, picture.contour, pool, heights,
                         &border)) {
    return false;
  }
  WatchedShare map(watch, kContourShare + kBorderShare, 1 - kContourShare - kBorderShare);
  // The last look reports the whole as done, and a refusal there still returns false although the
  // map is built.
  return BuildVisibilityMap(picture.contour, picture.map, &map) && (watch == nullptr || watch->KeepGoing(1));
}

}  // namespace tremolas
