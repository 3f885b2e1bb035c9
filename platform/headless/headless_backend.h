#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "picture/pixel_canvas.h"
#include "platform/headless/headless_readout.h"
#include "platform/message_queue.h"
#include "platform/window_system.h"

namespace tremolas {

// A window system with no window, for tremolas-render and the tests: the
// screen is a pixel canvas in memory, the menu a table of item states, the
// cursor is remembered and sounds are counted. Dialogs and yes/no boxes are
// answered from scripts given beforehand; message boxes are collected (and
// handed to a listener, if any) and closed at once. Messages are those a
// test posts; once they run out the window is closed.
class HeadlessBackend final : public WindowSystem {
 public:
  struct ShownMessage {
    std::string title;
    std::string text;
    MessageIcon icon;
  };

  // One step of a scripted dialog: type a text into a field (which takes
  // the focus), press a button (as Return does, leaving the focus where it
  // is), or click or double-click the entry of a list (which takes the focus).
  struct DialogAction {
    enum class Kind : std::uint8_t { kType, kPress, kSelect, kDoubleClick };
    Kind kind = Kind::kPress;
    std::int16_t id = 0;
    std::string text;  // typed, or the list entry chosen

    static DialogAction Type(std::int16_t field, std::string text) { return {Kind::kType, field, std::move(text)}; }
    static DialogAction Press(std::int16_t button) { return {Kind::kPress, button, {}}; }
    static DialogAction Select(std::int16_t list, std::string entry) { return {Kind::kSelect, list, std::move(entry)}; }
    static DialogAction DoubleClick(std::int16_t list, std::string entry) {
      return {Kind::kDoubleClick, list, std::move(entry)};
    }
  };
  using DialogScript = std::vector<DialogAction>;

  // A dialog as it stood when it closed.
  struct ShownDialog {
    DialogKind kind;
    std::map<std::int16_t, std::string> texts;
    std::map<std::int16_t, bool> enabled;
    std::map<std::int16_t, std::vector<std::string>> lists;
    std::map<std::int16_t, std::vector<std::string>> spokenLists;  // what a screen reader reads of them
    std::int16_t checkedRadio = 0;
    DialogOutcome outcome = DialogOutcome::kCancelled;
    std::optional<std::int16_t> focus;         // the control with the focus at the end
    std::optional<std::int16_t> selectedText;  // the field whose text was last selected
    // The field and place of the text cursor last set, with nothing selected.
    std::optional<std::pair<std::int16_t, std::size_t>> cursor;
  };

  // A job the print system accepted.
  struct PrintedDocument {
    std::string name;
    Picture picture;
    ClientSize size;  // of the picture
    PrintDestination destination;
  };

  // A screen of size only suits a program that reads only the recordings.
  explicit HeadlessBackend(ClientSize size, CanvasStorage screenStorage = CanvasStorage::kPixels)
      : size_(size), screen_(size, screenStorage) {}

  PixelCanvas& screen() { return screen_; }
  CursorRole cursor() const { return cursor_; }
  // Every cursor shown, in order.
  const std::vector<CursorRole>& cursorsShown() const { return cursorsShown_; }
  const std::vector<ShownMessage>& messages() const { return messages_; }
  int beeps() const { return beeps_; }
  const std::vector<ShownDialog>& dialogs() const { return dialogs_; }
  const std::vector<NoticeKind>& notices() const { return notices_; }
  // The status line as last shown, and every notice shown in it, in order.
  const StatusFields& status() const { return status_; }
  struct StatusNotice {
    std::string text;
    std::chrono::milliseconds shownFor;
  };
  const std::vector<StatusNotice>& statusNotices() const { return statusNotices_; }
  // Every progress of a long computation shown, in order.
  const std::vector<std::string>& progressShown() const { return progressShown_; }
  bool noticeOpen() const { return noticeOpen_; }
  // The messages ran out and the window was closed for the program.
  bool ranDry() const { return closed_; }

  // Called with every message box as it is shown.
  void OnMessage(std::function<void(const ShownMessage&)> listener) { listener_ = std::move(listener); }

  // Scripts, used in the order given: one per dialog opened (a dialog whose
  // script ends without closing it gets Cancel pressed), one answer per
  // yes/no box (none left answers no).
  void AnswerDialog(DialogScript script) { dialogScripts_.push_back(std::move(script)); }
  void AnswerYesNo(bool yes) { yesNoAnswers_.push_back(yes); }
  void RefuseWindow(std::string reason) { refusal_ = std::move(reason); }
  // A default printer of that name; without one none can be opened. It
  // refuses every job when `jobsFail`.
  void AttachPrinter(bool jobsFail = false, std::string name = "Impresora") {
    printer_ = PrinterState{jobsFail, std::move(name)};
  }
  // What the next print dialog chooses; without an answer it is cancelled.
  void AnswerPrintDialog(PrintDestination chosen) { printDialogAnswers_.push_back(std::move(chosen)); }
  const std::vector<PrintedDocument>& printed() const { return printed_; }

  // Messages as the window system would send them.
  void Post(const WindowMessage& message) { queue_.Post(message); }
  // A new client size (zero when minimised), with its size message.
  void ResizeClient(ClientSize size);

