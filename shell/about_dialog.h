#pragma once

#include <string>

#include "platform/dialog_logic.h"
#include "resources/dialog_ids.h"

namespace tremolas {

// The version, as the about box shows it.
[[nodiscard]] std::string AboutVersionText();

// The about box "TREMOLAS": the program, its version and licence; either
// button closes it.
class AboutDialog final : public DialogLogic {
 public:
  void OnInit(DialogControls& dialog) override;
  void OnCommand(DialogControls& dialog, std::int16_t id) override {
    if (id == dialog_button::kOk) dialog.EndDialog(DialogOutcome::kAccepted);
    if (id == dialog_button::kCancel) dialog.EndDialog(DialogOutcome::kCancelled);
  }
};

}  // namespace tremolas
