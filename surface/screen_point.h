#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "formula/real.h"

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

// A point of the client area and its depth as reals, in the units of
// ScreenPoint: what the projection gives before it is rounded to a pixel.
struct RealScreenPoint {
  Real x = 0;
  Real y = 0;
  Real depth = 0;

  static RealScreenPoint From(const ScreenPoint& p) {
    return {static_cast<Real>(p.x), static_cast<Real>(p.y), static_cast<Real>(p.depth)};
  }
  friend RealScreenPoint operator+(const RealScreenPoint& a, const RealScreenPoint& b) {
    return {a.x + b.x, a.y + b.y, a.depth + b.depth};
  }
  friend RealScreenPoint operator-(const RealScreenPoint& a, const RealScreenPoint& b) {
    return {a.x - b.x, a.y - b.y, a.depth - b.depth};
  }
  friend RealScreenPoint operator*(const RealScreenPoint& a, Real s) { return {a.x * s, a.y * s, a.depth * s}; }
  friend RealScreenPoint operator/(const RealScreenPoint& a, Real s) { return {a.x / s, a.y / s, a.depth / s}; }

  bool operator==(const RealScreenPoint&) const = default;
};

// The distance across the screen from a to b, in pixels: |x| + |y|.
inline Real TaxicabDistance(const RealScreenPoint& a, const RealScreenPoint& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
}

// A real coordinate or depth held to the 16-bit range of a ScreenPoint, so
// that rounding it never wraps around to the other side of the screen.
inline Real ClampToScreenRange(Real value) {
  constexpr Real kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr Real kHighest = std::numeric_limits<std::int16_t>::max();
  return std::clamp(value, kLowest, kHighest);
}

// The pixel of a real point held to the 16-bit range: each coordinate and the
// depth rounded to the nearest, halves to even.
inline ScreenPoint RoundToScreenPoint(const RealScreenPoint& p) {
  const auto round = [](Real v) { return static_cast<std::int16_t>(RoundToInteger(ClampToScreenRange(v))); };
  return {round(p.x), round(p.y), round(p.depth)};
}

}  // namespace tremolas
