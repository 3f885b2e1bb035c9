// The window's print command on the Qt backend, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/read_formula.h"
#include "tests/app/printed_documents.h"
#include "tests/qt/qt_test_backend.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

// The whole path from a formula to paper: the program computes x^2-y^2, the window gets the print
// command directly, with no menu involved, and the outcome is judged by rendering the document the
// printer leaves behind and counting its inked pixels.
TEST(QtPrintSupport, TheWindowsPrintCommandPrintsThePictureOnTheDefaultPrinter) {
  if (!testing::PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  QtBackend& backend = QtTestBackend();
  Program program(backend);
  ASSERT_EQ(ReadFormula(program.state(), "x^2-y^2"), 0);
  ASSERT_EQ(ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
  // The client area is given by hand, before Recompute, so the picture's size does not depend on a
  // real window.
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.Recompute(), 0);
  MainWindow window(program, backend);

  // Stands before the print command, since WaitForNew must tell the document of this run from
  // those already there.
  const testing::PrintedDocuments documents;
  // Each box as it opens: its title and text, then "Sí" or "Aceptar".
  std::vector<std::string> boxes;
  // Handle does not return while a box is open, so the answer comes from a timer that fires inside
  // the box's own event loop. It repeats because the moment the box opens is not known; a tick
  // without a message box does nothing.
  QTimer answering;
  QObject::connect(&answering, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    boxes.push_back(box->windowTitle().toStdString() + "|" + box->text().toStdString());
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == "Sí" || button->text() == "Aceptar") button->click();
    }
  });
  answering.start(20);
  window.Handle(WindowMessage::Command(15));
  answering.stop();
  // A second box would have been answered and recorded too, so the count shows that the command
  // asks just one question.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Impresión de Tremola|¿Tiene preparada la impresora?");
  const fs::path document = documents.WaitForNew("JTremola");
  ASSERT_FALSE(document.empty()) << "no new document in " << documents.folder();
  const testing::RenderedDocument rendered = testing::RenderDocument(document);
  fs::remove(document);
  EXPECT_EQ(rendered.pages, 1);
  EXPECT_GT(rendered.inkedPixels, 200) << "the page shows no lines";
}

TEST(QtPrintSupport, ThePrintDialogStartsAtTheDefaultPrinterAndGivesItsPaper) {
  if (!testing::PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  QtBackend& backend = QtTestBackend();
  bool shown = false;
  // Queued before ChoosePrinter blocks; it fires once the dialog's event loop runs.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    shown = dialog != nullptr;
    if (dialog) dialog->accept();
  });
  const std::optional<PrintDestination> chosen = backend.ChoosePrinter();
  // Checked first, so a missing dialog is reported as such and not as an odd destination.
  ASSERT_TRUE(shown);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->printer, testing::DefaultPrinterName());
  EXPECT_TRUE(chosen->file.empty());
  EXPECT_EQ(chosen->copies, 1);
  ASSERT_TRUE(chosen->paper.has_value());
  EXPECT_GT(chosen->paper->height, chosen->paper->width);  // upright
  EXPECT_GT(chosen->paper->width, 500);

  // The second call takes the other way out: a rejected dialog must give no destination at all.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  EXPECT_FALSE(backend.ChoosePrinter().has_value());
}

}  // namespace
}  // namespace tremolas
