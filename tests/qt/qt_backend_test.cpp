/*
 * Drives the Qt backend against a real main window and checks what a user would see and which
 * messages the program would receive. The tests share one backend, one window and one message
 * queue, so a test that reads messages usually empties the queue first, and one that changes a
 * menu item or the cursor tends to put it back. Dialogs and message boxes block their caller, so
 * their checks are queued on a zero timer beforehand and run inside the modal loop, where they
 * also press the button that ends it. Input is simulated with QTest or sent events, then read back
 * as window messages.
 */
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/qt/canvas_widget.h"
#include "tests/qt/qt_test_backend.h"
#include "tests/qt/scripted_window.h"

namespace tremolas {
namespace {

// The backend with its main window open.
QtBackend& Backend() {
  // A function-local static is initialised once, so the first test to call this opens the window
  // and later calls reuse it. CreateMainWindow() reports failure by returning a value, hence the
  // has_value() test.
  static const bool opened = [] {
    const bool failed = QtTestBackend().CreateMainWindow().has_value();
    EXPECT_FALSE(failed);
    return !failed;
  }();
  (void)opened;
  return QtTestBackend();
}

TEST(QtBackend, MenuHasTheLabelsIdsAndMarksOfTheResource) {
  Backend();
  ASSERT_NE(TremolasMainWindow(), nullptr);
  // The ampersands are part of the action's text: Qt marks the mnemonic letter with them, so the
  // labels are compared with them in place.
  const std::vector<std::pair<std::int16_t, const char*>> labels{{14, "Nuevos datos"},
                                                                 {11, "Sobre tremolas..."},
                                                                 {16, "Salir"},
                                                                 {18, "Transparente"},
                                                                 {22, "Líneas &Asintóticas"},
                                                                 {26, "Cur&vaturas"},
                                                                 {34, "4"},
                                                                 {35, "Pintar &Malla"},
                                                                 {52, "50"}};
  for (const auto& [id, label] : labels) {
    ASSERT_NE(MenuAction(id), nullptr) << id;
    EXPECT_EQ(MenuAction(id)->text().toStdString(), label);
  }
  EXPECT_TRUE(MenuAction(50)->isChecked());  // 20 mesh lines, the default
  EXPECT_FALSE(MenuAction(47)->isChecked());
  EXPECT_FALSE(MenuAction(14)->isCheckable());  // no empty box beside an unchecked item
  // Item 12 starts out greyed. The shortcut test enables it for a while and greys it again before
  // it ends.
  EXPECT_FALSE(MenuAction(12)->isEnabled());
  std::vector<std::string> popups;
  for (QAction* action : TremolasMainWindow()->menuBar()->actions()) popups.push_back(action->text().toStdString());
  EXPECT_EQ(popups, (std::vector<std::string>{"&General", "&Superficie", "&Líneas", "&Opciones", "&Malla"}));
}

// "Ejemplos ->" holds the items the program gives, which post their commands.
TEST(QtBackend, TheExamplesPopupHoldsTheItemsTheProgramGives) {
  QtBackend& backend = Backend();
  const std::vector<std::string_view> labels{"Esfera", "Cinta de Möbius"};
  backend.ShowExamples(labels);
  ASSERT_NE(MenuAction(60), nullptr);
  ASSERT_NE(MenuAction(61), nullptr);
  EXPECT_EQ(MenuAction(61)->text().toStdString(), "Cinta de Möbius");
  // Ids are given out from 60 in the order of the labels, so two labels take 60 and 61 and leave
  // 62 without an action.
  EXPECT_EQ(MenuAction(62), nullptr);
  // Empties the queue left by earlier work, so that a command found below can come from this
  // trigger alone.
  while (backend.PeekMessage()) {
  }
  MenuAction(61)->trigger();
  std::int16_t posted = 0;
  while (const std::optional<WindowMessage> message = backend.PeekMessage()) {
    if (message->kind == MessageKind::kCommand) posted = message->command;
  }
  EXPECT_EQ(posted, 61);
  // Given again, the items replace those given before.
  const std::vector<std::string_view> fewer{"Toro"};
  backend.ShowExamples(fewer);
  ASSERT_NE(MenuAction(60), nullptr);
  EXPECT_EQ(MenuAction(60)->text().toStdString(), "Toro");
  EXPECT_EQ(MenuAction(61), nullptr);
}

// The command the next posted command message carries; 0 when none comes.
std::int16_t NextCommand(QtBackend& backend) {
  // Messages of other kinds are taken off the queue and dropped on the way; those behind the
  // command stay for the next call.
  while (const std::optional<WindowMessage> message = backend.PeekMessage()) {
    if (message->kind == MessageKind::kCommand) return message->command;
  }
  return 0;
}

TEST(QtBackend, TheMenusOpenFromTheKeyboardAndTheShortcutsPostTheirCommands) {
  QtBackend& backend = Backend();
  QMainWindow* window = TremolasMainWindow();
  // Qt delivers window shortcuts to the active window, so it has to be active before the key
  // sequences are sent.
  window->activateWindow();
  QApplication::setActiveWindow(window);
  while (backend.PeekMessage()) {
  }
  const std::vector<std::pair<std::int16_t, const char*>> shortcuts{{14, "Ctrl+N"},       {12, "Ctrl+S"}, {9, "Ctrl+P"},
                                                                    {15, "Ctrl+Shift+P"}, {16, "Ctrl+Q"}, {30, "F1"}};
  // Ctrl+S belongs to item 12, which is greyed by default and would post nothing in the loop
  // below.
  backend.EnableMenuItem(12, true);
  for (const auto& [id, keys] : shortcuts) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(MenuAction(id)->shortcut().toString(QKeySequence::PortableText).toStdString(), keys);
    QTest::keySequence(window, QKeySequence(QString::fromLatin1(keys)));
    EXPECT_EQ(NextCommand(backend), id);
  }
  backend.EnableMenuItem(12, false);
  QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(NextCommand(backend), 0) << "a greyed item takes no shortcut";

