// PDF files through Qt's print support, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "picture/recording.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/read_formula.h"
#include "tests/app/printed_documents.h"
#include "tests/qt/qt_test_backend.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;

Picture Diagonal() {
  Recording recording;
  recording.MoveTo(0, 0);
  recording.LineTo(480, 360);
  recording.TextOut(20, 300, "Gráfica de la función");
  return recording.Close();
}

TEST(QtPrintSupport, WritesAOnePagePdfAtTheScreensResolutionAndRefusesAnImpossiblePath) {
  const testing::TemporaryFolder folder;
  ASSERT_FALSE(folder.path().empty());
  const fs::path pdf = folder.path() / "Foto.PDF";
  ASSERT_TRUE(QtTestBackend().WritePdfFile(Diagonal(), {480, 360}, pdf));
  std::ifstream file(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
    // 480 x 360 pixels at the offscreen screen's 96 dots per inch.
    const std::string info = (folder.path() / "info.txt").string();
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info + "'").c_str()), 0);
    std::ifstream infoFile(info);
    const std::string text{std::istreambuf_iterator<char>(infoFile), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("Page size:       360 x 270 pts"), std::string::npos) << text;
    EXPECT_NE(text.find("Pages:           1"), std::string::npos) << text;
  }
  EXPECT_FALSE(QtTestBackend().WritePdfFile(Diagonal(), {480, 360}, pdf / "dentro.pdf"));
}

TEST(QtPrintSupport, TheWindowsPrintCommandPrintsThePictureOnTheDefaultPrinter) {
  if (!testing::PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  QtBackend& backend = QtTestBackend();
  Program program(backend);
  ASSERT_EQ(ReadFormula(program.state(), "x^2-y^2"), 0);
  ASSERT_EQ(ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.Recompute(), 0);
  MainWindow window(program, backend);

  const testing::PrintedDocuments documents;
  std::string question;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    question = box->windowTitle().toStdString() + "|" + box->text().toStdString();
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == "Sí") button->click();
    }
  });
  window.Handle(WindowMessage::Command(15));
  EXPECT_EQ(question, "Impresión de Tremola|¿Tiene preparada la impresora?");
  const fs::path document = documents.WaitForNew("JTremola");
  ASSERT_FALSE(document.empty()) << "no new document in " << documents.folder();
  const testing::RenderedDocument rendered = testing::RenderDocument(document);
  fs::remove(document);
  EXPECT_EQ(rendered.pages, 1);
  EXPECT_GT(rendered.inkedPixels, 200) << "the page shows no lines";
}

}  // namespace
}  // namespace tremolas
