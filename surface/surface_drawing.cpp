/*
 * Sends the contour's segments to the drawer in order, looking at the watch between batches.
 */
#include "surface/surface_drawing.h"

namespace tremolas {
namespace {

// Segments drawn between two questions to the watch.
constexpr std::size_t kSegmentsBetweenLooks = 4096;

}  // namespace

bool DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode, ComputationWatch* watch) {
  const auto& nodes = list.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // With 10000 segments the looks come at 0, 4096 and 8192, reporting 0, 0.4096 and 0.8192; an
    // empty list asks nothing.
    if (watch != nullptr && i % kSegmentsBetweenLooks == 0 &&
        !watch->KeepGoing(static_cast<Real>(i) / static_cast<Real>(nodes.size()))) {
      return false;
    }
    drawer.DrawVisibleScreenSegment(nodes[i].p1, nodes[i].p2, LinesSide::kBothSides, mode);
  }
  return true;
}

}  // namespace tremolas