  QMenuBar* bar = window->menuBar();
  const QList<QAction*> popups = bar->actions();
  struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    // Index of the popup in menu bar order: 0 is "&General", 1 "&Superficie", 3 "&Opciones" and 4
    // "&Malla". F10 is expected to open the first.
    int popup;
  };
  for (const Key key :
       {Key{Qt::Key_G, Qt::AltModifier, 0}, Key{Qt::Key_S, Qt::AltModifier, 1}, Key{Qt::Key_O, Qt::AltModifier, 3},
        Key{Qt::Key_M, Qt::AltModifier, 4}, Key{Qt::Key_F10, Qt::NoModifier, 0}}) {
    SCOPED_TRACE(key.key);
    QTest::keyClick(window, static_cast<Qt::Key>(key.key), key.modifiers);
    QMenu* opened = popups[key.popup]->menu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened->isVisible(); }, 2000));
    // The next key must start from a closed menu bar and an active main window; an open popup
    // would take the key itself.
    opened->close();
    bar->setActiveAction(nullptr);
    QApplication::setActiveWindow(window);
  }
}

TEST(QtBackend, TheStatusLineShowsItsFieldsAndANoticeForItsTime) {
  QtBackend& backend = Backend();
  QMainWindow* window = TremolasMainWindow();
  // Finds a field's label by its object name. A missing label gives a text that no expectation
  // matches, so the test fails with a readable message instead of dereferencing null.
  const auto field = [&](const char* name) {
    const QLabel* label = window->findChild<QLabel*>(QString("tremolas-status-") + name);
    return label ? label->text().toStdString() : std::string("(no field)");
  };
  backend.ShowStatus({"Geodésica", "Debajo", "Profundidad 2", "x = 0.3000   y = -0.2000   z = -0.0282"});
  EXPECT_EQ(field("tool"), "Geodésica");
  EXPECT_EQ(field("side"), "Debajo");
  EXPECT_EQ(field("depth"), "Profundidad 2");
  EXPECT_EQ(field("point"), "x = 0.3000   y = -0.2000   z = -0.0282");
  const QWidget* canvas = window->findChild<QWidget*>("tremolas-canvas");
  EXPECT_GE(window->statusBar()->geometry().top(), canvas->geometry().bottom()) << "below the picture";

  backend.ShowStatusNotice("No hay superficie bajo el puntero", std::chrono::milliseconds(300));
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "No hay superficie bajo el puntero");
  // A QStatusBar hides its ordinary widgets while a temporary message shows and leaves the
  // permanent ones in view, so this depends on how the label was added.
  EXPECT_TRUE(window->findChild<QLabel*>("tremolas-status-tool")->isVisible()) << "the options stay in view";
  // The notice was given 300 ms; waiting up to 3000 leaves room for a slow machine, and the wait
  // ends as soon as the message is gone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->statusBar()->currentMessage().isEmpty(); }, 3000));
  EXPECT_EQ(field("point"), "x = 0.3000   y = -0.2000   z = -0.0282");
}

