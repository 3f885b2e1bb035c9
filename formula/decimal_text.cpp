#include "decimal_text.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace tremolas {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A converted number, and whether its digits lay beyond the largest real
// (which the conversion gives as 0, as it does a number below the smallest
// real, which is 0 indeed).
struct Conversion {
  Real value = 0;
  bool beyondTheLargestReal = false;
};

Conversion Convert(std::string_view collected) {
  std::string_view digits = collected;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.find_first_not_of("0123456789.") != std::string_view::npos) return {};
  Real value = 0;
  // from_chars reads "5.", ".5" and plain digits the same in every locale.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view whole = digits.substr(0, digits.find('.'));
    return {0, whole.find_first_not_of('0') != std::string_view::npos};
  }
  if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) return {};
  return {negative ? -value : value};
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
  const Conversion conversion = Convert(scan.collected);
  if (conversion.beyondTheLargestReal) return std::nullopt;
  return conversion.value;
}

Real ConvertDecimal(std::string_view collected) { return Convert(collected).value; }

}  // namespace tremolas
