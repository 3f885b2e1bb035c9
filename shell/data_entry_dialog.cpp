/*
 * Runs the dialog in which the user types the formula, the domain and the viewpoint. The
 * constructor copies the inputs in force, OnInit fills the fields from them, and OnCommand passes
 * the buttons on. Confirm writes what it reads straight into the program's state, even when a
 * later check refuses it, so Cancel depends on that copy and on the formula set aside by the first
 * Confirm.
 */
#include "shell/data_entry_dialog.h"

#include <array>

#include "shell/domain_entries.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"
#include "shell/viewpoint_fields.h"

namespace tremolas {
namespace {

using namespace data_entry_id;

// The control of each numeric field, in the order of DomainField.
constexpr std::array kDomainFieldControls{kCentreX, kCentreY, kSideX, kSideY, kViewpointX, kViewpointY, kViewpointZ};

}  // namespace

// The values are matched to the members by position, so their order here must follow the
// declaration of Inputs. The formula is left out because Confirm moves it aside instead.
DataEntryDialog::Inputs DataEntryDialog::Inputs::Of(const ProgramState& state) {
  return {state.surfaceKind,    state.formulaText,
          state.centreXText,    state.centreYText,
          state.sideXText,      state.sideYText,
          state.viewpointXText, state.viewpointYText,
          state.viewpointZText, {state.centreX, state.centreY, state.sideX, state.sideY, state.viewpoint},
          state.autoViewpoint,  state.formulaChanged,
          state.dataAccepted,   state.dataEntry};
}

// Has to write back every member that Of takes: one forgotten here would keep its edited value
// after a cancel.
void DataEntryDialog::Inputs::RestoreInto(ProgramState& state) const {
  state.surfaceKind = surfaceKind;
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
  ShowViewpointChoice(dialog, state_);
  dialog.SetText(kFormula, state_.formulaText);
  dialog.SetText(kCentreX, state_.centreXText);
  dialog.SetText(kCentreY, state_.centreYText);
  dialog.SetText(kSideX, state_.sideXText);
  dialog.SetText(kSideY, state_.sideYText);
  if (!state_.autoViewpoint) ShowViewpointTexts(dialog, state_);
  // Typing replaces the text in force rather than running on from it.
  const std::int16_t field = refusal_ ? FieldOfRefusal(*refusal_) : kFormula;
  dialog.SetFocus(field);
  dialog.SelectText(field);
}

// With an automatic viewpoint there is no typed coordinate to correct, so a figure behind the
// viewer then leads to the first side.
std::int16_t DataEntryDialog::FieldOfRefusal(ErrorCode refusal) const {
  if (refusal == error::kTooManyOverflows) return kFormula;
  if (refusal == error::kFigureBehindViewer && !state_.autoViewpoint) return kViewpointX;
  return kSideX;
}

void DataEntryDialog::OnCommand(DialogControls& dialog, std::int16_t id) {
  ShowViewpointChoice(dialog, state_);
  switch (id) {
    case kAutomatic:
    case kManual: ChooseViewpoint(dialog, state_, id == kAutomatic); break;
    case kDraw: Confirm(dialog); break;
    case kCancel: Cancel(dialog); break;
    default: break;
  }
}

void DataEntryDialog::Cancel(DialogControls& dialog) {
  before_.RestoreInto(state_);
  // Empty when nothing was confirmed; the formula in the state is then still the one the dialog
  // found.
  if (formulaBefore_) state_.formula = std::move(*formulaBefore_);
  dialog.EndDialog(DialogOutcome::kCancelled);
}

void DataEntryDialog::ShowRefusal(DialogControls& dialog) {
  const DataEntryState& entry = state_.dataEntry;
  ShowError(messages_, entry.dialogError);
  if (!entry.formulaOk) {
    // The cursor where the reading of the formula found its fault.
    dialog.SetFocus(kFormula);
    // The fault is a byte offset into formulaText, while the cursor counts characters: in UTF-8, a
    // fault at byte 3 after "é+" is character 2. The offset must not exceed the length of the
    // text, or substr throws.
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
    // Only the first confirmation does this. On a second try the state holds the formula of the
    // refused attempt, which must not replace the one set aside.
    formulaBefore_.emplace(std::move(state_.formula));
    state_.formula = Formula();
  }
  // ReadDomainEntries clears this as well, but it is skipped when the formula is refused, and a
  // value left true would then close the dialog below.
  entry.entryAccepted = false;
  entry.dialogError = ReadFormula(state_, dialog.Text(kFormula));
  entry.formulaOk = entry.dialogError == error::kNone;
  if (entry.formulaOk) {
    entry.dialogError = ReadDomainEntries(
        state_, {dialog.Text(kCentreX), dialog.Text(kCentreY), dialog.Text(kSideX), dialog.Text(kSideY),
                 dialog.Text(kViewpointX), dialog.Text(kViewpointY), dialog.Text(kViewpointZ)});
  }
  if (entry.dialogError != error::kNone) ShowRefusal(dialog);
  // Any refusal ends here with the dialog still open, including the warning about a close
  // viewpoint, which a second confirmation of the same values passes.
  if (!entry.entryAccepted) return;
  // The field texts are kept only on acceptance, unlike the formula and the numbers, which the
  // reading has already stored.
  state_.centreXText = KeptFieldText(dialog, kCentreX);
  state_.centreYText = KeptFieldText(dialog, kCentreY);
  state_.sideXText = KeptFieldText(dialog, kSideX);
  state_.sideYText = KeptFieldText(dialog, kSideY);
  if (!state_.autoViewpoint) KeepViewpointTexts(dialog, state_);
  // An accepted entry also switches from a parametric surface back to the graph.
  state_.surfaceKind = SurfaceKind::kGraph;
  dialog.EndDialog(DialogOutcome::kAccepted);
}

}  // namespace tremolas
