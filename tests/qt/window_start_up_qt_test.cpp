// The window's start-up under a Spanish locale, on the offscreen platform:
// Qt's start-up and its print support set the C library's locale from the
// environment, and the viewpoint written by "Lo fijo yo" must still be taken
// back by "Dibujar" and shown by the caption with a decimal point.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <clocale>
#include <string>
#include <variant>

#include "resources/menu_ids.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "tests/picture/caption_line.h"
#include "tests/qt/qt_test_backend.h"
#include "tests/qt/scripted_window.h"

namespace tremolas {
namespace {

// The user's steps: "Dibujar" on the first dialog, then "Nuevos datos",
// "Lo fijo yo" and "Dibujar", then the end. A message box is noted and
// closed, and the dialog it came from is cancelled.
class UserSteps {
 public:
  UserSteps(QtBackend& backend, Program& program) : program_(program), script_(backend, [this] { Step(); }) {}

  std::string viewpointFields[3];
  std::vector<std::string> messages;
  std::string caption;
  bool finished = false;

 private:
  enum class Next { kFirstDraw, kNewData, kTypedDraw, kLook };

  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages.push_back(box->text().toStdString());
      PressLater(box->buttons().front());
      cancelDialog_ = true;
      return;
    }
    if (modal && cancelDialog_) {
      PressLater(modal->findChild<QPushButton*>("2"));
      cancelDialog_ = false;
      return;
    }
    if (script_.TimedOut()) return script_.End();
    switch (next_) {
      case Next::kFirstDraw:
        if (!modal) return;
        PressLater(modal->findChild<QPushButton*>("1"));
        next_ = Next::kNewData;
        return;
      case Next::kNewData:
        if (modal || program_.canvas().Pictures().opaqueBase.Empty()) return;
        QMetaObject::invokeMethod(MenuAction(menu_id::kNewData), &QAction::trigger, Qt::QueuedConnection);
        next_ = Next::kTypedDraw;
        return;
      case Next::kTypedDraw:
        if (!modal) return;
        modal->findChild<QRadioButton*>("113")->click();
        for (int i = 0; i < 3; ++i) {
          viewpointFields[i] = modal->findChild<QLineEdit*>(QString::number(20 + i))->text().toStdString();
        }
        PressLater(modal->findChild<QPushButton*>("1"));
        next_ = Next::kLook;
        return;
      case Next::kLook:
        if (modal) return;
        // The wait cursor lets events in before the picture is drawn, the
        // caption last of all.
        caption = testing::CaptionLine(program_.canvas().Pictures().opaqueBase, "vista");
        if (caption.empty() && messages.empty()) return;
        finished = true;
        return script_.End();
    }
  }

  Program& program_;
  Next next_ = Next::kFirstDraw;
  bool cancelDialog_ = false;
  ScriptTimer script_;
};

TEST(WindowStartUp, LoFijoYoAndDibujarDrawUnderASpanishLocaleWithThePrintSupportLoaded) {
  QtBackend& backend = QtTestBackend();
  (void)QPrinterInfo::availablePrinterNames();
  ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "Qt did not take the Spanish locale of the environment";

  Program program(backend);
  UserSteps steps(backend, program);
  EXPECT_EQ(StartUp(backend, program), 0);
  EXPECT_TRUE(steps.finished);
  EXPECT_TRUE(steps.messages.empty()) << steps.messages.front();
  const Point3& v = program.state().viewpoint;
  EXPECT_FALSE(program.state().autoViewpoint);
  const std::string expected[3] = {" 5.8", " 2.5", " 2.1"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(steps.viewpointFields[i], expected[i]);
  EXPECT_EQ(v.x, 5.8L);
  EXPECT_EQ(v.y, 2.5L);
  EXPECT_EQ(v.z, 2.1L);
  EXPECT_EQ(steps.caption, "vista desde el punto ( 5.8 ,  2.5 , 2.1) ");
}

}  // namespace
}  // namespace tremolas
