#include "shell/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

constexpr std::string_view kSmoothLinesKey = "smooth-lines";
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";
// Larger files are not settings files; they are not read whole.
constexpr std::streamsize kLongestSettings = 65536;

// The mark some editors put at the start of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text of `file`, without a byte order mark; none when it is missing,
// unreadable or too long.
std::optional<std::string> SettingsText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(kLongestSettings) + 1, '\0');
  in.read(text.data(), kLongestSettings + 1);
  if (in.bad() || in.gcount() > kLongestSettings) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

// The lines of `text`, without their line feeds.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct Setting {
  std::string_view key;
  std::string_view value;
};

// A line "key=value"; a carriage return at its end (a file written on
// another system) and blanks around the key and the value do not count.
// None for a blank line, a comment (#) or a line without '='.
std::optional<Setting> SettingOf(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  line = Trimmed(line);
  const std::size_t equals = line.find('=');
  if (line.empty() || line.front() == '#' || equals == std::string_view::npos) return std::nullopt;
  return Setting{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

bool IsSmoothLines(std::string_view line) {
  const std::optional<Setting> setting = SettingOf(line);
  return setting && setting->key == kSmoothLinesKey;
}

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
  Settings settings;
  const std::optional<std::string> text = SettingsText(file);
  if (!text) return settings;
  // Keys this version does not know are a later version's: they are left alone.
  for (const std::string_view line : Lines(*text)) {
    const std::optional<Setting> setting = SettingOf(line);
    if (!setting || setting->key != kSmoothLinesKey) continue;
    if (setting->value == kOn) settings.lineDrawing = LineDrawing::kSmooth;
    if (setting->value == kOff) settings.lineDrawing = LineDrawing::kExact;
  }
  return settings;
}

// The file's other lines (comments, keys of other versions) are kept as they
// were; the setting takes the place of its first line.
WriteOutcome WriteSettings(const std::filesystem::path& file, const Settings& settings) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return WriteOutcome::FromErrno(error.value());
  const std::string own = std::string(kSmoothLinesKey) + "=" +
                          std::string(settings.lineDrawing == LineDrawing::kSmooth ? kOn : kOff) + "\n";
  std::string text;
  bool placed = false;
  // The old text outlives the loop: its lines are views into it.
  const std::string old = SettingsText(file).value_or("");
  for (const std::string_view line : Lines(old)) {
    if (!IsSmoothLines(line)) {
      text += std::string(line) + "\n";
    } else if (!placed) {
      text += own;
      placed = true;
    }
  }
  if (!placed) text += own;
  return WriteFileReplacing(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace tremolas