TEST(QtBackend, ClosingTheWindowAsksTheProgramInsteadOfClosing) {
  QtBackend& backend = Backend();
  while (backend.PeekMessage()) {
  }
  TremolasMainWindow()->close();
  // close() sends a close event. The window staying visible shows that the event was refused, and
  // the kClose message looked for below is what the program gets in its place.
  EXPECT_TRUE(TremolasMainWindow()->isVisible());
  bool asked = false;
  while (const std::optional<WindowMessage> message = backend.PeekMessage()) {
    asked = asked || message->kind == MessageKind::kClose;
  }
  EXPECT_TRUE(asked);
}

TEST(QtBackend, TheWindowFillsTheScreensAvailableArea) {
  Backend();
  // The frame geometry includes the title bar and borders. Lying inside the available area and
  // having the same size together mean that the frame covers it exactly.
  const QRect available = TremolasMainWindow()->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(TremolasMainWindow()->frameGeometry())) << "the title bar can be reached";
  EXPECT_EQ(TremolasMainWindow()->frameGeometry().size(), available.size());
}

TEST(QtBackend, CheckMarksFollowTheProgramAndChoosingPostsTheCommand) {
  QtBackend& backend = Backend();
  backend.CheckMenuItem(26, true);
  backend.EnableMenuItem(99, false);  // no such item: ignored
  MenuAction(26)->trigger();
  EXPECT_TRUE(MenuAction(26)->isChecked());  // choosing does not toggle it
  std::optional<WindowMessage> message;
  // Stops at the first command or at an empty queue; the has_value() check that follows tells the
  // two apart.
  while ((message = backend.PeekMessage()) && message->kind != MessageKind::kCommand) {
  }
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->command, 26);
  backend.CheckMenuItem(26, false);
  EXPECT_FALSE(MenuAction(26)->isChecked());
}

// Every text of a dialog shows whole: a one-line text fits across its
// control, a wrapped one fits down, and nothing reaches past the dialog.
void ExpectEveryTextShowsWhole(const QWidget& dialog) {
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split('\n');
    // A label less than two text lines high cannot be showing wrapped text, so each of its lines
    // must fit across. A taller label without line breaks is taken as wrapped and judged by its
    // height alone.
    if (lines.size() > 1 || label->height() < 2 * metrics.height()) {
      for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), label->width());
    }
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().right(), dialog.width());
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    SCOPED_TRACE(button->text().toStdString());
    // The width that can be seen is the smaller of the button's own and what is left up to the
    // dialog's edge: a button 80 wide at x = 200 in a dialog 250 wide shows 50.
    EXPECT_LE(button->sizeHint().width(), std::min(button->width(), dialog.width() - button->x()));
    EXPECT_LE(button->minimumSizeHint().height(), button->height());
  }
}

// Records the commands and ends the dialog on "Dibujar".
class RecordingLogic final : public DialogLogic {
 public:
  // Serves both the data-entry dialog and the About box: the first test reads back field 16, the
  // other label 120. Finding these texts in the widgets also shows that OnInit ran before the
  // queued checks.
  void OnInit(DialogControls& dialog) override {
    dialog.SetText(16, "3");
    dialog.SetText(120, "Versión 0.1");
  }
  void OnCommand(DialogControls& dialog, std::int16_t id) override {
    commands.push_back(id);
    if (id == 1) {
      // The formula is read before EndDialog(), while the dialog and its field are still there;
      // the test looks at the copy after RunDialog() has returned.
      formula = dialog.Text(102);
      dialog.EndDialog(DialogOutcome::kAccepted);
    }
  }
  std::vector<std::int16_t> commands;
  std::string formula;
};

