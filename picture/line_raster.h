#pragma once

#include <algorithm>
#include <cstdint>

namespace tremolas {
namespace line_raster_detail {

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// A line in its major (longer) and minor coordinates: n steps along the
// major axis and m along the minor one, each axis' direction and start.
struct LineAxes {
  bool xMajor;
  std::int64_t n;
  std::int64_t m;
  std::int64_t majorStep;
  std::int64_t minorStep;
  std::int64_t majorStart;
  std::int64_t minorStart;
};

inline LineAxes AxesOf(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  const std::int64_t dx = std::int64_t{x1} - x0;
  const std::int64_t dy = std::int64_t{y1} - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  return {xMajor,
          majorDelta < 0 ? -majorDelta : majorDelta,
          minorDelta < 0 ? -minorDelta : minorDelta,
          majorDelta < 0 ? -1 : 1,
          minorDelta < 0 ? -1 : 1,
          xMajor ? x0 : y0,
          xMajor ? y0 : x0};
}

struct OffsetRange {
  std::int64_t lo;
  std::int64_t hi;
};

// The offsets t for which start + step * t (step +1 or -1) lies in [0, limit).
inline OffsetRange OffsetsInside(std::int64_t start, std::int64_t step, std::int64_t limit) {
  return step > 0 ? OffsetRange{-start, limit - 1 - start} : OffsetRange{start - (limit - 1), start};
}

// The steps 0 <= i < n of a line whose major and minor coordinates stay
// inside the canvas for the offsets `major` and `minor`; lo > hi when none.
inline OffsetRange StepsInside(std::int64_t n, std::int64_t m, const OffsetRange& major, const OffsetRange& minor) {
  std::int64_t first = std::max<std::int64_t>(0, major.lo);
  std::int64_t last = std::min(n - 1, major.hi);
  if (m == 0) {
    if (minor.lo > 0 || minor.hi < 0) return {1, 0};
  } else {
    first = std::max(first, CeilDiv(2 * n * minor.lo - n, 2 * m));
    last = std::min(last, FloorDiv(2 * n * (minor.hi + 1) - n - 1, 2 * m));
  }
  return {first, last};
}

}  // namespace line_raster_detail

// Calls plot(x, y) for every pixel of the line from (x0, y0) to (x1, y1) that
// lies inside [0, width) x [0, height), in order from the start. The end pixel
// is not drawn, so lines joined end to start touch each pixel once.
//
// Step i along the longer axis (0 <= i < n) moves the shorter coordinate by
// floor((2·i·m + n) / 2n), m being the shorter extent: a Bresenham line in
// closed form, which lets the clipped part be found by division instead of
// walking the up to 65535 steps of a line that lies mostly off the canvas.
template <class Plot>
void RasteriseLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                   std::int32_t height, Plot&& plot) {
  using namespace line_raster_detail;
  const LineAxes axes = AxesOf(x0, y0, x1, y1);
  if (axes.n == 0 || width <= 0 || height <= 0) return;

  const OffsetRange major = OffsetsInside(axes.majorStart, axes.majorStep, axes.xMajor ? width : height);
  const OffsetRange minor = OffsetsInside(axes.minorStart, axes.minorStep, axes.xMajor ? height : width);
  const OffsetRange steps = StepsInside(axes.n, axes.m, major, minor);
  const std::int64_t first = steps.lo;
  const std::int64_t last = steps.hi;
  if (first > last) return;

  const std::int64_t numerator = 2 * first * axes.m + axes.n;
  std::int64_t k = FloorDiv(numerator, 2 * axes.n);
  std::int64_t remainder = numerator - k * 2 * axes.n;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t a = axes.majorStart + axes.majorStep * i;
    const std::int64_t b = axes.minorStart + axes.minorStep * k;
    if (axes.xMajor) {
      plot(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    } else {
      plot(static_cast<std::int32_t>(b), static_cast<std::int32_t>(a));
    }
    remainder += 2 * axes.m;
    if (remainder >= 2 * axes.n) {
      remainder -= 2 * axes.n;
      ++k;
    }
  }
}

}  // namespace tremolas
