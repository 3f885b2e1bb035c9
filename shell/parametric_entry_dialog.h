#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "formula/error_code.h"
#include "platform/dialog_logic.h"
#include "platform/message_display.h"
#include "shell/program_state.h"
#include "surface/parametric_definition.h"

namespace tremolas {

// The logic of the parametric surface's dialog "Superficie paramétrica":
// shows the surface in force (or the last one typed), keeps the viewpoint
// fields in step with the viewpoint choice, and on "Dibujar" reads the three
// formulas, the intervals' ends and a typed viewpoint, showing what is wrong
// with the focus on the field refused. Accepted, the parametric surface is
// the one in force and dataAccepted is set; "Cancelar" puts back the inputs
// as they were when it opened.
class ParametricEntryDialog final : public DialogLogic {
 public:
  // After the computation refused the inputs in force with `refusal`, the
  // dialog opens with the focus on the field its message is about.
  ParametricEntryDialog(ProgramState& state, MessageDisplay& messages, std::optional<ErrorCode> refusal = {})
      : state_(state), messages_(messages), refusal_(refusal), before_(Inputs::Of(state)) {}

  void OnInit(DialogControls& dialog) override;
  void OnCommand(DialogControls& dialog, std::int16_t id) override;

 private:
  void Confirm(DialogControls& dialog);
  // The field the computation's refusal is about: the first viewpoint
  // coordinate for a typed viewpoint the figure passes behind, else the
  // first formula.
  [[nodiscard]] std::int16_t FieldOfRefusal(ErrorCode refusal) const;

  // The inputs the dialog may change, as it found them.
  struct Inputs {
    SurfaceKind surfaceKind = SurfaceKind::kGraph;
    ParametricDefinition parametricTexts;
    std::shared_ptr<ParametricSurface> parametricSurface;
    std::string viewpointXText;
    std::string viewpointYText;
    std::string viewpointZText;
    Point3 viewpoint;
    bool autoViewpoint = true;
    bool dataAccepted = false;

    static Inputs Of(const ProgramState& state);
    void RestoreInto(ProgramState& state) const;
  };

  ProgramState& state_;
  MessageDisplay& messages_;
  std::optional<ErrorCode> refusal_;
  Inputs before_;
};

}  // namespace tremolas
