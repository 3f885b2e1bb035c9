#pragma once

#include <algorithm>
#include <cstdint>

#include "picture/line_raster.h"

namespace tremolas {
namespace line_raster_detail {

// A thick line in its major and minor coordinates: the thin line's step
// count, the brush's side, the canvas' extent across, and the end point.
struct ThickSpan {
  std::int64_t n;
  std::int64_t t;
  std::int64_t minorLimit;
  std::int64_t majorEnd;
  std::int64_t minorEnd;
};

// The pixels at major coordinate c, covered by the squares of the steps from
// stepLo on; minorAt(i) is the thin line's minor coordinate at step i.
template <class MinorAt, class Emit>
void CoverMajorCoordinate(const ThickSpan& line, std::int64_t c, std::int64_t stepLo, const MinorAt& minorAt,
                          const Emit& emit) {
  std::int64_t stepHi = stepLo + line.t - 1;
  stepLo = std::max<std::int64_t>(stepLo, 0);
  stepHi = std::min(stepHi, line.n - 1);
  if (stepLo > stepHi) return;
  const std::int64_t a = minorAt(stepLo);
  const std::int64_t b = minorAt(stepHi);
  const std::int64_t lo = std::max<std::int64_t>(std::min(a, b), 0);
  const std::int64_t hi = std::min(std::max(a, b) + line.t, line.minorLimit);  // exclusive
  const bool besideEnd = c >= line.majorEnd && c < line.majorEnd + line.t;
  for (std::int64_t r = lo; r < hi; ++r) {
    if (besideEnd && r >= line.minorEnd && r < line.minorEnd + line.t) continue;
    emit(c, r);
  }
}

}  // namespace line_raster_detail

// Calls plot(x, y) once for every pixel inside [0, width) x [0, height) that
// a square brush of `thickness` x `thickness` pixels covers when its top-left
// corner follows the pixels of the thin line from (x0, y0) to (x1, y1), less
// the brush's square at the end point.
//
// So the thin line's rule carries over: the end square is not drawn, lines
// joined end to start touch each pixel once on their way (a drawing mode
// that inverts pixels stays exact along a path), and a thickness of 1 gives
// the thin line itself. Horizontal and vertical lines from multiples of the
// thickness cover exactly the blocks the thin line's pixels become when a
// picture is magnified by the thickness.
template <class Plot>
void RasteriseThickLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t thickness,
                        std::int32_t width, std::int32_t height, Plot&& plot) {
  using namespace line_raster_detail;
  if (thickness <= 1) {
    RasteriseLine(x0, y0, x1, y1, width, height, plot);
    return;
  }
  const LineAxes axes = AxesOf(x0, y0, x1, y1);
  if (axes.n == 0 || width <= 0 || height <= 0) return;
  const std::int64_t majorEnd = axes.xMajor ? x1 : y1;
  const std::int64_t minorEnd = axes.xMajor ? y1 : x1;
  const std::int64_t majorLimit = axes.xMajor ? width : height;
  const std::int64_t minorLimit = axes.xMajor ? height : width;
  const std::int64_t t = thickness;

  // The thin line's minor coordinate at step i (0 <= i < n).
  const auto minorAt = [&](std::int64_t i) {
    return axes.minorStart + axes.minorStep * FloorDiv(2 * i * axes.m + axes.n, 2 * axes.n);
  };
  const auto emit = [&](std::int64_t major, std::int64_t minor) {
    if (axes.xMajor) {
      plot(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor));
    } else {
      plot(static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major));
    }
  };

  // Each major coordinate c is covered by the squares of the steps whose
  // major coordinate lies in (c - t, c]; their minor coordinates run
  // monotonically, so the squares cover one interval across the line.
  const std::int64_t coveredFirst = axes.majorStep > 0 ? axes.majorStart : axes.majorStart - (axes.n - 1);
  const std::int64_t coveredEnd = axes.majorStep > 0 ? axes.majorStart + (axes.n - 1) + t : axes.majorStart + t;
  const ThickSpan line{axes.n, t, minorLimit, majorEnd, minorEnd};
  for (std::int64_t c = std::max<std::int64_t>(coveredFirst, 0); c < std::min(coveredEnd, majorLimit); ++c) {
    const std::int64_t stepLo = axes.majorStep > 0 ? c - t + 1 - axes.majorStart : axes.majorStart - c;
    CoverMajorCoordinate(line, c, stepLo, minorAt, emit);
  }
}

}  // namespace tremolas
