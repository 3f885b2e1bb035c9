#include "shell/memory_guarded_dialog.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/headless/headless_backend.h"
#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

// A dialog whose first setting-up and first press run out of memory; the
// next press accepts it.
class RunningOutOnce final : public DialogLogic {
 public:
  void OnInit(DialogControls& /*dialog*/) override { throw std::bad_alloc(); }
  void OnCommand(DialogControls& dialog, std::int16_t /*id*/) override {
    if (++presses == 1) throw std::bad_alloc();
    dialog.EndDialog(DialogOutcome::kAccepted);
  }
  int presses = 0;
};

TEST(MemoryGuardedDialog, AHandlerThatRunsOutShowsMessage140AndTheDialogGoesOn) {
  HeadlessBackend backend({320, 240});
  backend.AnswerDialog({HeadlessBackend::DialogAction::Press(1), HeadlessBackend::DialogAction::Press(1)});
  RunningOutOnce logic;
  EXPECT_EQ(RunMemoryGuardedDialog(backend, DialogKind::kAbout, logic), DialogOutcome::kAccepted);
  EXPECT_EQ(logic.presses, 2);
  ASSERT_EQ(backend.messages().size(), 2u);
  for (const HeadlessBackend::ShownMessage& message : backend.messages()) {
    EXPECT_EQ(message.text, MessageText(error::kOutOfMemory));
  }
}

}  // namespace
}  // namespace tremolas
