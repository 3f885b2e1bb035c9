/*
 * Projects each corner of the domain rectangle twice, first at the floor's height and then at the
 * height of the surface.
 */
#include "surface/corner_points.h"

namespace tremolas {

CornerPoints ComputeCornerPoints(Formula& formula, const DomainSample& sample, const ViewSetup& view) {
  // Corner k for (i, j) = (0, 0), (1, 0), (1, 1), (0, 1), visited i outer, j inner.
  constexpr int kCornerIndex[2][2] = {{0, 3}, {1, 2}};
  CornerPoints corners;
  for (int i = 0; i <= 1; ++i) {
    for (int j = 0; j <= 1; ++j) {
      const int k = kCornerIndex[i][j];
      Point3 p{sample.xmin + i * sample.sideX, sample.ymin + j * sample.sideY, view.zFloor};
      corners.floorCorners[k] = view.ProjectFarPoint(p);
      // Only z changes, so both images of corner k come from one vertical line.
      p.z = formula.EvalSurface(p.x, p.y);
      corners.surfaceCorners[k] = view.ProjectFarPoint(p);
    }
  }
  return corners;
}

}  // namespace tremolas
