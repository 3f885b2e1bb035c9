#include "surface/surface_drawing.h"

namespace tremolas {

void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, bool hideHidden) {
  for (const ContourNode& node : list.nodes()) {
    drawer.DrawVisibleScreenSegment(node.p1, node.p2, LinesSide::kAbove, hideHidden);
    drawer.DrawVisibleScreenSegment(node.p1, node.p2, LinesSide::kBelow, hideHidden);
  }
}

}  // namespace tremolas
