#pragma once

#include <string_view>

namespace tremolas {

// The system sounds the program plays around its message boxes.
enum class Sound { Stop, Default };

enum class MessageIcon { Error, Information, Question, Warning };

// Whatever shows the program's modal message boxes and plays its sounds.
class MessageDisplay {
 public:
  virtual ~MessageDisplay() = default;
  virtual void Beep(Sound sound) = 0;
  // Returns when the user has closed the box.
  virtual void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) = 0;
  // A box with the buttons yes and no; true when the answer is yes.
  [[nodiscard]] virtual bool AskYesNo(std::string_view title, std::string_view text, MessageIcon icon) = 0;
};

}  // namespace tremolas
