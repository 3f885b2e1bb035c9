#pragma once

#include <chrono>
#include <cstdint>

#include "platform/message_display.h"
#include "platform/window_system.h"

namespace tremolas {

// How long a notice stays in the status line.
constexpr std::chrono::milliseconds kStatusNoticeTime{4000};

// The miss notice of a click off the surface, in the status line.
void FlashMissNotice(WindowSystem& window);

// What a curve tool says about a point where it cannot start: kind 0 the
// Gauss curvature is positive, 1 an umbilic, 2 the geodesic's direction is
// undetermined. Any other kind shows nothing.
void ShowToolNotice(MessageDisplay& messages, std::uint8_t kind);

}  // namespace tremolas
