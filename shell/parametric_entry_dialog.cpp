/*
 * Runs the dialog in which a parametric surface is typed: three formulas, the intervals of u and
 * v, and the viewpoint. OnInit fills the fields from the program's state, OnCommand passes the
 * buttons on, and Confirm reads everything and either accepts it or leaves the dialog open at the
 * faulty field. The state is written to while the dialog is still open, so a copy of the inputs in
 * before_ is what lets a cancel undo it.
 */
#include "shell/parametric_entry_dialog.h"

#include <array>
#include <cstddef>
#include <utility>

#include "resources/dialog_ids.h"
#include "shell/field_number.h"
#include "shell/read_formula.h"
#include "shell/show_error.h"
#include "shell/text_prefix.h"
#include "shell/viewpoint_fields.h"

namespace tremolas {
namespace {

using namespace parametric_entry_id;

// The control of each field of the definition, in the order of ParametricField.
constexpr std::array kDefinitionControls{kXFormula, kYFormula, kZFormula, kUFrom, kUTo, kVFrom, kVTo};
// In the order x, y, z, which Confirm relies on when it pairs them with the coordinates.
constexpr std::array kViewpointFields{kViewpointX, kViewpointY, kViewpointZ};

// The texts of a definition, in the order of ParametricField.
std::array<std::string*, 7> TextsOf(ParametricDefinition& definition) {
  // The pointers lead into the definition passed, so they are valid only while it lives. Their
  // order must match kDefinitionControls, since the callers use one index for both.
  return {&definition.formulas[0], &definition.formulas[1], &definition.formulas[2], &definition.uFrom,
          &definition.uTo,         &definition.vFrom,       &definition.vTo};
}

}  // namespace

// The values are given by position, so their order matters. A state member that this dialog comes
// to change must be added here and in RestoreInto, or a cancel would leave it changed.
ParametricEntryDialog::Inputs ParametricEntryDialog::Inputs::Of(const ProgramState& state) {
  return {state.surfaceKind,    state.parametricTexts, state.parametricSurface,
          state.viewpointXText, state.viewpointYText,  state.viewpointZText,
          state.viewpoint,      state.autoViewpoint,   state.dataAccepted};
}

void ParametricEntryDialog::Inputs::RestoreInto(ProgramState& state) const {
  state.surfaceKind = surfaceKind;
  state.parametricTexts = parametricTexts;
  state.parametricSurface = parametricSurface;
  state.viewpointXText = viewpointXText;
  state.viewpointYText = viewpointYText;
  state.viewpointZText = viewpointZText;
  state.viewpoint = viewpoint;
  state.autoViewpoint = autoViewpoint;
  state.dataAccepted = dataAccepted;
}

// The fields are filled from a copy because TextsOf needs a definition it may modify. Coordinates
// are shown only when the viewpoint is set by hand.
void ParametricEntryDialog::OnInit(DialogControls& dialog) {
  ShowViewpointChoice(dialog, state_);
  ParametricDefinition shown = state_.parametricTexts;
  const std::array<std::string*, 7> texts = TextsOf(shown);
  for (std::size_t i = 0; i < texts.size(); ++i) dialog.SetText(kDefinitionControls[i], *texts[i]);
  if (!state_.autoViewpoint) ShowViewpointTexts(dialog, state_);
  // Typing replaces the text in force rather than running on from it.
  const std::int16_t field = refusal_ ? FieldOfRefusal(*refusal_) : kXFormula;
  dialog.SetFocus(field);
  dialog.SelectText(field);
}

// Sends the user to what can cure the refusal: the viewpoint if it was set by hand and the figure
// lies behind it, the first formula for too many overflows, and otherwise the start of the u
// interval, where the domain can be reduced. With an automatic viewpoint, a figure behind the
// viewer also leads to the domain.
std::int16_t ParametricEntryDialog::FieldOfRefusal(ErrorCode refusal) const {
  if (refusal == error::kFigureBehindViewer && !state_.autoViewpoint) return kViewpointX;
  if (refusal == error::kTooManyOverflows) return kXFormula;
  return kUFrom;
}

void ParametricEntryDialog::OnCommand(DialogControls& dialog, std::int16_t id) {
  ShowViewpointChoice(dialog, state_);
  switch (id) {
    case kAutomatic:
    case kManual: ChooseViewpoint(dialog, state_, id == kAutomatic); break;
    case kDraw: Confirm(dialog); break;
    case kCancel:
      // A refused confirmation may already have stored the typed texts in the state, so ending the
      // dialog alone would not cancel them.
      before_.RestoreInto(state_);
      dialog.EndDialog(DialogOutcome::kCancelled);
      break;
    default: break;
  }
}

// Checks the definition first and the viewpoint second, stopping at the first fault with one
// message. The surface, its kind and dataAccepted are set only when everything has passed, so a
// refusal leaves the surface in force as it was.
void ParametricEntryDialog::Confirm(DialogControls& dialog) {
  // The texts are kept as typed, cut to the fields' length, even when they
  // are refused: the dialog opens again with them.
  ParametricDefinition& typed = state_.parametricTexts;
  const std::array<std::string*, 7> texts = TextsOf(typed);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    *texts[i] = std::string(CharacterPrefix(dialog.Text(kDefinitionControls[i]), kFormulaFieldLength));
  }
  ParametricReading reading = ReadParametricDefinition(typed);
  if (reading.fault) {
    const ParametricFault& fault = *reading.fault;
    // The field's number indexes both the texts and the controls: 3 is uFrom in one and kUFrom in
    // the other.
    const auto at = static_cast<std::size_t>(fault.field);
    ShowError(messages_, fault.code);
    dialog.SetFocus(kDefinitionControls[at]);
    // An empty interval is a fault of the whole value, not of one character, so the text is
    // selected for retyping. For other faults the offset into the string is turned into a count of
    // characters, because an accented letter takes more than one byte in UTF-8.
    if (fault.code == error::kEmptyInterval) {
      dialog.SelectText(kDefinitionControls[at]);
    } else {
      // The cursor where the reading found its fault.
      dialog.SetCursorPosition(kDefinitionControls[at],
                               CharacterCount(std::string_view(*texts[at]).substr(0, fault.faultAt)));
    }
    return;
  }
  // The coordinates are read into a copy. If x and y are good but z is not, the return below
  // leaves the viewpoint in the state whole, not half replaced.
  Point3 viewpoint = state_.viewpoint;
  if (!state_.autoViewpoint) {
    Real* coordinates[3] = {&viewpoint.x, &viewpoint.y, &viewpoint.z};
    for (std::size_t i = 0; i < kViewpointFields.size(); ++i) {
      const std::optional<Real> value = ParseFieldNumber(dialog.Text(kViewpointFields[i]));
      if (!value) {
        ShowError(messages_, error::kBadFieldNumber);
        dialog.SetFocus(kViewpointFields[i]);
        dialog.SelectText(kViewpointFields[i]);
        return;
      }
      *coordinates[i] = *value;
    }
    // Reached only when all three numbers could be read; the number and its text are then stored
    // together.
    state_.viewpoint = viewpoint;
    KeepViewpointTexts(dialog, state_);
  }
  state_.surfaceKind = SurfaceKind::kParametric;
  // The surface is moved out of the reading, which must not be used for it afterwards.
  state_.parametricSurface = std::move(reading.surface);
  state_.dataAccepted = true;
  dialog.EndDialog(DialogOutcome::kAccepted);
}

}  // namespace tremolas
