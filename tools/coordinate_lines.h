#pragma once

#include <cstdint>

#include "tools/curve_pen.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

// The coordinate-lines tool (light grey): the u-line v = v0 and then the
// v-line u = u0 through the picked point, each across the whole parameter
// rectangle in 50 pieces.
void CoordinateLinesTool(ToolSurface& surface, CurvePen& pen, ToolHost& host, std::int16_t col, std::int16_t row,
                         std::int16_t layer);

}  // namespace tremolas
