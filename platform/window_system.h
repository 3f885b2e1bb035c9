#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "picture/client_size.h"
#include "picture/pixel_canvas.h"
#include "picture/pixel_point.h"
#include "platform/cursor_display.h"
#include "platform/dialog_logic.h"
#include "platform/menu_display.h"
#include "platform/message_display.h"
#include "platform/print_support.h"
#include "platform/readout_window.h"
#include "platform/screen_view.h"
#include "platform/status_display.h"
#include "platform/window_message.h"

namespace tremolas {

// The program's exit code when its main window cannot be opened.
constexpr int kExitNoWindow = 255;

// The notices the program shows while it works.
enum class NoticeKind : std::uint8_t { kWait };

// Everything the program asks of a window system: its one main window with
// the menu, the screen canvas that the window shows, the modal dialogs and
// message boxes, cursors and sounds, the status line, the message queue, a
// clock, and the default printer.
// Positions and sizes are in the device pixels of the screen.
class WindowSystem : public CursorDisplay,
                     public MessageDisplay,
                     public MenuDisplay,
                     public StatusDisplay,
                     public PrintSupport {
 public:
  // Opens the main window, titled "Tremolas", as large as the screen allows,
  // with the menu. On failure, the reason.
  [[nodiscard]] virtual std::optional<std::string> CreateMainWindow() = 0;
  // The size of the client area; its top-left corner is (0, 0).
  [[nodiscard]] virtual ClientSize MainClientSize() const = 0;
  // The screen's device pixels to a pixel of the program's drawing, across:
  // the device pixel ratio as a whole number, at least 1. Lines are that
  // wide and the caption's font that many times larger.
  [[nodiscard]] virtual std::int32_t PixelRatio() const = 0;
  // The pixels the main window shows in its client area. The program sizes
  // it to the client rectangle.
  [[nodiscard]] virtual PixelCanvas& Screen() = 0;
  // The main window shows `view`'s pixels for the screen from now on, or
  // the screen itself with none; `view` must outlive its use. A backend that
  // shows nothing takes no notice.
  virtual void SetScreenView(ScreenView* /*view*/) {}

  // Shows a dialog and runs `logic` until it ends the dialog; its result.
  virtual DialogOutcome RunDialog(DialogKind kind, DialogLogic& logic) = 0;
  // What the picture in the main window shows, for those who cannot see it
  // (a screen reader reads it as the picture's description).
  virtual void DescribePicture(std::string_view description) = 0;
  // A window of help: its title and a plain text of paragraphs, which the
  // user reads at leisure and closes.
  virtual void ShowHelp(std::string_view title, std::string_view text) = 0;
  // A notice that stays open while the program works, and its removal.
  virtual void ShowNotice(NoticeKind kind) = 0;
  virtual void HideNotice() = 0;

  // The next message, waiting for one; the quit message once PostQuit ran.
  [[nodiscard]] virtual WindowMessage GetMessage() = 0;
  // The next message, if one is waiting.
  [[nodiscard]] virtual std::optional<WindowMessage> PeekMessage() = 0;
  // The next message without taking it; none when none is waiting.
  [[nodiscard]] virtual const WindowMessage* PendingMessage() = 0;
  // Takes the first waiting message of `kind`, behind any others, once the
  // window system has said what it has; false when none waits.
  virtual bool TakeWaitingMessage(MessageKind kind) = 0;
  // The next message for one of the program's own modal loops inside a
  // handler (a drag, a held button): shows what the program drew so far,
  // waits for a message and takes it, so that the window's procedure never
  // sees it. The quit message once PostQuit ran.
  [[nodiscard]] virtual WindowMessage NextInputMessage() = 0;
  virtual void PostQuit(int exitCode) = 0;

  // The screen position of the client area's top-left corner, and the
  // cursor in client coordinates.
  [[nodiscard]] virtual PixelPoint ClientOrigin() const = 0;
  [[nodiscard]] virtual PixelPoint CursorClientPosition() const = 0;

  // Milliseconds since some fixed moment; wraps around.
  [[nodiscard]] virtual std::uint32_t TickCount() const = 0;

  // The curvature readout's window; a backend without one shows nothing.
  [[nodiscard]] virtual ReadoutWindow& Readout() {
    static NoReadoutWindow none;
    return none;
  }
};

}  // namespace tremolas
