/*
 * Turns one queued message per call into a go-on or stop answer, re-posting a quit with its exit
 * code.
 */
#include "shell/held_button_messages.h"

namespace tremolas {

bool HeldButtonMessages::NextWhileHeld() {
  const WindowMessage message = window_.NextInputMessage();
  if (message.kind == MessageKind::kQuit) {
    window_.PostQuit(message.exitCode);
    return false;
  }
  return message.kind != MessageKind::kButtonUp;
}

}  // namespace tremolas
