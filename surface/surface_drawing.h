#pragma once

#include "surface/contour_list.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"

namespace tremolas {

// Draws the outline: every segment of the list once, in the list's order, with
// the parts that neither a nearer upper edge above nor a nearer lower edge
// below hides (opaque), or whole (transparent).
void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode);

}  // namespace tremolas
