#pragma once

#include <cstdint>

namespace tremolas {

// A pixel position: of the screen or of the client area, as its user says.
struct PixelPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

}  // namespace tremolas
