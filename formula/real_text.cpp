/*
 * Formats reals with std::to_chars or as fixed-point text, turning non-finite values away first;
 * the clean-up of a negative zero works on finished text alone.
 */
#include "real_text.h"

#include <algorithm>
#include <charconv>

#include "fixed_point_text.h"

namespace tremolas {
namespace {

// Significant digits that bring every 64-bit mantissa back.
constexpr int kRoundTripDigits = 21;

}  // namespace

std::string RealText(Real value) {
  if (!std::isfinite(value)) return std::string(kOverflowText);
  // The longest result is 29 characters: sign, 21 digits, point and an exponent such as "e+4932".
  char text[48];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, kRoundTripDigits);
  return std::string(text, result.ptr);
}

std::string ExponentText(Real value, int decimals) {
  if (!std::isfinite(value)) return std::string(kOverflowText);
  // Beyond the decimals at most 9 characters are needed: sign, digit, point and a four-digit
  // exponent with its "e" and sign.
  std::string text(static_cast<std::size_t>(decimals) + 16, '\0');
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, decimals);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

std::string FieldText(Real value, int width, int decimals, std::size_t longest) {
  if (!std::isfinite(value)) return std::string(kOverflowText);
  std::string fixed = FixedPointText(value, width, decimals);
  if (fixed.size() <= longest) return fixed;
  return ExponentText(value, decimals);
}

std::string WithoutNegativeZero(std::string text, int width) {
  const std::size_t sign = text.find_first_not_of(' ');
  // One nonzero digit is enough to keep the sign, as in "-0.001".
  if (sign == std::string::npos || text[sign] != '-' || text.find_first_of("123456789") != std::string::npos) {
    return text;
  }
  text.erase(sign, 1);
  // Clamping keeps a negative width from becoming a huge unsigned one.
  if (text.size() < static_cast<std::size_t>(std::max(width, 0))) text.insert(0, 1, ' ');
  return text;
}

}  // namespace tremolas