TEST(QtBackend, DataEntryDialogHasItsControlsAndReturnPressesDibujar) {
  QtBackend& backend = Backend();
  RecordingLogic logic;
  // A failed ASSERT inside the lambda leaves just the lambda, not the test. The flag is set at its
  // end, so checking it afterwards shows that the inspection ran through.
  bool inspected = false;
  // Queued before RunDialog(), which blocks: the timer fires once the dialog's own event loop is
  // running, when the dialog is the active modal widget.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Superficie a dibujar");
    ExpectEveryTextShowsWhole(*dialog);
    for (const char* field : {"102", "16", "17", "18", "19", "20", "21", "22"}) {
      EXPECT_NE(dialog->findChild<QLineEdit*>(field), nullptr) << field;
    }
    // RecordingLogic enables nothing, so this is the state in which the dialog itself starts these
    // fields.
    for (const char* field : {"20", "21", "22"}) EXPECT_FALSE(dialog->findChild<QLineEdit*>(field)->isEnabled());
    EXPECT_EQ(dialog->findChild<QRadioButton*>("112")->text().toStdString(), "Automático");
    EXPECT_EQ(dialog->findChild<QRadioButton*>("113")->text().toStdString(), "Lo fijo yo");
    // A screen reader hears radio buttons, not check boxes.
    for (const char* radio : {"112", "113"}) {
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(dialog->findChild<QRadioButton*>(radio));
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->role(), QAccessible::RadioButton) << radio;
    }
    EXPECT_EQ(dialog->findChild<QPushButton*>("2")->text().toStdString(), "Cancelar");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("16")->text().toStdString(), "3");
    QLineEdit* formula = dialog->findChild<QLineEdit*>("102");
    formula->setFocus();
    QTest::keyClicks(formula, "sen(x)");
    dialog->findChild<QRadioButton*>("113")->click();
    // Return goes straight to the formula field and must arrive as command 1, the id of "Dibujar".
    // Typing the formula reports no command, so the recorded list is just 113 from the radio
    // button and then 1.
    QTest::keyClick(formula, Qt::Key_Return);
    inspected = true;
  });
  EXPECT_EQ(backend.RunDialog(DialogKind::kDataEntry, logic), DialogOutcome::kAccepted);
  EXPECT_TRUE(inspected);
  EXPECT_EQ(logic.commands, (std::vector<std::int16_t>{113, 1}));
  EXPECT_EQ(logic.formula, "sen(x)");
}

// Ends a dialog on "Cancelar" (id 2), whatever the dialog.
class CancellingLogic final : public DialogLogic {
 public:
  void OnInit(DialogControls&) override {}
  // Commands with other ids are ignored, so a dialog stays open until its button 2 is pressed or
  // it is closed.
  void OnCommand(DialogControls& dialog, std::int16_t id) override {
    if (id == 2) dialog.EndDialog(DialogOutcome::kCancelled);
  }
};

TEST(QtBackend, EveryFieldOfEveryDialogHasAnAccessibleNameAndATooltip) {
  QtBackend& backend = Backend();
  for (const DialogKind kind :
       {DialogKind::kDataEntry, DialogKind::kParametricEntry, DialogKind::kFileSave, DialogKind::kAbout}) {
    SCOPED_TRACE(static_cast<int>(kind));
    CancellingLogic logic;
    // Declared outside the lambda because the counts and the tooltip are checked after RunDialog()
    // has returned, when the dialog's widgets may no longer be used.
    std::vector<std::string> fields;
    std::string formulaTip;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      std::set<std::string> names;
      for (QWidget* field : dialog->findChildren<QWidget*>()) {
        // Keeps the widgets that take input: text fields, radio buttons and lists. Labels, push
        // buttons and the inner parts of composite widgets are passed over.
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QRadioButton*>(field) &&
            !qobject_cast<QAbstractItemView*>(field)) {
          continue;
        }
        const std::string id = field->objectName().toStdString();
        fields.push_back(id);
        EXPECT_FALSE(field->accessibleName().isEmpty()) << id;
        EXPECT_FALSE(field->toolTip().isEmpty()) << id;
        // insert() reports false for a name already in the set. The set is new for each dialog, so
        // two dialogs may use the same name.
        EXPECT_TRUE(names.insert(field->accessibleName().toStdString()).second) << "two fields named alike: " << id;
        if (id == "102") formulaTip = field->toolTip().toStdString();
      }
      // A dialog without a button 2 is closed like a window, so that RunDialog() can return and
      // the loop can go on to the next kind.
      if (QPushButton* cancel = dialog->findChild<QPushButton*>("2")) {
        cancel->click();
      } else {
        dialog->close();
      }
    });
    (void)backend.RunDialog(kind, logic);
    if (kind == DialogKind::kDataEntry) {
      // Eight text fields (102 and 16 to 22) and the two radio buttons 112 and 113.
      EXPECT_EQ(fields.size(), 10u);
      for (const char* shown : {"+", "-", "*", "/", "^", "pi", "sen", "cos", "exp", "sqrt"}) {
        EXPECT_NE(formulaTip.find(shown), std::string::npos) << shown;
      }
    }
    if (kind == DialogKind::kParametricEntry) {
      EXPECT_EQ(fields.size(), 12u);
    }
    if (kind == DialogKind::kFileSave) {
      EXPECT_EQ(fields.size(), 2u);
    }
  }
}

