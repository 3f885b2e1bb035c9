#pragma once

#include <deque>
#include <optional>

#include "platform/window_message.h"

namespace tremolas {

// The main window's messages in the order they came, with one exception: a
// new size replaces any size still waiting. Every size message makes the
// program compute the whole picture again for the then current client area,
// so only the last one of a burst (a border drag) changes what is shown.
class MessageQueue {
 public:
  void Post(const WindowMessage& message);
  [[nodiscard]] std::optional<WindowMessage> Take();
  [[nodiscard]] const WindowMessage* Front() const { return messages_.empty() ? nullptr : &messages_.front(); }
  [[nodiscard]] bool Empty() const { return messages_.empty(); }
  // Takes the first waiting message of `kind`, wherever it is; false when none waits.
  bool TakeFirst(MessageKind kind);

 private:
  std::deque<WindowMessage> messages_;
};

}  // namespace tremolas
