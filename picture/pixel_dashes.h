#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "picture/line_raster.h"

namespace tremolas {

// The dashes of a dashed line on pixels: runs of kDashPixels drawn and
// kGapPixels left, times the brush's width, counted along the line's longer
// axis. The count goes on from one line to the next that starts where it
// ended, so a curve drawn as many short lines is dashed as one line.
class PixelDashes {
 public:
  static constexpr std::int64_t kDashPixels = 6;
  static constexpr std::int64_t kGapPixels = 4;

  // The count starts again with a dash.
  void Restart() { phase_ = 0; }

  // Calls drawDash(x0, y0, x1, y1) for each dash of the line from (x0, y0)
  // to (x1, y1), a thin line between pixels of the whole line (its end pixel
  // not drawn), with dashes and gaps `width` times as long.
  template <class DrawDash>
  void Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
            DrawDash&& drawDash) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) return;
    const std::int64_t dash = kDashPixels * width;
    const std::int64_t period = dash + kGapPixels * width;
    // The pixel of step i, as the whole line's raster puts it.
    const auto at = [&](std::int64_t i, std::int32_t start, std::int64_t delta) {
      return static_cast<std::int32_t>(start + line_raster_detail::FloorDiv(2 * i * delta + n, 2 * n));
    };
    for (std::int64_t i = 0; i < n;) {
      const std::int64_t inPeriod = (phase_ + i) % period;
      const std::int64_t runEnd = std::min(n, i + (inPeriod < dash ? dash : period) - inPeriod);
      if (inPeriod < dash) drawDash(at(i, x0, dx), at(i, y0, dy), at(runEnd, x0, dx), at(runEnd, y0, dy));
      i = runEnd;
    }
    phase_ = (phase_ + n) % period;
  }

 private:
  std::int64_t phase_ = 0;
};

}  // namespace tremolas
