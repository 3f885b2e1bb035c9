/*
 * Formats a number in fixed notation with std::to_chars, first in a short buffer and again in a
 * long one if needed, then pads it on the left.
 */
#include "fixed_point_text.h"

#include <charconv>

namespace tremolas {
namespace {

// Room for the digits of the largest long double: 4933 before the point.
constexpr std::size_t kLongestIntegerPart = 4940;
constexpr std::size_t kUsualLength = 64;

}  // namespace

std::string FixedPointText(Real value, int width, int decimals) {
  std::string text(kUsualLength, '\0');
  auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  if (result.ec == std::errc::value_too_large) {
    // A sign, 4933 digits and the point take 4935 characters, so 4940 plus the decimals suffices.
    text.resize(kLongestIntegerPart + static_cast<std::size_t>(decimals));
    result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  }
  if (result.ec != std::errc{}) return {};
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  // Compared before subtracting, as the unsigned difference would wrap; a longer text stays whole.
  const auto shortBy =
      static_cast<std::size_t>(width) > text.size() ? static_cast<std::size_t>(width) - text.size() : 0;
  text.insert(0, shortBy, ' ');
  return text;
}

}  // namespace tremolas
