#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/qt/qt_backend.h"

namespace tremolas {

// The program's main window among the application's windows, or null.
inline QMainWindow* TremolasMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "tremolas-main-window") return qobject_cast<QMainWindow*>(widget);
  }
  return nullptr;
}

// The main window's menu item `id`, or null.
inline QAction* MenuAction(std::int16_t id) {
  QMainWindow* window = TremolasMainWindow();
  if (window == nullptr) return nullptr;
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->property("id").toInt() == id) return action;
  }
  return nullptr;
}

// A press runs the program's answer, which may open a modal box of its
// own: pressed from the event loop, not from inside the step that asks.
inline void PressLater(QAbstractButton* button) {
  QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

// A user's steps through the running program: `step` is called from the
// event loop every 10 ms until End, which also ends the program's loop.
class ScriptTimer {
 public:
  ScriptTimer(QtBackend& backend, std::function<void()> step) : backend_(backend), step_(std::move(step)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { step_(); });
    timer_.start(10);
  }

  // True once the steps have taken longer than a user would wait.
  bool TimedOut() { return ++ticks_ > kMostTicks; }

  void End() {
    timer_.stop();
    backend_.PostQuit(0);
  }

 private:
  static constexpr int kMostTicks = 3000;
  QtBackend& backend_;
  std::function<void()> step_;
  QTimer timer_;
  int ticks_ = 0;
};

}  // namespace tremolas
