#pragma once

#include "platform/window_system.h"

namespace tremolas {

// Shows a dialog and runs `logic` until it ends the dialog, as
// WindowSystem::RunDialog does, but a handler of `logic` that runs out of
// memory gives up its work there: message 140 is shown over the dialog and
// the dialog goes on, for the user to try again or cancel. No exception
// crosses the window system's event loop, which could not carry it.
DialogOutcome RunMemoryGuardedDialog(WindowSystem& window, DialogKind kind, DialogLogic& logic);

}  // namespace tremolas
