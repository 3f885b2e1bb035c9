#pragma once

#include <cstddef>
#include <string_view>

namespace tremolas {

// The prefix of UTF-8 `text` with at most `limit` characters.
[[nodiscard]] constexpr std::string_view CharacterPrefix(std::string_view text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && characters++ == limit) return text.substr(0, i);
  }
  return text;
}

// The characters of UTF-8 `text` (its bytes that start a character).
[[nodiscard]] constexpr std::size_t CharacterCount(std::string_view text) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

}  // namespace tremolas