  bool HasMenuItem(std::int16_t id) const { return menu_.contains(id); }
  // The labels of "Ejemplos ->", in order.
  const std::vector<std::string>& examples() const { return examples_; }
  bool MenuItemEnabled(std::int16_t id) const;
  bool MenuItemChecked(std::int16_t id) const;

  // CursorDisplay and MessageDisplay.
  void ShowCursor(CursorRole role) override {
    cursor_ = role;
    cursorsShown_.push_back(role);
  }
  void Beep(Sound) override { ++beeps_; }
  void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) override;
  void DescribePicture(std::string_view description) override { pictureDescription_ = description; }
  // The picture's description as last given.
  const std::string& pictureDescription() const { return pictureDescription_; }
  void ShowHelp(std::string_view title, std::string_view text) override {
    helpShown_.push_back({std::string(title), std::string(text), MessageIcon::Information});
  }
  // Every help window shown, in order.
  const std::vector<ShownMessage>& helpShown() const { return helpShown_; }
  [[nodiscard]] bool AskYesNo(std::string_view title, std::string_view text, MessageIcon icon) override;
  // MenuDisplay.
  void EnableMenuItem(std::int16_t id, bool enabled) override;
  void CheckMenuItem(std::int16_t id, bool checked) override;
  void ShowExamples(std::span<const std::string_view> labels) override;
  // WindowSystem.
  [[nodiscard]] std::optional<std::string> CreateMainWindow() override;
  [[nodiscard]] ClientSize MainClientSize() const override { return size_; }
  [[nodiscard]] std::int32_t PixelRatio() const override { return pixelRatio_; }
  // The ratio of a high-density screen, for the next client metrics.
  void SetPixelRatio(std::int32_t ratio) { pixelRatio_ = ratio; }
  [[nodiscard]] PixelCanvas& Screen() override { return screen_; }
  DialogOutcome RunDialog(DialogKind kind, DialogLogic& logic) override;
  void ShowNotice(NoticeKind kind) override;
  void HideNotice() override { noticeOpen_ = false; }
  // StatusDisplay.
  void ShowStatus(const StatusFields& fields) override { status_ = fields; }
  void ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor) override {
    statusNotices_.push_back({std::string(text), shownFor});
  }
  void ShowProgress(std::string_view text) override { progressShown_.emplace_back(text); }
  // A mouse message taken puts the cursor where it was made.
  [[nodiscard]] WindowMessage GetMessage() override;
  [[nodiscard]] std::optional<WindowMessage> PeekMessage() override;
  [[nodiscard]] const WindowMessage* PendingMessage() override { return queue_.Front(); }
  bool TakeWaitingMessage(MessageKind kind) override { return queue_.TakeFirst(kind); }
  [[nodiscard]] WindowMessage NextInputMessage() override { return GetMessage(); }
  void PostQuit(int exitCode) override { queue_.Post(WindowMessage::Quit(exitCode)); }
  [[nodiscard]] PixelPoint ClientOrigin() const override { return {}; }
  [[nodiscard]] PixelPoint CursorClientPosition() const override { return cursorPosition_; }
  // Each reading advances the clock by a millisecond.
  [[nodiscard]] std::uint32_t TickCount() const override { return ++clock_; }
  // PrintSupport: the printer attached, if any; the print dialog's answers.
  [[nodiscard]] std::optional<PrintDestination> DefaultPrinter() override;
  [[nodiscard]] std::optional<PrintDestination> ChoosePrinter() override;
  [[nodiscard]] bool Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
                           std::string_view documentName) override;

  void MoveCursor(PixelPoint client) { cursorPosition_ = client; }

  [[nodiscard]] ReadoutWindow& Readout() override { return readout_; }
  const HeadlessReadout& readout() const { return readout_; }

 private:
  struct ItemState {
    bool enabled = true;
    bool checked = false;
  };

  struct PrinterState {
    bool jobsFail = false;
    std::string name;
  };

  ClientSize size_;
  std::int32_t pixelRatio_ = 1;
  PixelCanvas screen_;
  CursorRole cursor_ = CursorRole::Default;
  std::vector<CursorRole> cursorsShown_;
  std::string pictureDescription_;
  std::vector<ShownMessage> helpShown_;
  std::vector<ShownMessage> messages_;
  std::function<void(const ShownMessage&)> listener_;
  int beeps_ = 0;
  std::map<std::int16_t, ItemState> menu_;
  std::vector<std::string> examples_;
  std::deque<DialogScript> dialogScripts_;
  std::deque<bool> yesNoAnswers_;
  std::vector<ShownDialog> dialogs_;
  std::vector<NoticeKind> notices_;
  bool noticeOpen_ = false;
  StatusFields status_;
  std::vector<StatusNotice> statusNotices_;
  std::vector<std::string> progressShown_;
  std::optional<std::string> refusal_;
  MessageQueue queue_;
  bool closed_ = false;
  PixelPoint cursorPosition_;
  mutable std::uint32_t clock_ = 0;
  std::optional<PrinterState> printer_;
  std::vector<PrintedDocument> printed_;
  std::deque<PrintDestination> printDialogAnswers_;
  HeadlessReadout readout_;

  void FollowMouse(const WindowMessage& message);
};

}  // namespace tremolas
