#pragma once

#include <filesystem>
#include <optional>

#include "platform/window_system.h"
#include "shell/program.h"

namespace tremolas {

// Runs the program on `window` from start to end and gives its exit code:
// 0 at the end of the run and when the first data-entry dialog is left
// without a formula and a domain accepted, kExitNoWindow (with the reason on
// stderr) when the main window cannot be opened.
[[nodiscard]] int StartUp(WindowSystem& window);
// The same with the program made by the caller on `window`, which can look
// at it afterwards, and the settings of `settingsFile` (none: the defaults,
// and nothing written).
[[nodiscard]] int StartUp(WindowSystem& window, Program& program,
                          const std::optional<std::filesystem::path>& settingsFile = {});

}  // namespace tremolas
