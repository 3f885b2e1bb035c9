#pragma once

#include <charconv>
#include <limits>
#include <string_view>

namespace tremolas {

// The number a file writes, "-12.5", read whatever the C library's locale
// (a decimal comma would stop strtod at the point); NaN when it is none.
inline long double DecimalNumberRead(std::string_view text) {
  long double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::numeric_limits<long double>::quiet_NaN();
  return value;
}

}  // namespace tremolas
