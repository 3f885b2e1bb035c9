#pragma once

#include <cstdint>

namespace tremolas {

// A pixel position: of the screen or of the client area, as its user says.
struct PixelPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Sums and differences are taken in int and kept in 16 bits, as the
// coordinates themselves are.
inline PixelPoint operator+(PixelPoint a, PixelPoint b) {
  return {static_cast<std::int16_t>(a.x + b.x), static_cast<std::int16_t>(a.y + b.y)};
}
inline PixelPoint operator-(PixelPoint a, PixelPoint b) {
  return {static_cast<std::int16_t>(a.x - b.x), static_cast<std::int16_t>(a.y - b.y)};
}

}  // namespace tremolas
