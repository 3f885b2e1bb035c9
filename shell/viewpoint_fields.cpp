/*
 * Moves the viewpoint choice and its three coordinate texts between the program state and the
 * dialog's controls. The state is the source for what is shown, and typed text comes back into it
 * only as text: no coordinate is parsed here.
 */
#include "shell/viewpoint_fields.h"

#include <array>

#include "formula/fixed_point_text.h"
#include "resources/dialog_ids.h"
#include "shell/data_entry_dialog.h"
#include "shell/text_prefix.h"

namespace tremolas {
namespace {

using namespace data_entry_id;

constexpr std::array kViewpointFields{kViewpointX, kViewpointY, kViewpointZ};

// The characters of a viewpoint text written by the dialog.
constexpr std::size_t kViewpointTextLength = 10;

// Cuts characters off the end without rounding, so a long enough number loses its last digits.
std::string ViewpointText(Real coordinate) {
  return std::string(CharacterPrefix(FixedPointText(coordinate, 4, 1), kViewpointTextLength));
}

}  // namespace

std::string KeptFieldText(const DialogControls& dialog, std::int16_t id) {
  return std::string(CharacterPrefix(dialog.Text(id), kKeptFieldLength));
}

void ShowViewpointChoice(DialogControls& dialog, const ProgramState& state) {
  dialog.CheckRadioButton(kAutomatic, kManual, state.autoViewpoint ? kAutomatic : kManual);
  for (const std::int16_t id : kViewpointFields) dialog.Enable(id, !state.autoViewpoint);
}

void ShowViewpointTexts(DialogControls& dialog, const ProgramState& state) {
  dialog.SetText(kViewpointX, state.viewpointXText);
  dialog.SetText(kViewpointY, state.viewpointYText);
  dialog.SetText(kViewpointZ, state.viewpointZText);
}

void ChooseViewpoint(DialogControls& dialog, ProgramState& state, bool automatic) {
  // Set first, because ShowViewpointChoice reads the choice from the state.
  state.autoViewpoint = automatic;
  ShowViewpointChoice(dialog, state);
  if (automatic) {
    // Only the fields are emptied; the state's texts stay until a manual choice overwrites them.
    for (const std::int16_t field : kViewpointFields) dialog.SetText(field, "");
    return;
  }
  state.viewpointXText = ViewpointText(state.viewpoint.x);
  state.viewpointYText = ViewpointText(state.viewpoint.y);
  state.viewpointZText = ViewpointText(state.viewpoint.z);
  ShowViewpointTexts(dialog, state);
}

// Doesn't check autoViewpoint: after an automatic choice it would replace the state's texts with
// the emptied fields.
void KeepViewpointTexts(const DialogControls& dialog, ProgramState& state) {
  state.viewpointXText = KeptFieldText(dialog, kViewpointX);
  state.viewpointYText = KeptFieldText(dialog, kViewpointY);
  state.viewpointZText = KeptFieldText(dialog, kViewpointZ);
}

}  // namespace tremolas
