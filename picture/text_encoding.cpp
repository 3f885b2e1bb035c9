/*
 * Converts text between UTF-8 and Windows-1252 by way of Unicode code points. DecodeAt does all
 * the reading of UTF-8, both for the conversion and for Utf8Prefix, so the two agree on what one
 * character is. It consumes at least one byte even from malformed input, which is what makes their
 * loops end.
 */
#include "picture/text_encoding.h"

#include <array>
#include <cstdint>

namespace tremolas {
namespace {

// Has no Windows-1252 code, so ToWindows1252 turns it into "?".
constexpr char32_t kMalformed = 0xFFFD;

struct DecodedCharacter {
  char32_t codePoint;
  std::size_t length;
};

// Decodes the character that starts at `pos` (which must be inside `text`).
DecodedCharacter DecodeAt(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0;
  // The lowest code point that needs this many bytes; anything below it is an overlong form, such
  // as C0 80 for 0, and is refused at the end.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    // A continuation byte without a lead, or a byte from 0xF8 up.
    return {kMalformed, 1};
  }
  if (pos + length > text.size()) return {kMalformed, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    // Only the lead is given up, so the byte that broke the sequence is decoded afresh: C3 41
    // gives "?A".
    if ((next & 0xC0) != 0x80) return {kMalformed, 1};
    // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0xE9.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {kMalformed, 1};
  return {codePoint, length};
}

// The characters of Windows-1252 codes 0x80 to 0x9F; 0 where the code is unused.
constexpr std::array<char32_t, 32> kCodes80To9F = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToWindows1252(char32_t codePoint) {
  // In these ranges code and code point are equal. Code points 0x80 to 0x9F are not in the table
  // either and end as "?".
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<char>(codePoint);
  }
  for (std::size_t i = 0; i < kCodes80To9F.size(); ++i) {
    if (kCodes80To9F[i] != 0 && kCodes80To9F[i] == codePoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string result;
  // Each character takes at least one byte and gives exactly one, so this is enough.
  result.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const DecodedCharacter c = DecodeAt(utf8, pos);
    result.push_back(ToWindows1252(c.codePoint));
    pos += c.length;
  }
  return result;
}

std::string Windows1252ToUtf8(std::string_view windows1252) {
  std::string result;
  result.reserve(windows1252.size() * 2);
  for (const char byte : windows1252) {
    const auto code = static_cast<std::uint8_t>(byte);
    char32_t c = code;
    if (code >= 0x80 && code < 0xA0) c = kCodes80To9F[code - 0x80] != 0 ? kCodes80To9F[code - 0x80] : U'?';
    if (c < 0x80) {
      result.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (c >> 6)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Three bytes suffice for the whole table: code 0x80 is 0x20AC and becomes E2 82 AC.
      result.push_back(static_cast<char>(0xE0 | (c >> 12)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

std::string ControlsAsQuestionMarks(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // Without the cast, a signed char would make bytes from 0x80 up negative and so replace parts
    // of UTF-8 characters.
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return shown;
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxCharacters) {
  std::size_t pos = 0;
  for (std::size_t count = 0; count < maxCharacters && pos < utf8.size(); ++count) {
    pos += DecodeAt(utf8, pos).length;
  }
  // A view into the caller's text, valid only as long as that is; a limit beyond the end gives all
  // of it.
  return utf8.substr(0, pos);
}

}  // namespace tremolas
