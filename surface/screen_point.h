#pragma once

#include <cstdint>
#include <cstdlib>

namespace tremolas {

// A pixel of the client area and its depth: X grows to the right, Y downwards,
// depth with the distance from the viewer.
struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t depth = 0;

  bool operator==(const ScreenPoint&) const = default;
};

// The difference of two screen points, in 32 bits so that it never wraps
// around, as points at the far ends of the 16-bit range may be.
struct ScreenOffset {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t depth = 0;
};

inline ScreenOffset operator-(const ScreenPoint& a, const ScreenPoint& b) {
  return {a.x - b.x, a.y - b.y, a.depth - b.depth};
}

// The length of an offset across the screen, in pixels: |x| + |y|.
inline std::int32_t TaxicabLength(const ScreenOffset& d) { return std::abs(d.x) + std::abs(d.y); }

}  // namespace tremolas
