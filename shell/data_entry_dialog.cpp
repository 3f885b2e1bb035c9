#include "shell/data_entry_dialog.h"

#include <array>

#include "formula/fixed_point_text.h"
#include "shell/domain_entries.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"

namespace tremolas {
namespace {

using namespace data_entry_id;

constexpr std::array kViewpointFields{kViewpointX, kViewpointY, kViewpointZ};
// The control of each numeric field, in the order of DomainField.
constexpr std::array kDomainFieldControls{kCentreX, kCentreY, kSideX, kSideY, kViewpointX, kViewpointY, kViewpointZ};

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

DataEntryDialog::Inputs DataEntryDialog::Inputs::Of(const ProgramState& state) {
  return {state.formulaText,
          state.centreXText,
          state.centreYText,
          state.sideXText,
          state.sideYText,
          state.viewpointXText,
          state.viewpointYText,
          state.viewpointZText,
          {state.centreX, state.centreY, state.sideX, state.sideY, state.viewpoint},
          state.autoViewpoint,
          state.formulaChanged,
          state.dataAccepted,
          state.dataEntry};
}

void DataEntryDialog::Inputs::RestoreInto(ProgramState& state) const {
  state.formulaText = formulaText;
  state.centreXText = centreXText;
  state.centreYText = centreYText;
  state.sideXText = sideXText;
  state.sideYText = sideYText;
  state.viewpointXText = viewpointXText;
  state.viewpointYText = viewpointYText;
  state.viewpointZText = viewpointZText;
  state.centreX = values.centreX;
  state.centreY = values.centreY;
  state.sideX = values.sideX;
  state.sideY = values.sideY;
  state.viewpoint = values.viewpoint;
  state.autoViewpoint = autoViewpoint;
  state.formulaChanged = formulaChanged;
  state.dataAccepted = dataAccepted;
  state.dataEntry = dataEntry;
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
  // Typing replaces the text in force rather than running on from it.
  const std::int16_t field = refusal_ ? FieldOfRefusal(*refusal_) : kFormula;
  dialog.SetFocus(field);
  dialog.SelectText(field);
}

std::int16_t DataEntryDialog::FieldOfRefusal(ErrorCode refusal) const {
  if (refusal == error::kTooManyOverflows) return kFormula;
  if (refusal == error::kFigureBehindViewer && !state_.autoViewpoint) return kViewpointX;
  return kSideX;
}

void DataEntryDialog::OnCommand(DialogControls& dialog, std::int16_t id) {
  ShowViewpointChoice(dialog);
  switch (id) {
    case kAutomatic:
    case kManual: ChooseViewpoint(dialog, id == kAutomatic); break;
    case kDraw: Confirm(dialog); break;
    case kCancel: Cancel(dialog); break;
    default: break;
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

void DataEntryDialog::Cancel(DialogControls& dialog) {
  before_.RestoreInto(state_);
  if (formulaBefore_) state_.formula = std::move(*formulaBefore_);
  dialog.EndDialog(DialogOutcome::kCancelled);
}

void DataEntryDialog::ShowRefusal(DialogControls& dialog) {
  const DataEntryState& entry = state_.dataEntry;
  ShowError(messages_, entry.dialogError);
  if (!entry.formulaOk) {
    // The cursor where the reading of the formula found its fault.
    dialog.SetFocus(kFormula);
    dialog.SetCursorPosition(
        kFormula, CharacterCount(std::string_view(state_.formulaText).substr(0, state_.formula.lastFaultAt())));
    return;
  }
  std::int16_t field = kFormula;
  if (entry.refusedField) field = kDomainFieldControls[static_cast<std::size_t>(*entry.refusedField)];
  dialog.SetFocus(field);
  dialog.SelectText(field);
}

void DataEntryDialog::Confirm(DialogControls& dialog) {
  DataEntryState& entry = state_.dataEntry;
  // The formula in force is kept aside, for "Cancelar" to bring it back.
  if (!formulaBefore_) {
    formulaBefore_.emplace(std::move(state_.formula));
    state_.formula = Formula();
  }
  entry.entryAccepted = false;
  entry.dialogError = ReadFormula(state_, dialog.Text(kFormula));
  entry.formulaOk = entry.dialogError == error::kNone;
  if (entry.formulaOk) {
    entry.dialogError = ReadDomainEntries(
        state_, {dialog.Text(kCentreX), dialog.Text(kCentreY), dialog.Text(kSideX), dialog.Text(kSideY),
                 dialog.Text(kViewpointX), dialog.Text(kViewpointY), dialog.Text(kViewpointZ)});
  }
  if (entry.dialogError != error::kNone) ShowRefusal(dialog);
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
  dialog.EndDialog(DialogOutcome::kAccepted);
}

}  // namespace tremolas
