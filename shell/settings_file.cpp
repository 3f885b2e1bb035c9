/*
 * Keeps one choice, smooth or exact lines, in a small text file between runs. The file's place
 * comes from environment variables; an unreadable file or an unknown text gives the defaults,
 * while a failed write is returned to the caller. Reader and writer share the two texts below, and
 * the reader wants a byte-for-byte match.
 */
#include "shell/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

constexpr std::string_view kSmoothLinesOn = "smooth-lines=on\n";
constexpr std::string_view kSmoothLinesOff = "smooth-lines=off\n";
// Larger files are not settings files; they are not read whole.
constexpr std::streamsize kLongestSettings = 4096;

// An empty or relative value counts as unset, so the settings never land in a folder that depends
// on the working directory.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> SettingsFilePath() {
  if (std::optional<std::filesystem::path> config = AbsoluteVariable("XDG_CONFIG_HOME")) {
    return *config / "tremolas" / "settings";
  }
  if (std::optional<std::filesystem::path> home = AbsoluteVariable("HOME")) {
    return *home / ".config" / "tremolas" / "settings";
  }
  return std::nullopt;
}

Settings ReadSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string text(static_cast<std::size_t>(kLongestSettings) + 1, '\0');
  in.read(text.data(), kLongestSettings + 1);
  // A file shorter than the buffer puts the stream in a failed state, yet gcount still holds the
  // bytes read: 16 for the smooth text with its newline.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text == kSmoothLinesOn) return {LineDrawing::kSmooth};
  return {};
}

WriteOutcome WriteSettings(const std::filesystem::path& file, const Settings& settings) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return WriteOutcome::FromErrno(error.value());
  const std::string_view text = settings.lineDrawing == LineDrawing::kSmooth ? kSmoothLinesOn : kSmoothLinesOff;
  return WriteFileReplacing(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace tremolas
