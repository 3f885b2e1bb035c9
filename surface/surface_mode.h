#pragma once

#include <cstdint>

namespace tremolas {

// How the surface is drawn: with its hidden parts left out, or whole.
enum class SurfaceMode : std::uint8_t {
  kOpaque,
  kTransparent,
};

}  // namespace tremolas
