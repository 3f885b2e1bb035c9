#include "decimal_text.h"

#include <charconv>
#include <cstdint>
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

// A typed number read so far: the characters kept for the conversion.
struct DecimalScan {
  std::string collected;
  bool digitSeen = false;
  bool pointSeen = false;
};

enum class ScanStep : std::uint8_t { kGoOn, kStop, kRefuse };

// Reads the character at `i`: kept, skipped, the end of the number, or a
// reason to refuse the whole text.
ScanStep ScanCharacter(DecimalScan& scan, std::string_view text, std::size_t i) {
  const char c = text[i];
  if (IsDigit(c)) {
    scan.collected += c;
    scan.digitSeen = true;
  } else if (c == '.') {
    if (scan.pointSeen || i + 1 == text.size()) return ScanStep::kRefuse;
    scan.pointSeen = true;
    scan.collected += c;
  } else if (c == '+') {
    if (scan.digitSeen) return ScanStep::kRefuse;
  } else if (c == '-' || c == '_') {
    if (scan.digitSeen) return ScanStep::kRefuse;
    scan.collected += '-';
  } else if (c == ' ') {
    if (i > 0 && text[i - 1] == '.') return ScanStep::kRefuse;
    if (scan.digitSeen) return ScanStep::kStop;
  } else {
    return ScanStep::kRefuse;
  }
  return ScanStep::kGoOn;
}

}  // namespace

std::optional<Real> ParseDecimalText(std::string_view text) {
  DecimalScan scan;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const ScanStep step = ScanCharacter(scan, text, i);
    if (step == ScanStep::kRefuse) return std::nullopt;
    if (step == ScanStep::kStop) break;
  }
  if (scan.collected.empty()) return std::nullopt;
  if (BeyondTheLargestReal(scan.collected)) return std::nullopt;
  return ConvertDecimal(scan.collected);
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