TEST(QtBackend, ParametricDialogShowsItsFieldsWholeWithTheViewpointOnesDisabled) {
  QtBackend& backend = Backend();
  CancellingLogic logic;
  bool inspected = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Superficie paramétrica");
    ExpectEveryTextShowsWhole(*dialog);
    for (const char* field : {"130", "131", "132", "133", "134", "135", "136", "20", "21", "22"}) {
      EXPECT_NE(dialog->findChild<QLineEdit*>(field), nullptr) << field;
    }
    for (const char* field : {"20", "21", "22"}) EXPECT_FALSE(dialog->findChild<QLineEdit*>(field)->isEnabled());
    EXPECT_EQ(dialog->findChild<QRadioButton*>("112")->text().toStdString(), "Automático");
    EXPECT_EQ(dialog->findChild<QPushButton*>("1")->text().toStdString(), "Dibujar");
    inspected = true;
    // The click sends command 2, on which CancellingLogic ends the dialog; that is where the
    // kCancelled outcome below comes from.
    dialog->findChild<QPushButton*>("2")->click();
  });
  EXPECT_EQ(backend.RunDialog(DialogKind::kParametricEntry, logic), DialogOutcome::kCancelled);
  EXPECT_TRUE(inspected);
}

TEST(QtBackend, AboutBoxNamesTheProgramAndContinuarClosesIt) {
  QtBackend& backend = Backend();
  RecordingLogic logic;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "TREMOLAS");
    ExpectEveryTextShowsWhole(*dialog);
    std::string texts;
    // The labels are joined into one text so that the searches below do not depend on which label
    // holds which sentence.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts += label->text().toStdString();
    EXPECT_NE(texts.find("Geometría de las superficies"), std::string::npos);
    const QLabel* version = dialog->findChild<QLabel*>("120");
    ASSERT_NE(version, nullptr);
    // The text comes from RecordingLogic::OnInit, so this checks that label 120 can be filled in
    // by the program.
    EXPECT_TRUE(version->text().startsWith("Versión "));
    EXPECT_NE(texts.find("Licencia: GPL-3.0 o posterior"), std::string::npos);
    EXPECT_LT(version->geometry().bottom(), dialog->findChild<QPushButton*>("1")->geometry().top());
    QPushButton* button = dialog->findChild<QPushButton*>("1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "Continuar");
    button->click();
  });
  EXPECT_EQ(backend.RunDialog(DialogKind::kAbout, logic), DialogOutcome::kAccepted);
  EXPECT_EQ(logic.commands, std::vector<std::int16_t>{1});
}

// Checks the box that is open, then presses the button with `answer`.
void AnswerBox(const char* title, QMessageBox::Icon icon, std::vector<std::string> buttons, const char* answer) {
  // Captures by copy because this function returns before the timer fires, when its parameters are
  // gone. It has to be called before the box is opened, since opening the box blocks. `title` and
  // `answer` are copied as pointers, so they must outlive the call, as string literals do.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle().toStdString(), title);
    EXPECT_EQ(box->icon(), icon);
    std::vector<std::string> shown;
    for (QAbstractButton* button : box->buttons()) shown.push_back(button->text().toStdString());
    // The order of the buttons in the box can vary with the platform's style, so they are compared
    // sorted; `buttons` must be given sorted as well, such as "No" before "Sí".
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, buttons);
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == QString::fromUtf8(answer)) button->click();
    }
  });
}

TEST(QtBackend, MessageBoxesShowTheirTitleIconAndButtons) {
  QtBackend& backend = Backend();
  AnswerBox("¡¡¡ ERROR !!!", QMessageBox::Critical, {"Aceptar"}, "Aceptar");
  backend.ShowMessageBox("¡¡¡ ERROR !!!", "Ha escrito mal un número", MessageIcon::Error);
  AnswerBox("Tremolas", QMessageBox::Warning, {"No", "Sí"}, "Sí");
  EXPECT_TRUE(backend.AskYesNo("Tremolas", " ¿Está seguro de que desea salir? ", MessageIcon::Warning));
  AnswerBox("Tremolas", QMessageBox::Warning, {"No", "Sí"}, "No");
  EXPECT_FALSE(backend.AskYesNo("Tremolas", " ¿Está seguro de que desea salir? ", MessageIcon::Warning));
}

