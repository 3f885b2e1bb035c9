#include "fixed_point_text.h"

#include <cstdio>

namespace tremolas {

std::string FixedPointText(Real value, int width, int decimals) {
  std::string text(64, '\0');
  int length = std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, value);
  if (length < 0) return {};
  if (static_cast<std::size_t>(length) >= text.size()) {
    // Only huge values need more room.
    text.resize(static_cast<std::size_t>(length) + 1);
    length = std::snprintf(text.data(), text.size(), "%*.*Lf", width, decimals, value);
  }
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace tremolas
