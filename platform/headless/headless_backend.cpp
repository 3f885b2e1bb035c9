#include "platform/headless/headless_backend.h"

#include "resources/dialog_resources.h"
#include "resources/menu_resource.h"

namespace tremolas {
namespace {

void AddMenuItems(std::span<const MenuEntry> entries, auto& menu) {
  for (const MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      AddMenuItems(entry.entries, menu);
    } else {
      menu[entry.id] = {entry.mark != ItemMark::kGreyed, entry.mark == ItemMark::kChecked};
    }
  }
}

const DialogResource& ResourceOf(DialogKind kind) {
  return kind == DialogKind::kAbout ? AboutDialogResource() : DataEntryDialogResource();
}

// The controls of a dialog template, held as texts and states.
class HeadlessDialog final : public DialogControls {
 public:
  explicit HeadlessDialog(DialogKind kind) { shown_.kind = kind;
    for (const ControlResource& control : ResourceOf(kind).controls) {
      if (control.id == kNoControlId) continue;
      shown_.texts[control.id] = std::string(control.text);
      shown_.enabled[control.id] = !control.disabled;
    }
  }

  std::string Text(std::int16_t id) const override {
    const auto text = shown_.texts.find(id);
    return text == shown_.texts.end() ? std::string() : text->second;
  }
  void SetText(std::int16_t id, std::string_view text) override {
    if (shown_.texts.contains(id)) shown_.texts[id] = std::string(text);
  }
  void CheckRadioButton(std::int16_t, std::int16_t, std::int16_t checked) override { shown_.checkedRadio = checked; }
  void Enable(std::int16_t id, bool enabled) override {
    if (shown_.enabled.contains(id)) shown_.enabled[id] = enabled;
  }
  void EndDialog(int result) override {
    ended_ = true;
    shown_.result = result;
  }

  // Typing reaches only an enabled field, as it does on a screen.
  void Type(std::int16_t id, const std::string& text) {
    if (shown_.enabled.contains(id) && shown_.enabled[id]) SetText(id, text);
  }
  bool ended() const { return ended_; }
  const HeadlessBackend::ShownDialog& shown() const { return shown_; }

 private:
  HeadlessBackend::ShownDialog shown_;
  bool ended_ = false;
};

constexpr std::int16_t kCancelButton = 2;

}  // namespace

void HeadlessBackend::ResizeClient(ClientSize size) {
  if (size.width > 0 && size.height > 0) size_ = size;
  queue_.Post(WindowMessage::Size(size));
}

bool HeadlessBackend::MenuItemEnabled(std::int16_t id) const {
  const auto item = menu_.find(id);
  return item != menu_.end() && item->second.enabled;
}

bool HeadlessBackend::MenuItemChecked(std::int16_t id) const {
  const auto item = menu_.find(id);
  return item != menu_.end() && item->second.checked;
}

void HeadlessBackend::ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) {
  messages_.push_back({std::string(title), std::string(text), icon});
  if (listener_) listener_(messages_.back());
}

bool HeadlessBackend::AskYesNo(std::string_view title, std::string_view text, MessageIcon icon) {
  ShowMessageBox(title, text, icon);
  if (yesNoAnswers_.empty()) return false;
  const bool yes = yesNoAnswers_.front();
  yesNoAnswers_.pop_front();
  return yes;
}

void HeadlessBackend::EnableMenuItem(std::int16_t id, bool enabled) {
  if (const auto item = menu_.find(id); item != menu_.end()) item->second.enabled = enabled;
}

void HeadlessBackend::CheckMenuItem(std::int16_t id, bool checked) {
  if (const auto item = menu_.find(id); item != menu_.end()) item->second.checked = checked;
}

std::optional<std::string> HeadlessBackend::CreateMainWindow() {
  if (refusal_) return refusal_;
  AddMenuItems(MainMenu(), menu_);
  queue_.Post(WindowMessage::Size(size_));
  queue_.Post(WindowMessage::Of(MessageKind::kMove));
  queue_.Post(WindowMessage::Of(MessageKind::kPaint));
  return std::nullopt;
}

int HeadlessBackend::RunDialog(DialogKind kind, DialogLogic& logic) {
  HeadlessDialog dialog(kind);
  logic.OnInit(dialog);
  DialogScript script;
  if (!dialogScripts_.empty()) {
    script = std::move(dialogScripts_.front());
    dialogScripts_.pop_front();
  }
  for (const DialogAction& action : script) {
    if (dialog.ended()) break;
    if (action.typed) {
      dialog.Type(action.id, *action.typed);
    } else {
      logic.OnCommand(dialog, action.id);
    }
  }
  if (!dialog.ended()) logic.OnCommand(dialog, kCancelButton);
  dialogs_.push_back(dialog.shown());
  return dialog.shown().result;
}

void HeadlessBackend::ShowNotice(NoticeKind kind) {
  notices_.push_back(kind);
  noticeOpen_ = true;
}

WindowMessage HeadlessBackend::GetMessage() {
  if (std::optional<WindowMessage> message = queue_.Take()) return *message;
  if (!closed_) {
    closed_ = true;
    return WindowMessage::Of(MessageKind::kDestroy);
  }
  return WindowMessage::Quit(0);
}

}  // namespace tremolas
