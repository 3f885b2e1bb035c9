/*
 * Keeps waiting messages oldest first in a deque: posting appends, and taking removes from the
 * front or, by kind, from anywhere.
 */
#include "platform/message_queue.h"

#include <algorithm>

namespace tremolas {

void MessageQueue::Post(const WindowMessage& message) {
  if (message.kind == MessageKind::kSize) {
    // The new size still joins at the back: posting size A, a move, then size B leaves the move,
    // then B.
    std::erase_if(messages_, [](const WindowMessage& waiting) { return waiting.kind == MessageKind::kSize; });
  }
  messages_.push_back(message);
}

std::optional<WindowMessage> MessageQueue::Take() {
  if (messages_.empty()) return std::nullopt;
  WindowMessage message = messages_.front();
  messages_.pop_front();
  return message;
}

bool MessageQueue::TakeFirst(MessageKind kind) {
  const auto found =
      std::find_if(messages_.begin(), messages_.end(), [kind](const WindowMessage& m) { return m.kind == kind; });
  if (found == messages_.end()) return false;
  messages_.erase(found);
  return true;
}

}  // namespace tremolas
