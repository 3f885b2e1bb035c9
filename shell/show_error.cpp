/*
 * Looks up the code's message and shows it between two sounds; an empty message ends the call
 * before any sound, even with a detail given.
 */
#include "shell/show_error.h"

#include "shell/message_catalogue.h"

namespace tremolas {

void ShowError(MessageDisplay& display, ErrorCode code) { ShowError(display, code, {}); }

void ShowError(MessageDisplay& display, ErrorCode code, std::string_view detail) {
  std::string text = MessageText(code);
  if (text.empty()) return;
  text += detail;
  display.Beep(Sound::Stop);
  display.ShowMessageBox(kErrorTitle, text, MessageIcon::Error);
  display.Beep(Sound::Default);
}

}  // namespace tremolas
