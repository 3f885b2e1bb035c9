#pragma once

#include <cstdint>
#include <vector>

#include "picture/drawing_context.h"
#include "surface/domain_sample.h"
#include "surface/lines_side.h"
#include "surface/point3.h"
#include "surface/surface.h"
#include "surface/surface_mode.h"
#include "surface/surface_point.h"
#include "surface/visible_segment.h"

namespace tremolas {

// The points of the grey mesh: n lines of constant v, then n of constant u,
// dividing each side of the parameter rectangle into n + 1 equal intervals,
// each line of 50 pieces on the surface (51 points lifted to it).
std::vector<std::vector<SurfacePoint>> MeshLines(Surface& surface, const DomainSample& sample, std::int16_t n);

// Draws the mesh's lines in exclusive-or of the pen on `canvas` (the screen
// and the recording), so drawing it again removes it; the canvas is left in
// copy mode with a black pen.
void DrawMesh(const std::vector<std::vector<SurfacePoint>>& lines, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              LinesSide side, SurfaceMode mode);

}  // namespace tremolas
