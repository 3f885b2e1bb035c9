#pragma once

#include <array>
#include <cstdint>

#include "picture/picture.h"
#include "surface/surface_mode.h"

namespace tremolas {

// The recorded pictures of the program. The current picture alternates
// between two slots: between commands the open recording targets
// pictureSlot[slotToggle] and the other slot is empty.
struct PictureState {
  std::array<Picture, 2> pictureSlot;
  std::uint8_t slotToggle = 0;
  Picture opaqueBase;
  Picture transparentBase;
  Picture dashedBase;  // recorded when "Ocultas a trazos" is first shown after a computation

  Picture& Base(SurfaceMode mode) {
    switch (mode) {
      case SurfaceMode::kOpaque: return opaqueBase;
      case SurfaceMode::kTransparent: return transparentBase;
      case SurfaceMode::kDashed: return dashedBase;
    }
    return opaqueBase;
  }
};

}  // namespace tremolas
