/*
 * Wraps a dialog's logic so that a handler running out of memory shows the program's message and
 * returns normally, instead of letting the exception pass into the window system.
 */
#include "shell/memory_guarded_dialog.h"

#include <new>

#include "shell/show_error.h"

namespace tremolas {
namespace {

class MemoryGuardedLogic final : public DialogLogic {
 public:
  MemoryGuardedLogic(DialogLogic& logic, MessageDisplay& messages) : logic_(logic), messages_(messages) {}

  void OnInit(DialogControls& dialog) override {
    Guarded([&] { logic_.OnInit(dialog); });
  }
  void OnCommand(DialogControls& dialog, std::int16_t id) override {
    Guarded([&] { logic_.OnCommand(dialog, id); });
  }
  void OnNotify(DialogControls& dialog, std::int16_t id, ControlNotification notification) override {
    Guarded([&] { logic_.OnNotify(dialog, id, notification); });
  }

 private:
  // Only std::bad_alloc is caught; other exceptions pass through, and what the handler did before
  // failing is not undone.
  void Guarded(const auto& handler) {
    try {
      handler();
    } catch (const std::bad_alloc&) {
      ShowError(messages_, error::kOutOfMemory);
    }
  }

  DialogLogic& logic_;
  MessageDisplay& messages_;
};

}  // namespace

DialogOutcome RunMemoryGuardedDialog(WindowSystem& window, DialogKind kind, DialogLogic& logic) {
  // The wrapper only borrows the logic and lives until RunDialog returns.
  MemoryGuardedLogic guarded(logic, window);
  return window.RunDialog(kind, guarded);
}

}  // namespace tremolas
