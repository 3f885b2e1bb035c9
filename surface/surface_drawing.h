#pragma once

#include "surface/computation_watch.h"
#include "surface/contour_list.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"

namespace tremolas {

// Draws the outline: every segment of the list once, in the list's order, with
// the parts that neither a nearer upper edge above nor a nearer lower edge
// below hides (opaque), or whole (transparent). `watch`, when given, is asked
// now and then whether to go on: false when it abandoned the drawing half-way.
bool DrawSurface(const ContourList& list, VisibleSegmentDrawer& drawer, SurfaceMode mode,
                 ComputationWatch* watch = nullptr);

}  // namespace tremolas
