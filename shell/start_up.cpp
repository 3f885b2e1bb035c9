#include "shell/start_up.h"

#include <cstdio>
#include <new>

#include "shell/main_window.h"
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

}  // namespace

int StartUp(WindowSystem& window) {
  Program program(window);
  return StartUp(window, program, SettingsFilePath());
}

int StartUp(WindowSystem& window, Program& program, const std::optional<std::filesystem::path>& settingsFile) {
  ProgramState& state = program.state();
  MainWindow mainWindow(program, window, settingsFile);

  if (const std::optional<std::string> failure = window.CreateMainWindow()) {
    std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", failure->c_str());
    return kExitNoWindow;
  }
  mainWindow.LoadSettings();
  SmoothScreen smoothScreen(program.canvas(), state);
  window.SetScreenView(&smoothScreen);
  struct ViewRemoval {
    WindowSystem& window;
    ~ViewRemoval() { window.SetScreenView(nullptr); }
  } viewRemoval{window};
  // The first size, move and paint of the new window are only noted.
  while (const std::optional<WindowMessage> message = window.PeekMessage()) mainWindow.Handle(*message);

  window.ShowCursor(CursorRole::Default);
  mainWindow.ComputeClientMetrics();
  state.formulaChanged = false;
  state.dataAccepted = false;
  mainWindow.RunDataEntryDialog();
  if (!state.formulaChanged || !state.dataAccepted) return 0;

  program.DisableMenus();
  window.ShowNotice(NoticeKind::kWait);
  try {
    (void)program.RunPipeline();
    program.ResetOptions();
    window.HideNotice();
    program.canvas().ReplayBasePicture();
  } catch (const std::bad_alloc&) {
    window.HideNotice();
    program.DropComputation();
    ShowError(window, error::kOutOfMemory);
  }
  DropOnePendingMessage(window);
  state.paintEnabled = true;

  WindowMessage message = window.GetMessage();
  while (message.kind != MessageKind::kQuit) {
    state.lastMessagePoint = message.point;
    mainWindow.Handle(message);
    message = window.GetMessage();
  }
  return message.exitCode;
}

}  // namespace tremolas
