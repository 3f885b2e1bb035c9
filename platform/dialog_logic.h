#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tremolas {

// The modal dialogs of the program, by the template they show.
enum class DialogKind : std::uint8_t { kDataEntry, kAbout };

// A dialog on the screen as its logic sees it: controls by their ids.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  [[nodiscard]] virtual std::string Text(std::int16_t id) const = 0;
  virtual void SetText(std::int16_t id, std::string_view text) = 0;
  // Marks `checked` and clears the other radio buttons of first..last.
  virtual void CheckRadioButton(std::int16_t first, std::int16_t last, std::int16_t checked) = 0;
  virtual void Enable(std::int16_t id, bool enabled) = 0;
  // Closes the dialog once the current call returns; RunDialog gives `result`.
  virtual void EndDialog(int result) = 0;
};

// What a dialog does: the window system shows the controls and calls these
// when the dialog opens and when a button (radio buttons included) is
// pressed. Return and Escape press the buttons 1 and 2, as does closing the
// dialog's window for 2.
class DialogLogic {
 public:
  virtual ~DialogLogic() = default;
  virtual void OnInit(DialogControls& dialog) = 0;
  virtual void OnCommand(DialogControls& dialog, std::int16_t id) = 0;
};

}  // namespace tremolas
