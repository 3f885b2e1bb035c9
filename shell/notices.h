#pragma once

#include <cstdint>

#include "platform/message_display.h"
#include "platform/window_system.h"

namespace tremolas {

// The miss notice of a click off the surface: a pause of 200 ms in which no
// message is handled.
void FlashMissNotice(WindowSystem& window);

// What a curve tool says about a point where it cannot start: kind 0 the
// Gauss curvature is positive, 1 an umbilic, 2 the geodesic's direction is
// undetermined. Any other kind shows nothing.
void ShowToolNotice(MessageDisplay& messages, std::uint8_t kind);

}  // namespace tremolas
