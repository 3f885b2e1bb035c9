#include "surface/surface_drawing.h"

namespace tremolas {

void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode) {
  for (const ContourNode& node : list.nodes()) {
    // Each end is drawn from its pixel, as the visibility map holds it.
    const RealScreenPoint a = RealScreenPoint::From(RoundToScreenPoint(node.p1));
    const RealScreenPoint b = RealScreenPoint::From(RoundToScreenPoint(node.p2));
    drawer.DrawVisibleScreenSegment(a, b, LinesSide::kAbove, mode);
    drawer.DrawVisibleScreenSegment(a, b, LinesSide::kBelow, mode);
  }
}

}  // namespace tremolas
