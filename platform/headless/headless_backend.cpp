/*
 * Stands in for a window system in memory: it answers the program from tables, queues and scripts,
 * and records what the program asked for. CreateMainWindow fills the menu table and queues the
 * opening messages, which GetMessage and PeekMessage then hand out, moving the remembered cursor
 * as they go. RunDialog builds a HeadlessDialog from the template, plays the next script against
 * the caller's logic and keeps the final state. Scripts and answers are taken from the front, so
 * each must be queued before the call that uses it.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "resources/dialog_ids.h"
#include "resources/dialog_resources.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"

namespace tremolas {
namespace {

// Flattens the menu tree by recursion: a pop-up gets no state of its own, only the items below it
// do. A greyed item becomes {false, false}, a checked one {true, true}. The map's type is deduced
// because its value type is private to HeadlessBackend.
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
  switch (kind) {
    case DialogKind::kAbout: return AboutDialogResource();
    case DialogKind::kFileSave: return FileSaveDialogResource();
    case DialogKind::kParametricEntry: return ParametricEntryDialogResource();
    case DialogKind::kDataEntry: break;
  }
  return DataEntryDialogResource();
}

// The controls of a dialog template, held as texts and states.
class HeadlessDialog final : public DialogControls {
 public:
  explicit HeadlessDialog(DialogKind kind) {
    shown_.kind = kind;
    for (const ControlResource& control : ResourceOf(kind).controls) {
      // Controls without an id cannot be addressed, and they would all share one key in the maps.
      if (control.id == kNoControlId) continue;
      shown_.texts[control.id] = std::string(control.text);
      shown_.enabled[control.id] = !control.disabled;
      // The empty list marks the id as a list box; SetListItems ignores ids without one.
      if (control.kind == ControlKind::kListBox) shown_.lists[control.id] = {};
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
  void EndDialog(DialogOutcome outcome) override {
    ended_ = true;
    shown_.outcome = outcome;
  }
  // The logic takes no more than its limit of what is typed.
  void LimitText(std::int16_t, std::size_t) override {}
  void SelectText(std::int16_t id) override {
    shown_.selectedText = id;
    shown_.cursor.reset();
  }
  // Within one field, a cursor and a selection exclude each other. Placing the cursor in another
  // field leaves the recorded selection alone, whereas SelectText drops the cursor wherever it
  // was.
  void SetCursorPosition(std::int16_t id, std::size_t position) override {
    shown_.cursor = std::pair{id, position};
    if (shown_.selectedText == id) shown_.selectedText.reset();
  }
  void SetFocus(std::int16_t id) override { shown_.focus = id; }
  std::optional<std::int16_t> FocusedControl() const override { return shown_.focus; }
  void SetListItems(std::int16_t id, std::span<const ListEntry> items) override {
    if (!shown_.lists.contains(id)) return;
    shown_.lists[id].clear();
    shown_.spokenLists[id].clear();
    for (const ListEntry& item : items) {
      shown_.lists[id].push_back(item.shown);
      shown_.spokenLists[id].push_back(item.spoken.empty() ? item.shown : item.spoken);
    }
    // The selection is an index into the old items and could point past the end of the new ones.
    selected_.erase(id);
  }
  std::optional<std::size_t> SelectedListItem(std::int16_t id) const override {
    const auto selected = selected_.find(id);
    if (selected == selected_.end()) return std::nullopt;
    return selected->second;
  }

  // Actions reach only enabled controls, as they do on a screen.
  void Run(const HeadlessBackend::DialogAction& action, DialogLogic& logic) {
    using Kind = HeadlessBackend::DialogAction::Kind;
    // An id the template does not name counts as enabled, so a script can press a button that has
    // no control of its own.
    if (!Enabled(action.id)) return;
    if (action.kind == Kind::kPress) {
      logic.OnCommand(*this, action.id);
      return;
    }
    shown_.focus = action.id;
    if (action.kind == Kind::kType) {
      // The text is stored before the notification, so logic that calls Text() from OnNotify reads
      // what was just typed.
      SetText(action.id, action.text);
      logic.OnNotify(*this, action.id, ControlNotification::kTextEdited);
      return;
    }
    const auto list = shown_.lists.find(action.id);
    if (list == shown_.lists.end()) return;
    // The first entry with exactly this text is taken: "b" in {"a", "b", "b"} selects index 1. A
    // text that matches nothing selects nothing and sends no notification, though the focus has
    // already moved.
    const auto entry = std::find(list->second.begin(), list->second.end(), action.text);
    if (entry == list->second.end()) return;
    selected_[action.id] = static_cast<std::size_t>(entry - list->second.begin());
    logic.OnNotify(*this, action.id, ControlNotification::kSelected);
    // A double click selects first, as a single one does. If the logic closes the dialog on that
    // selection, the second notification is not sent.
    if (action.kind == Kind::kDoubleClick && !ended_) {
      logic.OnNotify(*this, action.id, ControlNotification::kDoubleClicked);
    }
  }
  bool ended() const { return ended_; }
  const HeadlessBackend::ShownDialog& shown() const { return shown_; }

 private:
  bool Enabled(std::int16_t id) const {
    const auto enabled = shown_.enabled.find(id);
    return enabled == shown_.enabled.end() || enabled->second;
  }

  HeadlessBackend::ShownDialog shown_;
  std::map<std::int16_t, std::size_t> selected_;
  bool ended_ = false;
};

}  // namespace

void HeadlessBackend::ResizeClient(ClientSize size) {
  // An empty size is sent but not stored: after 640x480 and then 0x0, MainClientSize still gives
  // 640x480 while the message carries 0x0.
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
  // The question is recorded and passed to the listener before an answer is looked for, so a
  // listener can still supply the answer with AnswerYesNo.
  ShowMessageBox(title, text, icon);
  if (yesNoAnswers_.empty()) return false;
  const bool yes = yesNoAnswers_.front();
  yesNoAnswers_.pop_front();
  return yes;
}

void HeadlessBackend::EnableMenuItem(std::int16_t id, bool enabled) {
  // Looked up with find, because operator[] would add an item for an unknown id and HasMenuItem
  // would then report it.
  if (const auto item = menu_.find(id); item != menu_.end()) item->second.enabled = enabled;
}

void HeadlessBackend::CheckMenuItem(std::int16_t id, bool checked) {
  if (const auto item = menu_.find(id); item != menu_.end()) item->second.checked = checked;
}

void HeadlessBackend::ShowExamples(std::span<const std::string_view> labels) {
  // The count comes from the previous labels, so the old items must go before examples_ is
  // overwritten. Going from three labels to one erases three ids and adds one back.
  for (std::size_t i = 0; i < examples_.size(); ++i) menu_.erase(static_cast<std::int16_t>(menu_id::kFirstExample + i));
  examples_.assign(labels.begin(), labels.end());
  // Only the menu items are limited to kMostExamples; examples_ keeps every label given.
  for (std::size_t i = 0; i < labels.size() && i < static_cast<std::size_t>(menu_id::kMostExamples); ++i) {
    menu_[static_cast<std::int16_t>(menu_id::kFirstExample + i)] = {true, false};
  }
}

std::optional<std::string> HeadlessBackend::CreateMainWindow() {
  // A returned text means failure. A refused window leaves the menu and the queue untouched.
  if (refusal_) return refusal_;
  AddMenuItems(MainMenu(), menu_);
  queue_.Post(WindowMessage::Size(size_));
  queue_.Post(WindowMessage::Of(MessageKind::kMove));
  queue_.Post(WindowMessage::Of(MessageKind::kPaint));
  return std::nullopt;
}

DialogOutcome HeadlessBackend::RunDialog(DialogKind kind, DialogLogic& logic) {
  HeadlessDialog dialog(kind);
  logic.OnInit(dialog);
  DialogScript script;
  // The script is taken out of the queue before it is played, so a dialog that the logic opens
  // from within this one gets the next script. It is used up even when OnInit has already ended
  // the dialog, in which case none of its actions run.
  if (!dialogScripts_.empty()) {
    script = std::move(dialogScripts_.front());
    dialogScripts_.pop_front();
  }
  for (const DialogAction& action : script) {
    if (dialog.ended()) break;
    dialog.Run(action, logic);
  }
  // Cancel goes straight to the logic, without the check for enabled controls in Run. If the logic
  // does not end the dialog on it, the outcome stays at its initial kCancelled.
  if (!dialog.ended()) logic.OnCommand(dialog, dialog_button::kCancel);
  dialogs_.push_back(dialog.shown());
  return dialog.shown().outcome;
}

std::optional<PrintDestination> HeadlessBackend::DefaultPrinter() {
  if (!printer_) return std::nullopt;
  return PrintDestination{.printer = printer_->name};
}

std::optional<PrintDestination> HeadlessBackend::ChoosePrinter() {
  // The answers do not depend on an attached printer, but Print still refuses the job without one.
  if (printDialogAnswers_.empty()) return std::nullopt;
  PrintDestination chosen = std::move(printDialogAnswers_.front());
  printDialogAnswers_.pop_front();
  return chosen;
}

bool HeadlessBackend::Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
                            std::string_view documentName) {
  if (!printer_ || printer_->jobsFail) return false;
  printed_.push_back({std::string(documentName), picture, size, destination});
  return true;
}

void HeadlessBackend::ShowNotice(NoticeKind kind) {
  notices_.push_back(kind);
  noticeOpen_ = true;
}

void HeadlessBackend::FollowMouse(const WindowMessage& message) {
  const MessageKind kind = message.kind;
  if (kind == MessageKind::kMouseMove || kind == MessageKind::kButtonDown || kind == MessageKind::kButtonUp ||
      kind == MessageKind::kRightButtonDown || kind == MessageKind::kRightButtonUp ||
      kind == MessageKind::kMiddleButtonDown || kind == MessageKind::kMiddleButtonUp || kind == MessageKind::kWheel) {
    cursorPosition_ = message.point;  // the client area's origin is the screen's
  }
}

std::optional<WindowMessage> HeadlessBackend::PeekMessage() {
  std::optional<WindowMessage> message = queue_.Take();
  if (message) FollowMouse(*message);
  return message;
}

WindowMessage HeadlessBackend::GetMessage() {
  // Waiting messages come first, even after the window is closed, so anything posted while
  // kDestroy is handled is delivered before the quit. With A and B queued, the calls give A, B,
  // kDestroy, then Quit(0) on each further call.
  if (std::optional<WindowMessage> message = PeekMessage()) return *message;
  if (!closed_) {
    closed_ = true;
    return WindowMessage::Of(MessageKind::kDestroy);
  }
  return WindowMessage::Quit(0);
}

}  // namespace tremolas
