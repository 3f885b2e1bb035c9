#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dialog_logic.h"
#include "platform/message_display.h"
#include "resources/dialog_ids.h"
#include "shell/program_state.h"

namespace tremolas {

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
