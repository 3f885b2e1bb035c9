#pragma once

#include "surface/contour_list.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"

namespace tremolas {

// Draws the outline: every segment of the list twice, once with the parts no
// upper edge hides and once with the parts no lower edge hides (opaque), or
// twice whole (transparent).
void DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode);

}  // namespace tremolas
