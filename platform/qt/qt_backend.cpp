#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cups/cups_printing.h"
#include "platform/message_queue.h"
#include "platform/qt/main_window_widget.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/readout_popup.h"
#include "platform/qt/template_dialog.h"
#include "resources/cespera.xpm"
#include "resources/cpajarita.xpm"
#include "resources/csentado.xpm"

namespace tremolas {
namespace {

// What Qt says while it connects to the window system, held back so that a
// failure to connect is reported in one line.
std::vector<std::string>& ConnectionReport() {
  static std::vector<std::string> lines;
  return lines;
}

// Qt ends the process when it cannot reach the window system; the program
// ends instead with its own code and a message that says why: the first
// thing Qt said, as the last one only says that no platform could start.
void ReportFailedConnection(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::vector<std::string>& report = ConnectionReport();
  report.push_back(message.trimmed().toLocal8Bit().toStdString());
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "tremolas: no se puede abrir la ventana: %s\n", report.front().c_str());
  std::_Exit(kExitNoWindow);
}

// Installs the report for the connection that QApplication makes.
int& ReportingFailedConnection(int& argc) {
  ConnectionReport().clear();
  qInstallMessageHandler(ReportFailedConnection);
  return argc;
}

// Once connected, Qt speaks for itself again; what it said meanwhile goes
// to stderr.
void EndConnectionReport() {
  qInstallMessageHandler(nullptr);
  for (const std::string& line : ConnectionReport()) std::fprintf(stderr, "%s\n", line.c_str());
  ConnectionReport().clear();
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

QCursor CursorFrom(const char* const* image) { return QCursor(QPixmap(image), 0, 0); }

}  // namespace

struct QtBackend::Impl {
  Impl(int& argc, char** argv) : application(ReportingFailedConnection(argc), argv) {
    EndConnectionReport();
    // The desktop entry, whose icon the window system shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("tremolas"));
    InstallQtTranslations(application);
    clock.start();
  }

