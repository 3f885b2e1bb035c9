#pragma once

#include <cstdint>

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
void DrawScaffold(const CornerPoints& corners, VisibleSegmentDrawer& drawer, std::int32_t frameWidth, SurfaceMode mode);

// One edge of the scaffold in pieces of about frameWidth/50 pixels (by the
// Manhattan length); an edge shorter than one piece is not drawn.
void DrawScaffoldEdge(const ScreenPoint& a, const ScreenPoint& b, VisibleSegmentDrawer& drawer, std::int32_t frameWidth,
                      SurfaceMode mode);

}  // namespace tremolas