TEST(QtBackend, WindowShowsTheScreenCanvas) {
  QtBackend& backend = Backend();
  const ClientSize size = backend.MainClientSize();
  ASSERT_GT(size.width, 20);
  PixelCanvas& screen = backend.Screen();
  screen.Resize(size);
  screen.MoveTo(0, 10);
  screen.LineTo(20, 10);
  // The line in row 10 is drawn without choosing a pen and is expected in black; this one uses
  // three different values, so that swapped channels would show, red and blue exchanged giving
  // (10, 30, 200).
  screen.SelectPen(Rgb(200, 30, 10));
  screen.MoveTo(0, 14);
  screen.LineTo(20, 14);
  QWidget* canvas = TremolasMainWindow()->findChild<QWidget*>("tremolas-canvas");
  ASSERT_NE(canvas, nullptr);
  const QImage shown = canvas->grab().toImage();
  // One canvas pixel to one device pixel, whatever the screen's pixel ratio.
  EXPECT_EQ(shown.width(), size.width);
  EXPECT_EQ(shown.height(), size.height);
  // Qt measures the widget in logical pixels and the canvas counts device pixels: at a ratio of
  // 1.5 a widget 400 wide needs a client area of 600.
  EXPECT_EQ(size.width, std::lround(canvas->width() * canvas->devicePixelRatioF()));
  EXPECT_EQ(shown.pixelColor(5, 10), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(5, 11), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(5, 14), QColor(200, 30, 10)) << "red, green and blue in their places";
}

// Collects the regions the widget is asked to paint.
class PaintRegions final : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Regions are united because one change may be painted in several events. Returning false lets
    // the event go on to the widget, which still paints itself.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// After a line is drawn, the window paints the tiles it crossed, not the
// whole canvas, and shows the line.
TEST(QtBackend, ANewLineIsPaintedWithTheTilesItCrossesOnly) {
  QtBackend& backend = Backend();
  auto* canvas = TremolasMainWindow()->findChild<CanvasWidget*>("tremolas-canvas");
  ASSERT_NE(canvas, nullptr);
  if (canvas->PixelRatio() != canvas->devicePixelRatioF()) GTEST_SKIP() << "a pixel ratio that is not whole";
  PixelCanvas& screen = backend.Screen();
  screen.Resize(backend.MainClientSize());
  // Shows and paints what the resize left pending before the filter is installed; otherwise a
  // repaint of the whole canvas would be counted as the line's.
  canvas->ShowChanges();
  QApplication::processEvents();
  PaintRegions regions;
  canvas->installEventFilter(&regions);
  screen.SelectPen(kBlack);
  screen.MoveTo(3, 30);
  screen.LineTo(60, 33);
  canvas->ShowChanges();
  QApplication::processEvents();
  canvas->removeEventFilter(&regions);
  const int ratio = canvas->PixelRatio();
  for (int x = 3; x < 60; x += 4) {
    // Follows the line from (3, 30) to (60, 33), which falls 3 rows in 57 columns: at x = 31 it
    // gives 30 + 28 * 3 / 57 = 31 in whole numbers.
    const int y = 30 + (x - 3) * 3 / 57;
    // Paint regions are in logical pixels, so canvas positions are divided by the ratio: (31, 31)
    // is looked up at (15, 15) when the ratio is 2.
    EXPECT_TRUE(regions.painted.contains(QPoint(x / ratio, y / ratio))) << x;
  }
  EXPECT_FALSE(regions.painted.contains(QPoint(200 / ratio, 120 / ratio)));
  EXPECT_LT(regions.painted.boundingRect().height(), 24);
  // At column 30 the line has fallen 27 * 3 / 57 = 1.4 rows, so its pixel lies in row 31.
  EXPECT_EQ(canvas->grab().toImage().pixelColor(30, 31), QColor(Qt::black));
}

