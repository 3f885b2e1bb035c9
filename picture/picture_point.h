#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "picture/pixel_point.h"

namespace tremolas {

// A point of the picture in 256ths of a pixel: the client pixel (x, y) is the
// point (256·x, 256·y), the middle of that pixel, so a real position rounds
// to the pixel it lies in. The points the program computes keep this much of
// their fractions on the way to the vector files; the pixel canvases round
// them to whole pixels.
struct PicturePoint {
  static constexpr std::int32_t kUnitsPerPixel = 256;

  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const PicturePoint&) const = default;

  [[nodiscard]] static constexpr PicturePoint AtPixel(std::int16_t px, std::int16_t py) {
    return {px * kUnitsPerPixel, py * kUnitsPerPixel};
  }
  [[nodiscard]] static constexpr PicturePoint AtPixel(PixelPoint p) { return AtPixel(p.x, p.y); }

  // The point nearest to a real position in pixels, halves to even, except
  // that only a position exactly halfway between two pixels becomes a point
  // halfway between them: one near it stays a 256th on its own side, so the
  // point lies in the pixel the position itself rounds to. A coordinate
  // beyond the 16-bit pixel range is held at its end, and one that is not a
  // number is taken as 0.
  [[nodiscard]] static PicturePoint Nearest(long double px, long double py) { return {Units(px), Units(py)}; }

  // The pixel the point lies in: each coordinate rounded to the nearest whole
  // pixel, halves to even.
  [[nodiscard]] constexpr PixelPoint Pixel() const { return {PixelOf(x), PixelOf(y)}; }

  // A coordinate on a canvas `scale` times the client size, in that canvas's
  // pixels: the nearest whole one, halves to even.
  [[nodiscard]] static constexpr std::int64_t ScaledPixel(std::int32_t units, std::int32_t scale) {
    const std::int64_t scaled = std::int64_t{units} * scale;
    // Floor division, then up past the half, and at the half to the even pixel.
    std::int64_t whole = scaled / kUnitsPerPixel;
    if (scaled % kUnitsPerPixel != 0 && scaled < 0) --whole;
    const std::int64_t rest = scaled - whole * kUnitsPerPixel;
    if (rest > kUnitsPerPixel / 2 || (rest == kUnitsPerPixel / 2 && whole % 2 != 0)) ++whole;
    return whole;
  }

  // A coordinate in pixels, exactly (256 is a power of two).
  [[nodiscard]] static constexpr long double InPixels(std::int32_t units) {
    return static_cast<long double>(units) / kUnitsPerPixel;
  }

 private:
  static constexpr std::int32_t kLeast = std::numeric_limits<std::int16_t>::min() * kUnitsPerPixel;
  static constexpr std::int32_t kMost = std::numeric_limits<std::int16_t>::max() * kUnitsPerPixel;

  static std::int32_t Units(long double pixels) {
    if (std::isnan(pixels)) return 0;
    // Exact: 256 is a power of two.
    const long double units =
        std::clamp(pixels * kUnitsPerPixel, static_cast<long double>(kLeast), static_cast<long double>(kMost));
    // Under the default rounding mode llrint rounds halves to even.
    auto nearest = static_cast<std::int32_t>(std::llrint(units));
    const bool atHalfPixel = (nearest % kUnitsPerPixel + kUnitsPerPixel) % kUnitsPerPixel == kUnitsPerPixel / 2;
    if (atHalfPixel && static_cast<long double>(nearest) != units) nearest += units > nearest ? 1 : -1;
    return nearest;
  }

  static constexpr std::int16_t PixelOf(std::int32_t units) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        ScaledPixel(units, 1), std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  }
};

}  // namespace tremolas
