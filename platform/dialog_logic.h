#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tremolas {

// The modal dialogs of the program, by the template they show.
enum class DialogKind : std::uint8_t { kDataEntry, kParametricEntry, kAbout, kFileSave };

// How a dialog was ended: by taking what it shows, or by leaving it.
enum class DialogOutcome : std::uint8_t { kCancelled, kAccepted };

// What a control tells its dialog besides a button press.
enum class ControlNotification : std::uint8_t {
  kTextEdited,    // the user changed the text of an edit field
  kSelected,      // the user selected an entry of a list
  kDoubleClicked  // the user double-clicked an entry of a list
};

// An entry of a list: the text shown, and the name a screen reader reads for
// it (the text itself when empty).
struct ListEntry {
  std::string shown;
  std::string spoken;
};

// A dialog on the screen as its logic sees it: controls by their ids.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  [[nodiscard]] virtual std::string Text(std::int16_t id) const = 0;
  virtual void SetText(std::int16_t id, std::string_view text) = 0;
  // Marks `checked` and clears the other radio buttons of first..last.
  virtual void CheckRadioButton(std::int16_t first, std::int16_t last, std::int16_t checked) = 0;
  virtual void Enable(std::int16_t id, bool enabled) = 0;
  // Closes the dialog once the current call returns; RunDialog gives `outcome`.
  virtual void EndDialog(DialogOutcome outcome) = 0;

  // The most characters the user may type into an edit field.
  virtual void LimitText(std::int16_t id, std::size_t length) = 0;
  // Selects the whole text of an edit field, leaving the focus where it is.
  virtual void SelectText(std::int16_t id) = 0;
  // Puts the text cursor of an edit field before its character `position`
  // (counted in characters, not bytes), with nothing selected.
  virtual void SetCursorPosition(std::int16_t id, std::size_t position) = 0;
  virtual void SetFocus(std::int16_t id) = 0;
  // The control that has the focus; none when none of the dialog's has it.
  [[nodiscard]] virtual std::optional<std::int16_t> FocusedControl() const = 0;
  // The entries of a list, shown in the order given, none selected.
  virtual void SetListItems(std::int16_t id, std::span<const ListEntry> items) = 0;
  // The position of the selected entry of a list, if any.
  [[nodiscard]] virtual std::optional<std::size_t> SelectedListItem(std::int16_t id) const = 0;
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
  // A notification of an edit field or a list; most dialogs need none.
  virtual void OnNotify(DialogControls&, std::int16_t, ControlNotification) {}
};

}  // namespace tremolas
