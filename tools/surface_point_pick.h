#pragma once

#include <cstdint>

#include "surface/point3.h"
#include "surface/visibility_map.h"
#include "tools/tool_surface.h"

namespace tremolas {

enum class PickResult : std::uint8_t {
  kOutside = 0,  // the column carries no visibility data
  kHit = 1,
  kMiss = 2,  // no sheet of the layer covers the pixel, or the refinement failed
};

struct PickOutcome {
  PickResult result = PickResult::kOutside;
  Vector2 point;  // the parameter point on a hit
};

// Which extreme row of a column PrepareColumn caches.
enum class ExtremeRow : std::uint8_t { kSmallest = 0, kLargest = 1 };

// Once per visibility map: caches the extreme row of the record's entries and
// sorts them by depth, nearest first, with an exchange sort that never swaps
// two entries of equal depth (which does not keep their order either).
std::int16_t PrepareColumn(ColumnRecord& record, ExtremeRow mode);

// The parameter point seen at a client pixel on the layer-th sheet (1 the
// nearest) that covers it. On the graph the contour points of the pixel's
// column bound the sheet, and a search along the line of sight finds the
// surface between them; on any surface, with SheetSearch::kLineOfSight,
// the line of sight's layer-th meeting with the surface is the point.
PickOutcome PickSurfacePoint(ToolSurface& surface, std::int16_t col, std::int16_t row, std::int16_t layer);

}  // namespace tremolas
