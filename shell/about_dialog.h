#pragma once

#include "platform/dialog_logic.h"

namespace tremolas {

// The about box "TREMOLAS": either button closes it.
class AboutDialog final : public DialogLogic {
 public:
  void OnInit(DialogControls&) override {}
  void OnCommand(DialogControls& dialog, std::int16_t id) override {
    if (id == 1 || id == 2) dialog.EndDialog(1);
  }
};

}  // namespace tremolas
