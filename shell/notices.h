#pragma once

#include <chrono>

#include "platform/message_display.h"
#include "platform/window_system.h"
#include "surface/lines_side.h"
#include "tools/tool_host.h"

namespace tremolas {

// How long a notice stays in the status line.
constexpr std::chrono::milliseconds kStatusNoticeTime{4000};

// The miss notice of a click off the surface, in the status line.
void FlashMissNotice(WindowSystem& window);

// The notice of a curve drawn with `side` whose every piece was hidden: it
// lies on the other side, and the menu item that shows it.
void ShowHiddenCurveNotice(WindowSystem& window, LinesSide side);

// What a curve tool says about a point where it cannot start, as an error
// message of the program's catalogue.
void ShowToolNotice(MessageDisplay& messages, ToolNotice notice);

}  // namespace tremolas
