#pragma once

#include <filesystem>
#include <optional>

#include "picture/write_outcome.h"
#include "shell/line_drawing.h"

namespace tremolas {

// What the program remembers between runs.
struct Settings {
  LineDrawing lineDrawing = LineDrawing::kExact;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// "tremolas/settings" under $XDG_CONFIG_HOME when that is an absolute path,
// else under ~/.config; none when neither can be found.
[[nodiscard]] std::optional<std::filesystem::path> SettingsFilePath();

// The settings of `file`, read line by line as `key=value`: blank lines,
// comments (#), keys it does not know and a carriage return at a line's end
// are passed over, and of a key given twice the last counts. The defaults
// for what is missing, and for a file that is missing, unreadable or too
// long to be a settings file.
[[nodiscard]] Settings ReadSettings(const std::filesystem::path& file);

// Writes `settings` to `file` atomically, making its folder first; the
// file's other lines are kept.
WriteOutcome WriteSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace tremolas
