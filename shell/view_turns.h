#pragma once

#include <cstdint>
#include <optional>

#include "picture/pixel_point.h"
#include "platform/window_message.h"
#include "platform/window_system.h"
#include "shell/program.h"
#include "shell/view_move.h"

namespace tremolas {

// Degrees the viewpoint turns per pixel the pointer is dragged, and per key press.
constexpr Real kTurnDegreesPerPixel = 0.5L;
constexpr Real kTurnDegreesPerKey = 5;
// The magnification's factor of a wheel notch and of a "+" or "-".
constexpr Real kMagnificationPerStep = 1.25L;
// The distance's factor of a notch of the wheel with Ctrl held.
constexpr Real kDistanceFactorPerStep = 1.1L;

// The view moved with the mouse and the keyboard. A drag with the right
// button held turns the surface as if the pointer held it: across, the
// viewpoint goes around the vertical line through the target point; up and
// down, it goes lower or higher at the same distance. A drag with the
// middle button, or the right one with Shift, moves the picture with the
// pointer. The wheel magnifies about the pointer, "+" and "-" about the
// picture's centre; the wheel with Ctrl brings the viewpoint nearer or
// farther (the strength of the perspective); the arrows turn it by 5°;
// Home goes back to the view of the data and "T" looks from above. Each
// position is drawn whole, and only the latest of the pointer's moves
// waiting in the queue is drawn. Each handler says what its move came to.
class ViewTurns {
 public:
  ViewTurns(Program& program, WindowSystem& window) : program_(program), window_(window) {}

  ViewMove OnRightButtonDown(PixelPoint messagePoint);
  ViewMove OnMiddleButtonDown(PixelPoint messagePoint);
  // A move while a button of a drag is held; other moves are left alone.
  ViewMove OnMouseMove(PixelPoint messagePoint);
  ViewMove OnRightButtonUp(PixelPoint messagePoint);
  ViewMove OnMiddleButtonUp(PixelPoint messagePoint);
  ViewMove OnWheel(int notches, PixelPoint messagePoint);
  ViewMove OnControlWheel(int notches);
  ViewMove OnKey(ViewKey key);

  [[nodiscard]] bool Dragging() const { return held_.has_value(); }

 private:
  enum class Drag : std::uint8_t { kTurn, kPan };

  ViewMove StartDrag(Drag drag, PixelPoint messagePoint);
  ViewMove EndDrag(Drag drag, PixelPoint messagePoint);
  PixelPoint ToClient(PixelPoint messagePoint) const;
  ViewMove DragTo(PixelPoint client);
  // The notches of `kind` waiting in the queue, taken with `notches`.
  int WithWaitingNotches(int notches, MessageKind kind);
  ViewMove MagnifyAboutCentre(int steps);

  Program& program_;
  WindowSystem& window_;
  Drag drag_ = Drag::kTurn;
  std::optional<PixelPoint> held_;  // the pointer where the last drawn position was taken
};

}  // namespace tremolas
