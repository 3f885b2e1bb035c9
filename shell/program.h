#pragma once

#include "platform/cursor_display.h"
#include "platform/menu_display.h"
#include "platform/message_display.h"
#include "picture/pixel_canvas.h"
#include "platform/window_system.h"
#include "shell/canvas.h"
#include "shell/program_state.h"
#include "surface/client_metrics.h"
#include "surface/surface_picture.h"

namespace tremolas {

// The running program: its state, the results of the last computation and
// the canvas, over the screen, cursors and message boxes of a window system
// (a real one or the headless backend). The window's procedure, the
// command line and the tests all drive it through these operations.
class Program {
 public:
  // With no menu to keep in step with the options.
  Program(PixelCanvas& screen, CursorDisplay& cursors, MessageDisplay& messages);
  // On the screen, cursors, message boxes and menu of the main window.
  explicit Program(WindowSystem& window);

  ProgramState& state() { return state_; }
  const ProgramState& state() const { return state_; }
  SurfacePicture& surface() { return surface_; }
  const SurfacePicture& surface() const { return surface_; }
  Canvas& canvas() { return canvas_; }

  // Takes the client rectangle of the main window: metrics and screen size.
  void ComputeClientMetrics(const ClientRect& rect);

  // Computes and records the opaque base picture for the accepted inputs.
  // A figure too tall (128) or too many overflows (129) stop it with the
  // message shown; the code is returned as well.
  ErrorCode RunPipeline();
  // Frees the last computation and computes again ("Nuevos datos", resize).
  // The caller has ended the recording and discarded the pictures.
  ErrorCode Recompute();
  // Disables the menu items while a computation runs.
  void DisableMenus();
  // Enables every menu item and sets every option and check mark back to
  // its default.
  void ResetOptions();
  // Moves the check mark of an option group from the item held in `item` to `id`.
  void MoveCheckMark(std::int16_t& item, std::int16_t id);

  // The surface commands of the menu: "Restaurar", "Opaca", "Transparente".
  void Restore();
  void ShowOpaque();
  void ShowTransparent();

 private:
  SurfaceInputs Inputs() const;
  CaptionInputs Caption() const;
  void DrawSurfaceInto(Picture& base, bool hideHidden);

  ProgramState state_;
  SurfacePicture surface_;
  Canvas canvas_;
  CursorDisplay& cursors_;
  MessageDisplay& messages_;
  MenuDisplay& menu_;
};

}  // namespace tremolas
