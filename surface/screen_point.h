#pragma once

#include <cstdint>

namespace tremolas {

// A pixel of the client area and its depth: X grows to the right, Y downwards,
// depth with the distance from the viewer.
struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t depth = 0;

  bool operator==(const ScreenPoint&) const = default;
};

}  // namespace tremolas
