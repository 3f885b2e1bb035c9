#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formula/error_code.h"
#include "platform/dialog_logic.h"
#include "platform/message_display.h"
#include "resources/dialog_ids.h"
#include "shell/program_state.h"

namespace tremolas {

// The characters of a numeric field kept for the next opening of the dialog.
constexpr std::size_t kKeptFieldLength = 9;

// The logic of the data-entry dialog: shows the inputs in force, keeps the
// viewpoint fields in step with the viewpoint choice, and on "Dibujar" reads
// the formula and then the numbers, showing what is wrong with the focus and
// selection on the field refused. It closes when both are accepted, or on
// "Cancelar", which puts back the inputs as they were when it opened;
// formulaChanged and dataAccepted tell what changed.
class DataEntryDialog final : public DialogLogic {
 public:
  // The inputs are taken aside here, before the dialog shows anything. After
  // the computation refused the inputs in force with `refusal`, the dialog
  // opens with the focus on the field its message is about.
  DataEntryDialog(ProgramState& state, MessageDisplay& messages, std::optional<ErrorCode> refusal = {})
      : state_(state), messages_(messages), refusal_(refusal), before_(Inputs::Of(state)) {}

  void OnInit(DialogControls& dialog) override;
  void OnCommand(DialogControls& dialog, std::int16_t id) override;

 private:
  void Confirm(DialogControls& dialog);
  void ShowRefusal(DialogControls& dialog);
  // The field the computation's refusal is about: the formula for too many
  // overflows, the first viewpoint coordinate for a typed viewpoint the
  // figure passes behind, else the first side.
  [[nodiscard]] std::int16_t FieldOfRefusal(ErrorCode refusal) const;
  void Cancel(DialogControls& dialog);

  // The inputs of the program as the dialog found them, but the formula.
  struct Inputs {
    SurfaceKind surfaceKind = SurfaceKind::kGraph;
    std::string formulaText;
    std::string centreXText;
    std::string centreYText;
    std::string sideXText;
    std::string sideYText;
    std::string viewpointXText;
    std::string viewpointYText;
    std::string viewpointZText;
    DomainValues values;
    bool autoViewpoint = true;
    bool formulaChanged = false;
    bool dataAccepted = false;
    DataEntryState dataEntry;

    static Inputs Of(const ProgramState& state);
    void RestoreInto(ProgramState& state) const;
  };

  ProgramState& state_;
  MessageDisplay& messages_;
  std::optional<ErrorCode> refusal_;
  Inputs before_;
  std::optional<Formula> formulaBefore_;  // taken out by the first "Dibujar"
};

}  // namespace tremolas
