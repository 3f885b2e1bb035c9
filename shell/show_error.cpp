#include "shell/show_error.h"

#include "shell/message_catalogue.h"

namespace tremolas {

void ShowError(MessageDisplay& display, ErrorCode code) {
  const std::string text = MessageText(code);
  if (text.empty()) return;
  display.Beep(Sound::Stop);
  display.ShowMessageBox(kErrorTitle, text, MessageIcon::Error);
  display.Beep(Sound::Default);
}

}  // namespace tremolas
