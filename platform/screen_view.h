#pragma once

#include "picture/pixel_canvas.h"

namespace tremolas {

// What the main window shows for its screen canvas: the canvas itself, or
// pixels made from it.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  [[nodiscard]] virtual const PixelCanvas& Shown(const PixelCanvas& screen) = 0;
};

}  // namespace tremolas