TEST(QtBackend, CursorsOfTheirOwnPointFromTheTopLeftAndTheWindowHasItsIcon) {
  QtBackend& backend = Backend();
  QWidget* canvas = TremolasMainWindow()->findChild<QWidget*>("tremolas-canvas");
  std::vector<QImage> images;
  for (const CursorRole role : {CursorRole::Default, CursorRole::Tool, CursorRole::Wait}) {
    backend.ShowCursor(role);
    const QCursor cursor = canvas->cursor();
    // BitmapCursor means that the cursor is drawn from a pixmap and is not one of the system's
    // shapes, which is why its hot spot and size can be checked.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    images.push_back(cursor.pixmap().toImage());
  }
  EXPECT_NE(images[0], images[1]);
  EXPECT_NE(images[1], images[2]);
  backend.ShowCursor(CursorRole::Default);
  EXPECT_FALSE(TremolasMainWindow()->windowIcon().isNull());
  EXPECT_EQ(TremolasMainWindow()->windowTitle().toStdString(), "Tremolas");
}

TEST(QtBackend, ReadoutPopupShowsItsTextsInsideTheWindowWithoutTakingTheFocus) {
  QtBackend& backend = Backend();
  ReadoutWindow& readout = backend.Readout();
  readout.Open({3, 3}, {150, 187});
  auto* popup = TremolasMainWindow()->findChild<QFrame*>("CURVAT");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->size(), QSize(150, 187));
  EXPECT_TRUE(TremolasMainWindow()->geometry().contains(popup->geometry()));
  // The first attribute keeps the popup from activating when it is shown; the second lets mouse
  // events through to whatever lies beneath, so the readout cannot block the picture.
  EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(popup->testAttribute(Qt::WA_TransparentForMouseEvents));
  const auto label = [&](std::int16_t id) { return popup->findChild<QLabel*>(QString::number(id)); };
  ASSERT_NE(label(117), nullptr);
  EXPECT_EQ(label(117)->text().toStdString(), "Curvaturas");
  EXPECT_TRUE(label(114)->alignment() & Qt::AlignRight);
  EXPECT_TRUE(label(100)->text().isEmpty());
  readout.SetItemText(100, "-0.765");
  EXPECT_EQ(label(100)->text().toStdString(), "-0.765");
  readout.SetItemText(999, "nada");  // an id the template lacks is ignored
  readout.Close();
  // Close() must remove the frame from the window's children, not just hide it, since findChild()
  // finds hidden widgets too.
  EXPECT_EQ(TremolasMainWindow()->findChild<QFrame*>("CURVAT"), nullptr);
  readout.SetItemText(100, "0.000");  // a closed readout takes no text
}

TEST(QtBackend, ModalLoopTakesTheMouseInClientPixels) {
  QtBackend& backend = Backend();
  QWidget* canvas = TremolasMainWindow()->findChild<QWidget*>("tremolas-canvas");
  const qreal ratio = canvas->devicePixelRatioF();
  QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(30, 40));
  std::vector<WindowMessage> taken;
  // The empty() test comes first because back() on an empty vector is undefined. Messages other
  // than the press and the release, such as moves, are dropped.
  while (taken.empty() || taken.back().kind != MessageKind::kButtonUp) {
    const WindowMessage message = backend.NextInputMessage();
    if (message.kind == MessageKind::kButtonDown || message.kind == MessageKind::kButtonUp) taken.push_back(message);
  }
  ASSERT_EQ(taken.size(), 2u);
  // Logical positions are scaled to device pixels and cut to whole numbers: (30, 40) becomes (60,
  // 80) at a ratio of 2 and (45, 60) at 1.5.
  const PixelPoint expected{static_cast<std::int16_t>(30 * ratio), static_cast<std::int16_t>(40 * ratio)};
  EXPECT_EQ(taken[0].kind, MessageKind::kButtonDown);
  EXPECT_EQ(taken[0].client, expected);
  EXPECT_EQ(taken[1].client, expected);
  const PixelPoint origin = backend.ClientOrigin();
  // A message carries the position twice, relative to the client area and on the screen; the two
  // differ by the client origin.
  EXPECT_EQ(taken[0].point, (PixelPoint{static_cast<std::int16_t>(origin.x + expected.x),
                                        static_cast<std::int16_t>(origin.y + expected.y)}));
}

