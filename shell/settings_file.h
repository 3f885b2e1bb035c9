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

// The settings of `file`; the defaults when it is missing, unreadable or not
// a settings file as WriteSettings writes it.
[[nodiscard]] Settings ReadSettings(const std::filesystem::path& file);

// Writes `settings` to `file` atomically, making its folder first.
WriteOutcome WriteSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace tremolas
