#include "surface/surface_drawing.h"

namespace tremolas {

void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, bool hideHidden) {
  for (const ContourNode& node : list.nodes()) {
    drawer.DrawVisibleScreenSegment(node.p1, node.p2, lines_side::kAbove, hideHidden);
    drawer.DrawVisibleScreenSegment(node.p1, node.p2, lines_side::kBelow, hideHidden);
  }
}

}  // namespace tremolas