TEST(QtBackend, TheRightButtonTheWheelAndTheViewKeysBecomeTheirMessages) {
  QtBackend& backend = Backend();
  QWidget* canvas = TremolasMainWindow()->findChild<QWidget*>("tremolas-canvas");
  canvas->setFocus();
  while (backend.PeekMessage()) {
  }
  QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(30, 40));
  QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(50, 40));
  // The middle button, and the right one with Shift, move the picture.
  QTest::mousePress(canvas, Qt::MiddleButton, {}, QPoint(30, 40));
  QTest::mouseRelease(canvas, Qt::MiddleButton, {}, QPoint(50, 40));
  QTest::mousePress(canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
  // Released without Shift, yet expected as a middle-button release: how the press was made
  // decides, not the modifiers at the release.
  QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(50, 40));
  const QPoint at(30, 40);
  struct Turn {
    int delta;
    Qt::KeyboardModifiers modifiers;
  };
  // Qt reports 120 units for one wheel notch. The five turns give four messages: 120 is one notch,
  // the two of 60 make one together, -240 is one message of -2, and the turn with Control has a
  // kind of its own.
  for (const Turn turn : {Turn{120, {}}, Turn{60, {}}, Turn{60, {}}, Turn{-240, {}}, Turn{120, Qt::ControlModifier}}) {
    QWheelEvent wheel(at, canvas->mapToGlobal(QPointF(at)), {}, {0, turn.delta}, Qt::NoButton, turn.modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
  }
  const Qt::Key keyPresses[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down, Qt::Key_Plus,
                                Qt::Key_Equal, Qt::Key_Minus, Qt::Key_Home, Qt::Key_T};
  for (const Qt::Key key : keyPresses) QTest::keyClick(canvas, key);
  QTest::keyClick(canvas, Qt::Key_T, Qt::ControlModifier);  // not a view key
  std::vector<WindowMessage> taken;
  while (const std::optional<WindowMessage> message = backend.PeekMessage()) {
    // Moves and paints depend on the window system's timing, so they are left out to make the
    // sequence exact.
    if (message->kind != MessageKind::kMouseMove && message->kind != MessageKind::kPaint) taken.push_back(*message);
  }
  using enum MessageKind;
  const std::vector<MessageKind> kinds{
      kRightButtonDown, kRightButtonUp, kMiddleButtonDown, kMiddleButtonUp, kMiddleButtonDown, kMiddleButtonUp, kWheel,
      kWheel,           kWheel,         kControlWheel};
  // Matches keyPresses entry by entry; plus and equals both magnify, so that kMagnify stands here
  // twice.
  const ViewKey keys[] = {ViewKey::kLeft,    ViewKey::kRight,  ViewKey::kUp,   ViewKey::kDown,     ViewKey::kMagnify,
                          ViewKey::kMagnify, ViewKey::kReduce, ViewKey::kHome, ViewKey::kFromAbove};
  // Ten mouse messages and nine keys make 19. An extra message from Ctrl+T would fail here, and
  // stopping on a mismatch keeps the indexing below within bounds.
  ASSERT_EQ(taken.size(), kinds.size() + std::size(keys));
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(taken[i].kind, kinds[i]) << i;
  const qreal ratio = canvas->devicePixelRatioF();
  const auto device = [ratio](QPoint p) {
    return PixelPoint{static_cast<std::int16_t>(p.x() * ratio), static_cast<std::int16_t>(p.y() * ratio)};
  };
  EXPECT_EQ(taken[1].client, device({50, 40}));
  // Half notches add up to a whole one; a wheel message carries the pointer.
  EXPECT_EQ(taken[6].wheelNotches, 1);
  // The wheel's point is a screen position, so the pointer is mapped to global coordinates before
  // it is scaled.
  EXPECT_EQ(taken[6].point, device(canvas->mapToGlobal(at)));
  EXPECT_EQ(taken[7].wheelNotches, 1);
  EXPECT_EQ(taken[8].wheelNotches, -2);
  EXPECT_EQ(taken[9].wheelNotches, 1);
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(taken[kinds.size() + i].kind, MessageKind::kKey);
    EXPECT_EQ(taken[kinds.size() + i].key, keys[i]) << i;
  }
}

TEST(QtBackend, TickCountsMilliseconds) {
  QtBackend& backend = Backend();
  const std::uint32_t start = backend.TickCount();
  QTest::qSleep(30);
  // Unsigned subtraction stays right if the counter wraps between the readings: from 4294967290 to
  // 24 is still 30.
  const std::uint32_t elapsed = backend.TickCount() - start;
  EXPECT_GE(elapsed, 30u);
  // The generous limit allows for a busy machine but would catch a finer unit: 30 ms counted in
  // microseconds would be 30000.
  EXPECT_LT(elapsed, 5000u);
}

}  // namespace
}  // namespace tremolas
