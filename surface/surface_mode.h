#pragma once

#include <cstdint>

namespace tremolas {

// How the surface is drawn: with its hidden parts left out, whole, or with
// its hidden parts dashed.
enum class SurfaceMode : std::uint8_t {
  kOpaque,       // "Opaca"
  kTransparent,  // "Transparente"
  kDashed,       // "Ocultas a trazos"
};

}  // namespace tremolas
