#pragma once

#include <QMainWindow>
#include <map>
#include <span>
#include <string_view>

#include "platform/qt/canvas_widget.h"
#include "platform/status_display.h"

class QAction;
class QLabel;
class QMenu;

namespace tremolas {

struct MenuEntry;

// The main window "Tremolas": the menu of the resources, whose check marks
// and enabled states only the program sets, the canvas as its client area
// and the status line below it. Moves, minimising and closing become
// messages. F10 opens the first menu.
class MainWindowWidget final : public QMainWindow {
 public:
  MainWindowWidget(const PixelCanvas& screen, CanvasWidget::Poster post);

  [[nodiscard]] CanvasWidget& Canvas() { return *canvas_; }
  [[nodiscard]] const CanvasWidget& Canvas() const { return *canvas_; }
  void EnableItem(std::int16_t id, bool enabled);
  void CheckItem(std::int16_t id, bool checked);
  // The items of "Ejemplos ->".
  void ShowExamples(std::span<const std::string_view> labels);
  void ShowStatus(const StatusFields& fields);
  void ShowStatusNotice(std::string_view text, std::chrono::milliseconds shownFor);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddEntries(QMenu& menu, std::span<const MenuEntry> entries);
  void AddItem(QMenu& menu, const MenuEntry& entry);

  CanvasWidget::Poster post_;
  CanvasWidget* canvas_;                      // owned by the window
  std::map<std::int16_t, QAction*> actions_;  // owned by their menus
  std::map<std::int16_t, bool> checked_;
  QMenu* examples_ = nullptr;  // "Ejemplos ->", owned by its menu
  QLabel* point_;              // the status line's fields, owned by it
  QLabel* tool_;
  QLabel* side_;
  QLabel* depth_;
  bool minimised_ = false;
};

}  // namespace tremolas
