#include "surface/surface_picture.h"

#include "surface/contour_extraction.h"

namespace tremolas {

void ComputeOutline(Formula& formula, const ClientMetrics& metrics, SurfacePicture& picture, WorkerPool& pool) {
  picture.corners = ComputeCornerPoints(formula, picture.sample, picture.view);
  picture.tracing =
      ExtractContour(formula, picture.sample, picture.view, metrics, picture.map, picture.contour, pool);
  AddBorderSegments(formula, picture.sample, picture.view, picture.tracing, picture.contour, pool);
  BuildVisibilityMap(picture.contour, picture.map);
}

}  // namespace tremolas
