#include "surface/surface_drawing.h"

namespace tremolas {

void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode) {
  for (const ContourNode& node : list.nodes()) {
    drawer.DrawVisibleScreenSegment(node.p1, node.p2, LinesSide::kBothSides, mode);
  }
}

}  // namespace tremolas
