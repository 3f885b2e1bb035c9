#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "formula/error_code.h"
#include "platform/window_message.h"
#include "platform/window_system.h"
#include "shell/program.h"
#include "shell/surface_kind.h"
#include "shell/tool_clicks.h"
#include "shell/view_move.h"
#include "shell/view_turns.h"
#include "surface/surface_gallery.h"

namespace tremolas {

// The main window's procedure: keeps the picture on the screen (replayed on
// paint and move, computed again on resize), carries out the menu commands,
// runs the tools on a left-button press, moves the view with the right
// button, the wheel and the keys, keeps the status line in step and ends the
// program when the window goes.
class MainWindow {
 public:
  // The settings are read from and written to `settingsFile`; with none
  // they are neither read nor written.
  MainWindow(Program& program, WindowSystem& window, std::optional<std::filesystem::path> settingsFile = {})
      : program_(program),
        window_(window),
        settingsFile_(std::move(settingsFile)),
        tools_(program, window),
        turns_(program, window) {}

  // MainWindowProc. Memory running out while a message is handled ends that
  // handling with the program's message; the program goes on.
  void Handle(const WindowMessage& message);
  // Takes the window's client rectangle into the program's metrics.
  void ComputeClientMetrics();
  // Runs the data-entry dialog modally; after a refused computation, with
  // the focus on the field its message is about.
  void RunDataEntryDialog(std::optional<ErrorCode> refusal = {});
  // The same with the dialog of the kind of surface given.
  void RunSurfaceDialog(SurfaceKind kind, std::optional<ErrorCode> refusal = {});
  // Takes the settings file's options into the program and the menu.
  void LoadSettings();

 private:
  void Dispatch(const WindowMessage& message);
  // A move of the view a limit stopped says so in the status line.
  void TellViewLimit(ViewMove move);
  void OnSize(ClientSize size);
  void OnCommand(std::int16_t id);
  void RecomputeForSize();
  // New data in the dialog of `kind`, computed once accepted.
  void NewData(SurfaceKind kind);
  // The gallery's surface drawn at once, in place of the one in force.
  void ShowExample(const GalleryEntry& entry);
  void ConfirmExit();
  void ToggleSmoothLines();

  Program& program_;
  WindowSystem& window_;
  std::optional<std::filesystem::path> settingsFile_;
  ToolClicks tools_;
  ViewTurns turns_;
};

}  // namespace tremolas
