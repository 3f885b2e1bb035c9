/*
 * Turns the text of a one-number dialog field into a real. A decimal comma is first made a point.
 * Text without an exponent then goes whole to ParseDecimalText, while text with one is split here,
 * its parts are checked, and it is rebuilt in the form std::from_chars reads. Refusal is an empty
 * optional, so no message is chosen here.
 */
#include "shell/field_number.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "formula/decimal_text.h"

namespace tremolas {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent's text: an optional sign and at least one digit.
bool IsExponent(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Digits with at most one point between digits: «2.5», «25», «.5»; not «5.».
bool IsSignificand(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (point != std::string_view::npos && fraction.empty()) return false;
  if (whole.empty() && fraction.empty()) return false;
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      if (!IsDigit(c)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Real> ParseFieldNumber(std::string_view text) {
  std::string typed(text);
  const std::size_t comma = typed.find(',');
  if (comma != std::string::npos) {
    if (typed.find(',', comma + 1) != std::string::npos || typed.find('.') != std::string::npos) return std::nullopt;
    typed[comma] = '.';
  }
  const std::size_t e = typed.find_first_of("eE");
  if (e == std::string::npos) return ParseDecimalText(typed);

  // Both views point into typed, which must not change from here on.
  const std::string_view exponent = std::string_view(typed).substr(e + 1);
  std::string_view significand = std::string_view(typed).substr(0, e);
  // For a text of spaces alone find_first_not_of gives npos; the min cuts that to the length,
  // since remove_prefix past the end is undefined.
  significand.remove_prefix(std::min(significand.find_first_not_of(' '), significand.size()));
  // An underscore counts as a minus, so «_2e3» gives -2000. The sign is set aside because
  // IsSignificand refuses it.
  const bool negative = !significand.empty() && (significand.front() == '-' || significand.front() == '_');
  if (!significand.empty() && (negative || significand.front() == '+')) significand.remove_prefix(1);
  if (!IsExponent(exponent) || !IsSignificand(significand)) return std::nullopt;
  const std::string number = std::string(significand) + "e" + std::string(exponent);
  Real value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars gives the same error for too large and too small and leaves value untouched, so the
  // exponent's sign decides: 1e-99999 gives 0, 1e99999 is refused.
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the largest real is refused; below the smallest is 0.
    if (exponent.front() == '-' || significand.find_first_not_of("0.") == std::string_view::npos) return Real{0};
    return std::nullopt;
  }
  if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace tremolas
