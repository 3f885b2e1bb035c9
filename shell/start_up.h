#pragma once

#include "platform/window_system.h"
#include "shell/program.h"

namespace tremolas {

// Runs the program on `window` from start to end and gives its exit code:
// 0 at the end of the run and when the first data-entry dialog is left
// without a formula and a domain accepted, kExitNoWindow (with the reason on
// stderr) when the main window cannot be opened.
[[nodiscard]] int StartUp(WindowSystem& window);
// The same with the program made by the caller on `window`, which can look
// at it afterwards.
[[nodiscard]] int StartUp(WindowSystem& window, Program& program);

}  // namespace tremolas
