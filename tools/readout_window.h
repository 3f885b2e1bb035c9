#pragma once

#include <cstdint>
#include <string_view>

#include "platform/client_size.h"
#include "platform/pixel_point.h"

namespace tremolas {

// The small window of the curvature readout ("CURVAT"): static texts by id,
// shown over the main window while the button is held.
class ReadoutWindow {
 public:
  virtual ~ReadoutWindow() = default;
  // Creates the window with its top-left corner at `topLeft` (screen pixels),
  // sized and shown at once.
  virtual void Open(PixelPoint topLeft, ClientSize size) = 0;
  virtual void SetItemText(std::int16_t id, std::string_view text) = 0;
  // Hides and destroys the window.
  virtual void Close() = 0;
};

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
