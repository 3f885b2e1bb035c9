#pragma once

#include <cstdint>
#include <optional>

#include "shell/tool_mode.h"
#include "surface/lines_side.h"
#include "surface/surface_mode.h"

namespace tremolas {

// The menu item that carries the check mark of each option's value, and the
// value each option item sets; none for an id that is not an item of that
// option.
[[nodiscard]] std::int16_t OptionItem(ToolMode tool);
[[nodiscard]] std::int16_t OptionItem(SurfaceMode mode);
[[nodiscard]] std::int16_t OptionItem(LinesSide side);
[[nodiscard]] std::int16_t DepthItem(std::int16_t depth);
// None for a count no mesh item offers.
[[nodiscard]] std::optional<std::int16_t> MeshItem(std::int16_t lines);

[[nodiscard]] std::optional<ToolMode> ToolOfItem(std::int16_t id);
[[nodiscard]] std::optional<LinesSide> LinesSideOfItem(std::int16_t id);
[[nodiscard]] std::optional<std::int16_t> DepthOfItem(std::int16_t id);
[[nodiscard]] std::optional<std::int16_t> MeshLinesOfItem(std::int16_t id);

}  // namespace tremolas
