#include "picture/decimal_number.h"

#include <charconv>
#include <cmath>

namespace tremolas {

std::string DecimalNumber(long double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // Room for the 4933 digits of the largest long double and the decimals.
  std::string text(5000 + static_cast<std::size_t>(decimals), '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace tremolas
