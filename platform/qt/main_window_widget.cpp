#include "platform/qt/main_window_widget.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QWindowStateChangeEvent>

#include "platform/qt/qt_text.h"
#include "resources/icono.xpm"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"

namespace tremolas {
namespace {

// Room on both sides of a field, in logical pixels.
constexpr int kStatusFieldMargin = 8;

QLabel* StatusField(const char* name, QWidget* parent) {
  QLabel* label = new QLabel(parent);
  label->setObjectName(name);
  label->setContentsMargins(kStatusFieldMargin, 0, kStatusFieldMargin, 0);
  return label;
}

}  // namespace

MainWindowWidget::MainWindowWidget(const PixelCanvas& screen, CanvasWidget::Poster post)
    : post_(std::move(post)),
      canvas_(new CanvasWidget(screen, post_, this)),
      point_(StatusField("tremolas-status-point", this)),
      tool_(StatusField("tremolas-status-tool", this)),
      side_(StatusField("tremolas-status-side", this)),
      depth_(StatusField("tremolas-status-depth", this)) {
  setObjectName("tremolas-main-window");
  setWindowTitle("Tremolas");
  // The icon the program installs, found in the icon theme; the same drawing
  // compiled in for a program run where it was built.
  setWindowIcon(QIcon::fromTheme(QStringLiteral("tremolas"), QIcon(QPixmap(icono))));
  setCentralWidget(canvas_);
  for (const MenuEntry& popup : MainMenu()) {
    QMenu* menu = menuBar()->addMenu(ToQString(popup.label));
    AddEntries(*menu, popup.entries);
  }
  // The point gives way to a notice; the options stay in view.
  statusBar()->addWidget(point_, 1);
  for (QLabel* option : {tool_, side_, depth_}) statusBar()->addPermanentWidget(option);
  // Escape abandons a long computation, wherever the focus is in the window.
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
          [this] { post_(WindowMessage::Of(MessageKind::kCancel)); });
  // F10 opens the menu bar, as in other desktop programs.
  connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] {
    const QList<QAction*> popups = menuBar()->actions();
    if (!popups.isEmpty()) menuBar()->setActiveAction(popups.front());
  });
}

void MainWindowWidget::AddEntries(QMenu& menu, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      QMenu* popup = menu.addMenu(ToQString(entry.label));
      if (entry.examples) examples_ = popup;
      AddEntries(*popup, entry.entries);
      continue;
    }
    AddItem(menu, entry);
  }
}

void MainWindowWidget::AddItem(QMenu& menu, const MenuEntry& entry) {
  QAction* action = menu.addAction(ToQString(entry.label));
  const std::int16_t id = entry.id;
  action->setProperty("id", static_cast<int>(id));
  action->setEnabled(entry.mark != ItemMark::kGreyed);
  if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(entry.shortcut)));
  actions_[id] = action;
  CheckItem(id, entry.mark == ItemMark::kChecked);
  // Choosing an item leaves its check mark to the program.
  connect(action, &QAction::triggered, this, [this, action, id] {
    action->setChecked(checked_[id]);
    post_(WindowMessage::Command(id));
  });
}

void MainWindowWidget::ShowExamples(std::span<const std::string_view> labels) {
  if (examples_ == nullptr) return;
  // Given again, the items replace those given before.
  for (const QAction* action : examples_->actions())
    actions_.erase(static_cast<std::int16_t>(action->property("id").toInt()));
  examples_->clear();
  for (std::size_t i = 0; i < labels.size() && i < static_cast<std::size_t>(menu_id::kMostExamples); ++i) {
    const MenuEntry item{labels[i], static_cast<std::int16_t>(menu_id::kFirstExample + i), ItemMark::kPlain, {}, {}};
    AddItem(*examples_, item);
  }
}

void MainWindowWidget::EnableItem(std::int16_t id, bool enabled) {
  if (const auto action = actions_.find(id); action != actions_.end()) action->second->setEnabled(enabled);
}

void MainWindowWidget::CheckItem(std::int16_t id, bool checked) {
  if (const auto action = actions_.find(id); action != actions_.end()) {
    // Only a checked item is checkable, so that the others show no empty box.
    checked_[id] = checked;
    action->second->setCheckable(checked);
    action->second->setChecked(checked);
  }
}

void MainWindowWidget::ShowStatus(const StatusFields& fields) {
  point_->setText(ToQString(fields.point));
  tool_->setText(ToQString(fields.tool));
  side_->setText(ToQString(fields.side));
  depth_->setText(ToQString(fields.depth));
}

void MainWindowWidget::ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor) {
  statusBar()->showMessage(ToQString(text), static_cast<int>(shownFor.count()));
}

void MainWindowWidget::moveEvent(QMoveEvent*) { post_(WindowMessage::Of(MessageKind::kMove)); }

// Qt does not shrink a minimised window's client area; the program learns of
// minimising as a size of zero and of restoring as the size again.
void MainWindowWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool minimised = isMinimized();
  if (minimised == minimised_) return;
  minimised_ = minimised;
  post_(WindowMessage::Size(minimised ? ClientSize{} : canvas_->DeviceSize()));
}

// The window stays until the program has ended; the program asks before
// it ends.
void MainWindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  post_(WindowMessage::Of(MessageKind::kClose));
}

}  // namespace tremolas
