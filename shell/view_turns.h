#pragma once

#include <optional>

#include "picture/pixel_point.h"
#include "platform/window_message.h"
#include "platform/window_system.h"
#include "shell/program.h"

namespace tremolas {

// Degrees the viewpoint turns per pixel the pointer is dragged, and per key press.
constexpr Real kTurnDegreesPerPixel = 0.5L;
constexpr Real kTurnDegreesPerKey = 5;
// The distance's factor of a wheel notch and of a "+" or "-".
constexpr Real kZoomFactorPerStep = 1.1L;

// The view moved with the mouse and the keyboard. A drag with the right
// button held turns the surface as if the pointer held it: across, the
// viewpoint goes around the vertical line through the target point; up and
// down, it goes lower or higher at the same distance. The wheel and "+"/"-"
// bring it nearer or farther; the arrows turn it by 5°. Each position is
// drawn whole, and only the latest of the pointer's moves waiting in the
// queue is drawn.
class ViewTurns {
 public:
  ViewTurns(Program& program, WindowSystem& window) : program_(program), window_(window) {}

  void OnRightButtonDown(PixelPoint messagePoint);
  // A move while the right button is held; other moves are left alone.
  void OnMouseMove(PixelPoint messagePoint);
  void OnRightButtonUp(PixelPoint messagePoint);
  void OnWheel(int notches);
  void OnKey(ViewKey key);

  [[nodiscard]] bool Dragging() const { return held_.has_value(); }

 private:
  PixelPoint ToClient(PixelPoint messagePoint) const;
  void DragTo(PixelPoint client);

  Program& program_;
  WindowSystem& window_;
  std::optional<PixelPoint> held_;  // the pointer where the last drawn position was taken
};

}  // namespace tremolas
