#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cursor_display.h"
#include "platform/message_display.h"
#include "platform/pixel_canvas.h"

namespace tremolas {

// A window system with no window: the screen is a pixel canvas in memory,
// the cursor is remembered, message boxes are collected (and handed to a
// listener, if any) and closed at once, sounds are counted.
class HeadlessBackend final : public CursorDisplay, public MessageDisplay {
 public:
  struct ShownMessage {
    std::string title;
    std::string text;
    MessageIcon icon;
  };

  explicit HeadlessBackend(ClientSize size) : screen_(size) {}

  PixelCanvas& screen() { return screen_; }
  CursorRole cursor() const { return cursor_; }
  const std::vector<ShownMessage>& messages() const { return messages_; }
  int beeps() const { return beeps_; }

  // Called with every message box as it is shown.
  void OnMessage(std::function<void(const ShownMessage&)> listener) { listener_ = std::move(listener); }

  void ShowCursor(CursorRole role) override { cursor_ = role; }
  void Beep(Sound) override { ++beeps_; }
  void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) override;

 private:
  PixelCanvas screen_;
  CursorRole cursor_ = CursorRole::Default;
  std::vector<ShownMessage> messages_;
  std::function<void(const ShownMessage&)> listener_;
  int beeps_ = 0;
};

}  // namespace tremolas
