#include "decimal_text.h"

#include <charconv>
#include <string>

namespace tremolas {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether collected digits lie beyond the largest real, which the conversion
// would give as 0 (a number below the smallest real is 0 indeed).
bool BeyondTheLargestReal(std::string_view collected) {
  if (!collected.empty() && collected.front() == '-') collected.remove_prefix(1);
  Real value = 0;
  const auto result = std::from_chars(collected.data(), collected.data() + collected.size(), value);
  const std::string_view whole = collected.substr(0, collected.find('.'));
  return result.ec == std::errc::result_out_of_range && whole.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::optional<Real> ParseDecimalText(std::string_view text) {
  std::string collected;
  bool digitSeen = false;
  bool pointSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      collected += c;
      digitSeen = true;
    } else if (c == '.') {
      if (pointSeen || i + 1 == text.size()) return std::nullopt;
      pointSeen = true;
      collected += c;
    } else if (c == '+') {
      if (digitSeen) return std::nullopt;
    } else if (c == '-' || c == '_') {
      if (digitSeen) return std::nullopt;
      collected += '-';
    } else if (c == ' ') {
      if (i > 0 && text[i - 1] == '.') return std::nullopt;
      if (digitSeen) break;
    } else {
      return std::nullopt;
    }
  }
  if (collected.empty()) return std::nullopt;
  if (BeyondTheLargestReal(collected)) return std::nullopt;
  return ConvertDecimal(collected);
}

Real ConvertDecimal(std::string_view collected) {
  std::string_view digits = collected;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  std::size_t digitCount = 0;
  std::size_t pointCount = 0;
  for (char c : digits) {
    if (IsDigit(c)) {
      ++digitCount;
    } else if (c == '.') {
      ++pointCount;
    } else {
      return 0;
    }
  }
  if (digitCount == 0 || pointCount > 1) return 0;
  Real value = 0;
  // from_chars reads "5.", ".5" and plain digits the same in every locale.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) return 0;
  return negative ? -value : value;
}

}  // namespace tremolas
