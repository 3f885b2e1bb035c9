#pragma once

#include <cstdint>

#include "surface/client_metrics.h"
#include "surface/corner_points.h"
#include "surface/screen_point.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"

namespace tremolas {

// The scaffold: the floor rectangle under the surface, edge by edge in the
// corners' cyclic order, then the four posts from the floor's corners up to
// the surface's, in the current pen and mode. Every piece is tested against
// the lower edges of the map only. An edge with a corner that has no image
// is left out.
void DrawScaffold(const CornerPoints& corners, VisibleSegmentDrawer& drawer, const ClientMetrics& metrics,
                  SurfaceMode mode);

// One edge of the scaffold between the whole pixels of its ends, in pieces
// of about a fiftieth of the frame's width (by the Manhattan length); an
// edge shorter than one piece is not drawn, nor a piece wholly beside the
// client area, which a magnified picture may put its ends far beyond.
void DrawScaffoldEdge(const RealScreenPoint& a, const RealScreenPoint& b, VisibleSegmentDrawer& drawer,
                      const ClientMetrics& metrics, SurfaceMode mode);

}  // namespace tremolas
