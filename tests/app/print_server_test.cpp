// tremolas-render --print on the system's print server: a real CUPS with a
// virtual PDF printer (scripts/start-print-server), whose PDFs are rendered
// back to pixels to find the lines of the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/app/printed_documents.h"

namespace tremolas::testing {
namespace {

const std::string kRender = TREMOLAS_RENDER_PATH;

// The printer's PDF keeps the picture as lines and text all the way through
// the spooler's filters: the caption can be read, and no page is an image.
TEST(PrintServer, PrintsThePictureAsAVectorDocumentAndSaysOnWhichPrinter) {
  if (!PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  const PrintedDocuments documents;
  const ShellOutcome printed = RunShell(kRender + " --formula 'x^2-y^2' --print");
  ASSERT_EQ(printed.exitCode, 0) << printed.output;
  EXPECT_NE(printed.output.find("tremolas-render: Tremola enviada a la impresora «" + DefaultPrinterName() + "»"),
            std::string::npos)
      << printed.output;
  const std::filesystem::path document = documents.WaitForNew("JTremola");
  ASSERT_FALSE(document.empty()) << "no new document in " << documents.folder();
  const RenderedDocument rendered = RenderDocument(document);
  const std::string text = RunShell("pdftotext '" + document.string() + "' -").output;
  const std::string images = RunShell("pdfimages -list '" + document.string() + "'").output;
  std::filesystem::remove(document);
  EXPECT_EQ(rendered.pages, 1);
  EXPECT_GT(rendered.inkedPixels, 200) << "the page shows no lines";
  EXPECT_NE(text.find("Gráfica de la función"), std::string::npos) << text;
  EXPECT_NE(text.find("vista desde el punto"), std::string::npos) << text;
  EXPECT_EQ(images.find(" image "), std::string::npos) << images;
}

TEST(PrintServer, WithoutADefaultPrinterShowsMessage28AndPrintsNothing) {
  const PrintedDocuments documents;
  const ShellOutcome refused =
      RunShell("env -u PRINTER -u LPDEST CUPS_SERVER=/nonexistent/cups.sock " + kRender + " --print");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.output.find("tremolas-render: Creo que tiene desconectada la impresora, o ésta no tiene papel."),
            std::string::npos)
      << refused.output;
  EXPECT_TRUE(documents.NoneNew());
}

// A printer of its own on the print server that refuses every job, gone
// with this object; none where the server does not let one be made.
class RejectingPrinter {
 public:
  RejectingPrinter() {
    made_ = RunShell("lpadmin -p " + name_ + " -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd" +
                     " && cupsreject -r 'en mantenimiento' " + name_)
                .exitCode == 0;
  }
  ~RejectingPrinter() { (void)RunShell("lpadmin -x " + name_); }
  RejectingPrinter(const RejectingPrinter&) = delete;
  RejectingPrinter& operator=(const RejectingPrinter&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool made() const { return made_; }

 private:
  // Of this process, so that suites run side by side do not share it.
  std::string name_ = "TremolasRechaza" + std::to_string(::getpid());
  bool made_ = false;
};

TEST(PrintServer, APrinterThatRejectsTheJobShowsMessage28AndExits2) {
  if (!PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  const RejectingPrinter printer;
  if (!printer.made()) GTEST_SKIP() << "the print server does not let a printer be added";
  const ShellOutcome refused = RunShell("env -u LPDEST PRINTER=" + printer.name() + " " + kRender + " --print");
  EXPECT_EQ(refused.exitCode, 2) << refused.output;
  EXPECT_NE(refused.output.find("tremolas-render: Creo que tiene desconectada la impresora, o ésta no tiene papel."),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(refused.output.find("enviada"), std::string::npos) << refused.output;
  // Other suites print on the same server: the printer's own queue is what tells.
  EXPECT_EQ(RunShell("lpstat -W all -o " + printer.name()).output, "");
}

}  // namespace
}  // namespace tremolas::testing
