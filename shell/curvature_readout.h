#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "picture/pixel_point.h"
#include "platform/readout_window.h"
#include "shell/held_button_input.h"
#include "tools/readout_values.h"
#include "tools/tool_surface.h"

namespace tremolas {

// The readout window's size in pixels.
constexpr ClientSize kReadoutSize{150, 187};

// The seven value texts in the order K, H, k1, k2, x, y, z: 3 decimals,
// right-aligned to at least 6 characters (4 is " 4.000", -2 is "-2.000"); a
// value whose text would not fit its field (more than 10 characters) with an
// exponent ("1.235e+07"), one that overflowed as kOverflowText.
std::array<std::string, 7> ReadoutTexts(const ReadoutValues& values);

// Where the readout window goes: on the half of the client area away from
// the press (the left half, or the middle column, puts it at the top right).
PixelPoint ReadoutPlacement(std::int16_t col, std::int32_t clientW, PixelPoint clientOrigin);

// The value texts of an open readout window, blanked only once for a run
// of misses.
class CurvatureFields {
 public:
  CurvatureFields(ReadoutWindow& window, Surface& surface, const TracingParameters& tracing)
      : window_(window), surface_(surface), tracing_(tracing) {}

  // The values of the surface point over uv.
  void ShowCurvatures(Vector2 uv);
  void ClearCurvatures();

 private:
  ReadoutWindow& window_;
  Surface& surface_;
  const TracingParameters& tracing_;
  bool cleared_ = false;
};

// The curvature readout: while the button pressed at (col, row) is held,
// the window shows the curvatures and coordinates of the surface point
// under the pointer, blank off the surface; it closes on the release.
void CurvatureReadout(ToolSurface& surface, ReadoutWindow& window, HeldButtonInput& input, std::int16_t col,
                      std::int16_t row, std::int16_t layer);

}  // namespace tremolas
