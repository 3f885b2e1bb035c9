#pragma once

#include "platform/cursor_display.h"
#include "platform/message_display.h"
#include "platform/pixel_canvas.h"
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
  Program(PixelCanvas& screen, CursorDisplay& cursors, MessageDisplay& messages);

  ProgramState& state() { return state_; }
  const ProgramState& state() const { return state_; }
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
  // Sets every option back to its default.
  void ResetOptions();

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
};

}  // namespace tremolas
