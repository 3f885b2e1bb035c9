#include "shell/data_entry_dialog.h"

#include <array>

#include "shell/domain_entries.h"
#include "formula/fixed_point_text.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"

namespace tremolas {
namespace {

using namespace data_entry_id;

constexpr std::array kViewpointFields{kViewpointX, kViewpointY, kViewpointZ};

// The characters of a viewpoint text written by the dialog.
constexpr std::size_t kViewpointTextLength = 10;

std::string Kept(const DialogControls& dialog, std::int16_t id) {
  return std::string(CharacterPrefix(dialog.Text(id), kKeptFieldLength));
}

std::string ViewpointText(Real coordinate) {
  return std::string(CharacterPrefix(FixedPointText(coordinate, 4, 1), kViewpointTextLength));
}

}  // namespace

void DataEntryDialog::ShowViewpointChoice(DialogControls& dialog) const {
  dialog.CheckRadioButton(kAutomatic, kManual, state_.autoViewpoint ? kAutomatic : kManual);
  for (const std::int16_t id : kViewpointFields) dialog.Enable(id, !state_.autoViewpoint);
}

void DataEntryDialog::OnInit(DialogControls& dialog) {
  ShowViewpointChoice(dialog);
  dialog.SetText(kFormula, state_.formulaText);
  dialog.SetText(kCentreX, state_.centreXText);
  dialog.SetText(kCentreY, state_.centreYText);
  dialog.SetText(kSideX, state_.sideXText);
  dialog.SetText(kSideY, state_.sideYText);
  if (!state_.autoViewpoint) {
    dialog.SetText(kViewpointX, state_.viewpointXText);
    dialog.SetText(kViewpointY, state_.viewpointYText);
    dialog.SetText(kViewpointZ, state_.viewpointZText);
  }
}

void DataEntryDialog::OnCommand(DialogControls& dialog, std::int16_t id) {
  ShowViewpointChoice(dialog);
  switch (id) {
    case kAutomatic:
    case kManual:
      ChooseViewpoint(dialog, id == kAutomatic);
      break;
    case kDraw:
      Confirm(dialog);
      break;
    case kCancel:
      dialog.EndDialog(1);
      break;
    default:
      break;
  }
}

void DataEntryDialog::ChooseViewpoint(DialogControls& dialog, bool automatic) {
  state_.autoViewpoint = automatic;
  ShowViewpointChoice(dialog);
  if (automatic) {
    for (const std::int16_t field : kViewpointFields) dialog.SetText(field, "");
    return;
  }
  state_.viewpointXText = ViewpointText(state_.viewpoint.x);
  state_.viewpointYText = ViewpointText(state_.viewpoint.y);
  state_.viewpointZText = ViewpointText(state_.viewpoint.z);
  dialog.SetText(kViewpointX, state_.viewpointXText);
  dialog.SetText(kViewpointY, state_.viewpointYText);
  dialog.SetText(kViewpointZ, state_.viewpointZText);
}

void DataEntryDialog::Confirm(DialogControls& dialog) {
  DataEntryState& entry = state_.dataEntry;
  entry.dialogError = ReadFormula(state_, dialog.Text(kFormula));
  entry.formulaOk = entry.dialogError == error::kNone;
  if (entry.formulaOk) {
    entry.dialogError = ReadDomainEntries(
        state_, {dialog.Text(kCentreX), dialog.Text(kCentreY), dialog.Text(kSideX), dialog.Text(kSideY),
                 dialog.Text(kViewpointX), dialog.Text(kViewpointY), dialog.Text(kViewpointZ)});
  }
  if (entry.dialogError != error::kNone) ShowError(messages_, entry.dialogError);
  if (!entry.entryAccepted) return;
  state_.centreXText = Kept(dialog, kCentreX);
  state_.centreYText = Kept(dialog, kCentreY);
  state_.sideXText = Kept(dialog, kSideX);
  state_.sideYText = Kept(dialog, kSideY);
  if (!state_.autoViewpoint) {
    state_.viewpointXText = Kept(dialog, kViewpointX);
    state_.viewpointYText = Kept(dialog, kViewpointY);
    state_.viewpointZText = Kept(dialog, kViewpointZ);
  }
  dialog.EndDialog(1);
}

}  // namespace tremolas
