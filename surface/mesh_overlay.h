#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "picture/drawing_context.h"
#include "surface/domain_sample.h"
#include "surface/lines_side.h"
#include "surface/visible_segment.h"

namespace tremolas {

// The grey mesh: n lines of constant y, then n of constant x, dividing each
// side of the domain into n + 1 equal intervals, each line of 50 pieces on
// the surface. It is drawn in exclusive-or of the pen on `canvas` (the
// screen and the recording), so drawing it again removes it; the canvas is
// left in copy mode with a black pen.
void DrawMesh(Formula& formula, const DomainSample& sample, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              std::int16_t n, LinesSide side, bool hideHidden);

}  // namespace tremolas
