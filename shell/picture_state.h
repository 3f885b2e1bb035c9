#pragma once

#include <array>
#include <cstdint>

#include "picture/picture.h"

namespace tremolas {

// The recorded pictures of the program. The current picture alternates
// between two slots: between commands the open recording targets
// pictureSlot[slotToggle] and the other slot is empty.
struct PictureState {
  std::array<Picture, 2> pictureSlot;
  std::uint8_t slotToggle = 0;
  Picture opaqueBase;
  Picture transparentBase;

  // The base picture of a surface mode: 0 transparent, 1 opaque.
  Picture& Base(std::uint8_t surfaceMode) {
    return surfaceMode == 0 ? transparentBase : opaqueBase;
  }
};

}  // namespace tremolas
