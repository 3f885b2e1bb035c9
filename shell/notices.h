#pragma once

#include <chrono>
#include <string>

#include "platform/message_display.h"
#include "platform/window_system.h"
#include "surface/lines_side.h"
#include "tools/tool_host.h"

namespace tremolas {

// How long a notice stays in the status line.
constexpr std::chrono::milliseconds kStatusNoticeTime{4000};

// The miss notice of a click off the surface, in the status line.
void FlashMissNotice(WindowSystem& window);

// The notice of a curve drawn with `side` of which more than half is hidden:
// the menu items of the other choices, which show it.
[[nodiscard]] std::string MostlyHiddenCurveText(LinesSide side);
void ShowMostlyHiddenCurveNotice(WindowSystem& window, LinesSide side);

// A plain click with the geodesic tool: a drag gives its direction.
void ShowGeodesicDragNotice(WindowSystem& window);

// What a curve tool says about a point where it cannot start, a fact of the
// surface's geometry, in the status line.
void ShowToolNotice(WindowSystem& window, ToolNotice notice);

}  // namespace tremolas
