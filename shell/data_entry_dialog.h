#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dialog_logic.h"
#include "platform/message_display.h"
#include "shell/program_state.h"

namespace tremolas {

// The controls of the data-entry dialog "PETICION".
namespace data_entry_id {
constexpr std::int16_t kDraw = 1;  // "Dibujar", the dialog's OK
constexpr std::int16_t kCancel = 2;
constexpr std::int16_t kFormula = 102;
constexpr std::int16_t kCentreX = 16;
constexpr std::int16_t kCentreY = 17;
constexpr std::int16_t kSideX = 18;
constexpr std::int16_t kSideY = 19;
constexpr std::int16_t kViewpointX = 20;
constexpr std::int16_t kViewpointY = 21;
constexpr std::int16_t kViewpointZ = 22;
constexpr std::int16_t kAutomatic = 112;  // "Automático"
constexpr std::int16_t kManual = 113;     // "Lo fijo yo"
}  // namespace data_entry_id

// The characters of a numeric field kept for the next opening of the dialog.
constexpr std::size_t kKeptFieldLength = 9;

// The logic of the data-entry dialog: shows the inputs in force, keeps the
// viewpoint fields in step with the viewpoint choice, and on "Dibujar" reads
// the formula and then the numbers, showing what is wrong. It closes when
// both are accepted, or on "Cancelar"; formulaChanged and dataAccepted tell
// what changed.
class DataEntryDialog final : public DialogLogic {
 public:
  DataEntryDialog(ProgramState& state, MessageDisplay& messages) : state_(state), messages_(messages) {}

  void OnInit(DialogControls& dialog) override;
  void OnCommand(DialogControls& dialog, std::int16_t id) override;

 private:
  void ShowViewpointChoice(DialogControls& dialog) const;
  void ChooseViewpoint(DialogControls& dialog, bool automatic);
  void Confirm(DialogControls& dialog);

  ProgramState& state_;
  MessageDisplay& messages_;
};

}  // namespace tremolas
