// The file-name dialog "Guardar Tremola" in Qt widgets, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/qt/qt_backend.h"
#include "shell/file_name_dialog.h"
#include "tests/qt/qt_test_backend.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

QtBackend& Backend() { return QtTestBackend(); }

// <root>/Fotos/Viejas/ and <root>/casa/, the home folder.
class FileNameDialogQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With an empty root the paths below would be relative and the folders would appear in the
    // working directory. A fatal failure here also keeps the test body from running.
    ASSERT_FALSE(root_.empty());
    fs::create_directories(root_ / "Fotos" / "Viejas");
    fs::create_directories(root_ / "casa");
  }

  // Runs the dialog on `path_`; `steps` work on it once it is shown.
  DialogOutcome Run(const std::function<void(QWidget&)>& steps) {
    bool ran = false;
    // RunDialog returns only once the dialog is closed, so the steps are queued beforehand and run
    // from the event loop while the dialog is open. They must therefore end by closing it.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // A failed assertion leaves only this lambda; the flag then stays false and is checked after
      // the dialog returns.
      ASSERT_NE(dialog, nullptr);
      steps(*dialog);
      ran = true;
    });
    // The dialog works on the fixture's own path, which is why the tests can read the accepted
    // name from it afterwards. The braces give the root and the home folder inside the temporary
    // folder, so the real home plays no part.
    FileNameDialog logic(path_, Backend(), {root_, root_ / "casa"});
    const DialogOutcome result = Backend().RunDialog(DialogKind::kFileSave, logic);
    EXPECT_TRUE(ran);
    return result;
  }
  std::string In(const fs::path& relative) const { return (root_ / relative).string(); }

  testing::TemporaryFolder folder_;
  // Must be declared after the folder, since members are initialised in the order of their
  // declaration.
  const fs::path root_ = folder_.path();
  std::string path_;
};

// Widgets are found by object name, which is the control's number as text. The result is
// dereferenced unchecked, so a renamed control crashes the test instead of failing it.
QLineEdit& NameField(QWidget& dialog) { return *dialog.findChild<QLineEdit*>("100"); }
std::string Directory(QWidget& dialog) { return dialog.findChild<QLabel*>("101")->text().toStdString(); }
QListWidget& Folders(QWidget& dialog) { return *dialog.findChild<QListWidget*>("103"); }

void TypeName(QWidget& dialog, const char* name) {
  QLineEdit& field = NameField(dialog);
  field.setFocus();
  field.selectAll();
  // Deletes the selected text first, so the typed name replaces what was there instead of being
  // added to it.
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, name);
  QTest::keyClick(&field, Qt::Key_Return);
}

void DoubleClick(QWidget& dialog, const char* entry) {
  QListWidget& list = Folders(dialog);
  // The brackets are part of an entry's text and have to be given, as in [..].
  const QList<QListWidgetItem*> found = list.findItems(entry, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << entry;
  const QPoint centre = list.visualItemRect(found[0]).center();
  // A single click comes before the double one, as with a real mouse. Both go to the viewport
  // because the item's rectangle is in its coordinates.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
  // Lets events queued by the double click run before the caller looks at the dialog.
  QCoreApplication::processEvents();
}

TEST_F(FileNameDialogQtTest, ShowsTheProposalAndTakesATypedNameWithItsExtension) {
  path_ = In("Fotos/silla.wmf");
  EXPECT_EQ(Run([&](QWidget& dialog) {
              EXPECT_EQ(dialog.windowTitle().toStdString(), "Guardar Tremola");
              EXPECT_EQ(Directory(dialog), In("Fotos"));
              EXPECT_EQ(NameField(dialog).text().toStdString(), "silla.wmf");
              EXPECT_EQ(NameField(dialog).maxLength(), 4095);
              QListWidget& list = Folders(dialog);
              ASSERT_EQ(list.count(), 4);
              // The only subfolder of Fotos comes last, after three other entries.
              EXPECT_EQ(list.item(3)->text().toStdString(), "[Viejas]");
              // Typed without an extension, the name takes .wmf and lands in the folder being
              // shown.
              TypeName(dialog, "Mesa");
            }),
            DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Fotos/Mesa.wmf"));
}

TEST_F(FileNameDialogQtTest, FoldersWildcardsAndDotDotKeepItOpenAndCancelChangesNothing) {
  path_ = In("Fotos/silla.wmf");
  EXPECT_EQ(Run([&](QWidget& dialog) {
              // A typed name that is an existing folder opens it, and the field goes back to the
              // proposed file name.
              TypeName(dialog, "Viejas");
              EXPECT_EQ(Directory(dialog), In("Fotos/Viejas"));
              EXPECT_EQ(NameField(dialog).text().toStdString(), "silla.wmf");
              // A pattern also keeps the dialog open, but it stays in the field and the folder
              // does not change.
              TypeName(dialog, "*.*");
              EXPECT_EQ(Directory(dialog), In("Fotos/Viejas"));
              EXPECT_EQ(NameField(dialog).text().toStdString(), "*.*");
              DoubleClick(dialog, "[..]");
              EXPECT_EQ(Directory(dialog), In("Fotos"));
              // After a double click in the list the focus has to be back in the name field, ready
              // for typing.
              EXPECT_EQ(QApplication::focusWidget(), &NameField(dialog));
              DoubleClick(dialog, "[-~-]");
              EXPECT_EQ(Directory(dialog), In("casa"));
              // By now the dialog shows another folder, yet cancelling must leave the caller's
              // path as it was.
              QTest::keyClick(&NameField(dialog), Qt::Key_Escape);
            }),
            DialogOutcome::kCancelled);
  EXPECT_EQ(path_, In("Fotos/silla.wmf"));
}

TEST_F(FileNameDialogQtTest, AceptarIsEnabledOnlyWithAName) {
  EXPECT_EQ(Run([&](QWidget& dialog) {
              // Button 1 accepts and button 2 cancels. The path was left empty, so the field
              // starts empty and the button disabled.
              QPushButton* accept = dialog.findChild<QPushButton*>("1");
              EXPECT_FALSE(accept->isEnabled());
              QTest::keyClicks(&NameField(dialog), "a");
              EXPECT_TRUE(accept->isEnabled());
              QTest::keyClick(&NameField(dialog), Qt::Key_Backspace);
              EXPECT_FALSE(accept->isEnabled());
              // If Return accepted the empty name here, the outcome would no longer be kCancelled.
              QTest::keyClick(&NameField(dialog), Qt::Key_Return);  // does nothing
              dialog.findChild<QPushButton*>("2")->click();
            }),
            DialogOutcome::kCancelled);
  EXPECT_TRUE(path_.empty());
}

}  // namespace
}  // namespace tremolas
