#pragma once

#include <cstdint>

namespace tremolas {

// How the window draws the picture's lines and caption: with the exact pixels
// of the program's rasteriser, or anti-aliased.
enum class LineDrawing : std::uint8_t {
  kExact,
  kSmooth,
};

}  // namespace tremolas
