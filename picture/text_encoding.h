#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tremolas {

// Windows-1252 bytes of a UTF-8 text; characters the code page lacks and
// malformed bytes become "?".
[[nodiscard]] std::string Utf8ToWindows1252(std::string_view utf8);

// UTF-8 of a Windows-1252 text; unused codes become "?".
[[nodiscard]] std::string Windows1252ToUtf8(std::string_view windows1252);

// The text with its control characters (below 0x20), which no font shows,
// as "?".
[[nodiscard]] std::string ControlsAsQuestionMarks(std::string_view text);

// The first `maxCharacters` characters of a UTF-8 text, never cutting one
// in half (a malformed byte counts as one character).
[[nodiscard]] std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxCharacters);

}  // namespace tremolas
