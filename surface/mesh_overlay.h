#pragma once

#include <cstdint>
#include <vector>

#include "formula/formula.h"
#include "picture/drawing_context.h"
#include "surface/domain_sample.h"
#include "surface/lines_side.h"
#include "surface/point3.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"

namespace tremolas {

// The points of the grey mesh: n lines of constant y, then n of constant x,
// dividing each side of the domain into n + 1 equal intervals, each line of
// 50 pieces on the surface (51 points with their heights).
std::vector<std::vector<Point3>> MeshLines(Formula& formula, const DomainSample& sample, std::int16_t n);

// Draws the mesh's lines in exclusive-or of the pen on `canvas` (the screen
// and the recording), so drawing it again removes it; the canvas is left in
// copy mode with a black pen.
void DrawMesh(const std::vector<std::vector<Point3>>& lines, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              LinesSide side, SurfaceMode mode);

}  // namespace tremolas
