#include "shell/start_up.h"

#include <cstdio>
#include <new>

#include "shell/gallery_examples.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/program.h"
#include "shell/settings_file.h"
#include "shell/show_error.h"
#include "shell/smooth_screen.h"

namespace tremolas {
namespace {

// Right after the first computation one message waiting for the main window
// is dropped; a size is kept, as the picture must follow the window's size.
void DropOnePendingMessage(WindowSystem& window) {
  const WindowMessage* pending = window.PendingMessage();
  if (pending && pending->kind != MessageKind::kSize) (void)window.PeekMessage();
}

// The first dialog and the first computation on the open main window. Memory
// running out in them is said, and the window goes on without a picture, as
// after a refused figure; false when the dialog was left without data.
bool FirstPicture(WindowSystem& window, Program& program, MainWindow& mainWindow, SmoothScreen& smoothScreen) {
  ProgramState& state = program.state();
  try {
    mainWindow.LoadSettings();
    window.SetScreenView(&smoothScreen);
    // The first size, move and paint of the new window are only noted.
    while (const std::optional<WindowMessage> message = window.PeekMessage()) mainWindow.Handle(*message);
    window.ShowCursor(CursorRole::Default);
    mainWindow.ComputeClientMetrics();
    state.formulaChanged = false;
    state.dataAccepted = false;
    mainWindow.RunDataEntryDialog();
    if (!state.formulaChanged || !state.dataAccepted) return false;
    // Refused data open the dialog again for correction; leaving it then
    // goes on without a picture.
    for (;;) {
      program.DisableMenus();
      window.ShowNotice(NoticeKind::kWait);
      const ErrorCode refusal = program.RunPipeline();
      program.ResetOptions();
      window.HideNotice();
      // The first picture is framed as every later one: on a cleared area.
      program.canvas().ClearPictureArea(state.metrics.clientRect);
      program.canvas().ReplayBasePicture();
      if (refusal == error::kNone) break;
      mainWindow.RunDataEntryDialog(refusal);
      if (!state.dataAccepted) break;
    }
  } catch (const std::bad_alloc&) {
    window.HideNotice();
    // The window's size, taken as after a refused figure; memory running
    // out again here ends the program.
    mainWindow.ComputeClientMetrics();
    program.DropComputation();
    ShowError(window, error::kOutOfMemory);
  }
  return true;
}

// The program's run once its main window is open.
int RunMainWindow(WindowSystem& window, Program& program, MainWindow& mainWindow, SmoothScreen& smoothScreen) {
  struct ViewRemoval {
    WindowSystem& window;
    ~ViewRemoval() { window.SetScreenView(nullptr); }
  } viewRemoval{window};
  if (!FirstPicture(window, program, mainWindow, smoothScreen)) return 0;
  DropOnePendingMessage(window);
  program.state().paintEnabled = true;

  WindowMessage message = window.GetMessage();
  while (message.kind != MessageKind::kQuit) {
    program.state().lastMessagePoint = message.point;
    mainWindow.Handle(message);
    message = window.GetMessage();
  }
  return message.exitCode;
}

int NoWindow(const std::string& reason) {
  std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", reason.c_str());
  return kExitNoWindow;
}

}  // namespace

int StartUp(WindowSystem& window) {
  Program program(window);
  return StartUp(window, program, SettingsFilePath());
}

int StartUp(WindowSystem& window, Program& program, const std::optional<std::filesystem::path>& settingsFile) {
  // Memory running out before the main window is open ends the program;
  // afterwards the program says so and goes on.
  try {
    MainWindow mainWindow(program, window, settingsFile);
    SmoothScreen smoothScreen(program.canvas(), program.state());
    if (const std::optional<std::string> failure = window.CreateMainWindow()) return NoWindow(*failure);
    window.ShowExamples(ExampleLabels());
    return RunMainWindow(window, program, mainWindow, smoothScreen);
  } catch (const std::bad_alloc&) {
    return NoWindow(MessageText(error::kOutOfMemory));
  }
}

}  // namespace tremolas
