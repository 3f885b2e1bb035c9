#pragma once

#include <cstdint>
#include <optional>

#include "tools/surface_point_pick.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas {

// How every curve tool starts: the wait cursor, then the parameter point
// under the pixel (col, row) on sheet `layer`. On a miss the notice
// flashes; without a point the default cursor is back and the tool draws
// nothing.
[[nodiscard]] std::optional<Vector2> PickToolStart(ToolSurface& surface, ToolHost& host, std::int16_t col,
                                                   std::int16_t row, std::int16_t layer);

}  // namespace tremolas
