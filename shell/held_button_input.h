#pragma once

#include "picture/pixel_point.h"

namespace tremolas {

// The messages that arrive while the left button is held, taken from the
// queue without being handled.
class HeldButtonInput {
 public:
  virtual ~HeldButtonInput() = default;
  // Takes the next message; false when it releases the button or ends the program.
  [[nodiscard]] virtual bool NextWhileHeld() = 0;
  [[nodiscard]] virtual PixelPoint CursorClientPosition() const = 0;
  // The screen position of the main window's client area.
  [[nodiscard]] virtual PixelPoint ClientOrigin() const = 0;
};

}  // namespace tremolas
