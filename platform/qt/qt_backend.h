#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/window_system.h"

namespace tremolas {

// The window system on Qt Widgets: a main window whose client area shows
// the screen canvas in device pixels, the menu and dialogs built from the
// resources, message boxes, cursors and sounds. Qt's events become the
// program's messages; a paint event only shows the canvas.
class QtBackend final : public WindowSystem {
 public:
  // Why no window can be opened here (no display to connect to), if so.
  [[nodiscard]] static std::optional<std::string> DisplayProblem();

  // Connects to the window system. A failure to connect ends the process
  // with kExitNoWindow and the reason on stderr.
  QtBackend(int& argc, char** argv);
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  void ShowCursor(CursorRole role) override;
  void Beep(Sound sound) override;
  void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) override;
  void ShowHelp(std::string_view title, std::string_view text) override;
  void DescribePicture(std::string_view description) override;
  [[nodiscard]] bool AskYesNo(std::string_view title, std::string_view text, MessageIcon icon) override;
  void EnableMenuItem(std::int16_t id, bool enabled) override;
  void CheckMenuItem(std::int16_t id, bool checked) override;
  void ShowExamples(std::span<const std::string_view> labels) override;
  [[nodiscard]] std::optional<std::string> CreateMainWindow() override;
  [[nodiscard]] ClientSize MainClientSize() const override;
  [[nodiscard]] std::int32_t PixelRatio() const override;
  [[nodiscard]] PixelCanvas& Screen() override;
  void SetScreenView(ScreenView* view) override;
  DialogOutcome RunDialog(DialogKind kind, DialogLogic& logic) override;
  void ShowNotice(NoticeKind kind) override;
  void HideNotice() override;
  void ShowStatus(const StatusFields& fields) override;
  void ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor) override;
  void ShowProgress(std::string_view text) override;
  [[nodiscard]] WindowMessage GetMessage() override;
  [[nodiscard]] std::optional<WindowMessage> PeekMessage() override;
  [[nodiscard]] const WindowMessage* PendingMessage() override;
  bool TakeWaitingMessage(MessageKind kind) override;
  [[nodiscard]] WindowMessage NextInputMessage() override;
  void PostQuit(int exitCode) override;
  [[nodiscard]] ReadoutWindow& Readout() override;
  [[nodiscard]] PixelPoint ClientOrigin() const override;
  [[nodiscard]] PixelPoint CursorClientPosition() const override;
  [[nodiscard]] std::uint32_t TickCount() const override;
  // Printing goes through CUPS; the print dialog is Qt's.
  [[nodiscard]] std::optional<PrintDestination> DefaultPrinter() override;
  [[nodiscard]] std::optional<PrintDestination> ChoosePrinter() override;
  [[nodiscard]] bool Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
                           std::string_view documentName) override;

  // The widgets carry the object names "tremolas-main-window",
  // "tremolas-canvas" and "tremolas-status-" followed by "point", "tool",
  // "side" or "depth", and each action of the menu its command id as "id".

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tremolas
