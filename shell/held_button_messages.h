#pragma once

#include "platform/window_system.h"
#include "shell/held_button_input.h"

namespace tremolas {

// The messages of the window's queue while the left button is held, for the
// modal loops of the geodesic's drag and the curvature readout: each is
// taken and dropped unhandled. The loop ends with the button's release or
// with the end of the program, whose quit message is put back for the main
// loop to see.
class HeldButtonMessages final : public HeldButtonInput {
 public:
  explicit HeldButtonMessages(WindowSystem& window) : window_(window) {}

  [[nodiscard]] bool NextWhileHeld() override;
  [[nodiscard]] PixelPoint CursorClientPosition() const override { return window_.CursorClientPosition(); }
  [[nodiscard]] PixelPoint ClientOrigin() const override { return window_.ClientOrigin(); }

 private:
  WindowSystem& window_;
};

}  // namespace tremolas
