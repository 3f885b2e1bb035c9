#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog_logic.h"
#include "shell/program_state.h"

namespace tremolas {

// The viewpoint's part of the two surface dialogs, which share its controls:
// the choice between "Automático" and "Lo fijo yo" and the three coordinate
// fields, enabled only for a typed viewpoint.

// The text of a numeric field as the next opening of a dialog shows it:
// its first kKeptFieldLength characters.
[[nodiscard]] std::string KeptFieldText(const DialogControls& dialog, std::int16_t id);

// Shows the state's choice.
void ShowViewpointChoice(DialogControls& dialog, const ProgramState& state);
// Shows the typed viewpoint's texts in force in its fields.
void ShowViewpointTexts(DialogControls& dialog, const ProgramState& state);
// Takes the user's choice: automatic empties the fields; typed fills them,
// and the state's texts, with the viewpoint in force.
void ChooseViewpoint(DialogControls& dialog, ProgramState& state, bool automatic);
// Keeps the texts of the fields of an accepted typed viewpoint.
void KeepViewpointTexts(const DialogControls& dialog, ProgramState& state);

}  // namespace tremolas