  void Post(const WindowMessage& message) { queue.Post(message); }
  // Shows what the program drew while it handled the last message; in the
  // main loop a mouse move draws nothing unless it turns or moves the view.
  void ShowDrawing() {
    const bool turning = (QGuiApplication::mouseButtons() & (Qt::RightButton | Qt::MiddleButton)) != Qt::NoButton;
    if (window && (lastTaken != MessageKind::kMouseMove || turning)) window->Canvas().ShowChanges();
  }
  // A modal window gives the keyboard back to the main window when it closes,
  // also where no window manager does it (a bare X server): the menus'
  // shortcuts and the view keys work only in the active window.
  void TakeBackFocus() {
    if (window) window->activateWindow();
  }
  void ShowEverything() {
    if (window) window->Canvas().ShowChanges();
  }
  WindowMessage Wait() {
    while (queue.Empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *Take();
  }
  std::optional<WindowMessage> Take() {
    std::optional<WindowMessage> message = queue.Take();
    if (message) lastTaken = message->kind;
    return message;
  }

  QApplication application;
  PixelCanvas screen{ClientSize{}};
  ScreenView* view = nullptr;
  MessageQueue queue;
  std::unique_ptr<MainWindowWidget> window;
  ReadoutPopup readout{[this]() -> QWidget* { return window.get(); }};
  QCursor cursors[3]{CursorFrom(cpajarita), CursorFrom(csentado), CursorFrom(cespera)};
  QElapsedTimer clock;
  MessageKind lastTaken = MessageKind::kPaint;
};

std::optional<std::string> QtBackend::DisplayProblem() {
  const auto defined = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const std::string platform = chosen ? std::string(chosen).substr(0, std::string(chosen).find_first_of(":;")) : "";
  if (platform == "xcb" && !defined("DISPLAY")) return "no hay pantalla X (DISPLAY no está definida)";
  if (platform.empty() && !defined("DISPLAY") && !defined("WAYLAND_DISPLAY")) {
    return "no hay pantalla (ni DISPLAY ni WAYLAND_DISPLAY están definidas)";
  }
  return std::nullopt;
}

QtBackend::QtBackend(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

QtBackend::~QtBackend() = default;

void QtBackend::ShowCursor(CursorRole role) {
  if (!impl_->window) return;
  impl_->window->Canvas().setCursor(impl_->cursors[static_cast<int>(role)]);
  // A computation follows the wait cursor without looking at the event
  // queue: let the window system see the cursor first.
  if (role == CursorRole::Wait) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtBackend::Beep(Sound) { QApplication::beep(); }

void QtBackend::ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon) {
  impl_->ShowDrawing();
  QMessageBox box(BoxIcon(icon), ToQString(title), ToQString(text), QMessageBox::NoButton, impl_->window.get());
  box.addButton("Aceptar", QMessageBox::AcceptRole);
  box.exec();
  impl_->TakeBackFocus();
}

void QtBackend::DescribePicture(std::string_view description) {
  if (impl_->window) impl_->window->Canvas().setAccessibleDescription(ToQString(description));
}

void QtBackend::ShowHelp(std::string_view title, std::string_view text) {
  impl_->ShowDrawing();
  QDialog help(impl_->window.get());
  help.setWindowTitle(ToQString(title));
  auto* layout = new QVBoxLayout(&help);
  auto* page = new QPlainTextEdit(ToQString(text), &help);
  page->setReadOnly(true);
  page->setAccessibleName(ToQString(title));
  layout->addWidget(page);
  auto* buttons = new QDialogButtonBox(&help);
  QObject::connect(buttons->addButton("Cerrar", QDialogButtonBox::RejectRole), &QPushButton::clicked, &help,
                   &QDialog::reject);
  layout->addWidget(buttons);
  const QFontMetrics metrics(page->font());
  help.resize(metrics.horizontalAdvance(QString(80, QChar('n'))), metrics.lineSpacing() * 32);
  help.exec();
  impl_->TakeBackFocus();
}

bool QtBackend::AskYesNo(std::string_view title, std::string_view text, MessageIcon icon) {
  impl_->ShowDrawing();
  QMessageBox box(BoxIcon(icon), ToQString(title), ToQString(text), QMessageBox::NoButton, impl_->window.get());
  QPushButton* yes = box.addButton("Sí", QMessageBox::YesRole);
  QPushButton* no = box.addButton("No", QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  impl_->TakeBackFocus();
  return box.clickedButton() == yes;
}

void QtBackend::EnableMenuItem(std::int16_t id, bool enabled) {
  if (impl_->window) impl_->window->EnableItem(id, enabled);
}

void QtBackend::CheckMenuItem(std::int16_t id, bool checked) {
  if (impl_->window) impl_->window->CheckItem(id, checked);
}

void QtBackend::ShowExamples(std::span<const std::string_view> labels) {
  if (impl_->window) impl_->window->ShowExamples(labels);
}

std::optional<std::string> QtBackend::CreateMainWindow() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return "el sistema de ventanas no ofrece ninguna pantalla";
  impl_->window =
      std::make_unique<MainWindowWidget>(impl_->screen, [this](const WindowMessage& message) { impl_->Post(message); });
  // The window, frame and title bar included, fills the screen's available
  // area, which leaves out the panels; so it does again after "restore".
  const QRect available = screen->availableGeometry();
  MainWindowWidget& window = *impl_->window;
  window.Canvas().SetView(impl_->view);
  window.Canvas().setAccessibleName(QStringLiteral("Dibujo de la superficie"));
  window.setGeometry(available);
  window.show();
  QCoreApplication::processEvents();
  const QMargins frame = window.windowHandle()->frameMargins();
  window.setGeometry(available.marginsRemoved(frame));
  window.showMaximized();
  QCoreApplication::processEvents();
  return std::nullopt;
}

ClientSize QtBackend::MainClientSize() const {
  return impl_->window ? impl_->window->Canvas().DeviceSize() : ClientSize{};
}

std::int32_t QtBackend::PixelRatio() const { return impl_->window ? impl_->window->Canvas().PixelRatio() : 1; }

PixelCanvas& QtBackend::Screen() { return impl_->screen; }

void QtBackend::SetScreenView(ScreenView* view) {
  impl_->view = view;
  if (impl_->window) impl_->window->Canvas().SetView(view);
}

namespace {

const DialogResource& ResourceOf(DialogKind kind) {
  switch (kind) {
    case DialogKind::kAbout: return AboutDialogResource();
    case DialogKind::kFileSave: return FileSaveDialogResource();
    case DialogKind::kParametricEntry: return ParametricEntryDialogResource();
    case DialogKind::kDataEntry: break;
  }
  return DataEntryDialogResource();
}

}  // namespace

DialogOutcome QtBackend::RunDialog(DialogKind kind, DialogLogic& logic) {
  impl_->ShowDrawing();
  TemplateDialog dialog(ResourceOf(kind), logic, impl_->window.get());
  const DialogOutcome outcome = dialog.Run();
  impl_->TakeBackFocus();
  return outcome;
}

// The wait notice is placed beyond the screen's edges with no size: what
// the user sees of it is the wait cursor.
void QtBackend::ShowNotice(NoticeKind) {}
void QtBackend::HideNotice() {}

void QtBackend::ShowStatus(const StatusFields& fields) {
  if (impl_->window) impl_->window->ShowStatus(fields);
}

void QtBackend::ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor) {
  if (impl_->window) impl_->window->ShowStatusNotice(text, shownFor);
}

WindowMessage QtBackend::GetMessage() {
  impl_->ShowDrawing();
  return impl_->Wait();
}

// Qt's events keep coming through the nested event loop while a handler of
// the program waits here; what they become is taken by the handler alone.
WindowMessage QtBackend::NextInputMessage() {
  impl_->ShowEverything();
  return impl_->Wait();
}

std::optional<WindowMessage> QtBackend::PeekMessage() {
  QCoreApplication::processEvents();
  return impl_->Take();
}

const WindowMessage* QtBackend::PendingMessage() {
  QCoreApplication::processEvents();
  return impl_->queue.Front();
}

void QtBackend::ShowProgress(std::string_view text) {
  // Shown for a while: a computation renews it before then, and no stale progress stays behind it.
  constexpr std::chrono::milliseconds kShownFor{1500};
  ShowStatusNotice(text, kShownFor);
}

bool QtBackend::TakeWaitingMessage(MessageKind kind) {
  QCoreApplication::processEvents();
  return impl_->queue.TakeFirst(kind);
}

void QtBackend::PostQuit(int exitCode) { impl_->Post(WindowMessage::Quit(exitCode)); }

ReadoutWindow& QtBackend::Readout() { return impl_->readout; }

PixelPoint QtBackend::ClientOrigin() const {
  if (!impl_->window) return {};
  const CanvasWidget& canvas = impl_->window->Canvas();
  return canvas.ToDevice(canvas.mapToGlobal(QPointF(0, 0)));
}

PixelPoint QtBackend::CursorClientPosition() const {
  if (!impl_->window) return {};
  const CanvasWidget& canvas = impl_->window->Canvas();
  return canvas.ToDevice(canvas.mapFromGlobal(QCursor::pos()));
}

std::uint32_t QtBackend::TickCount() const { return static_cast<std::uint32_t>(impl_->clock.elapsed()); }

std::optional<PrintDestination> QtBackend::DefaultPrinter() { return CupsDefaultPrinter(); }

std::optional<PrintDestination> QtBackend::ChoosePrinter() {
  impl_->ShowDrawing();
  std::optional<PrintDestination> chosen = ChoosePrinterInDialog(impl_->window.get());
  impl_->TakeBackFocus();
  return chosen;
}

bool QtBackend::Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
                      std::string_view documentName) {
  impl_->ShowDrawing();
  return PrintThroughCups(picture, size, destination, documentName);
}

}  // namespace tremolas
