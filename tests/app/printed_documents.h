#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace tremolas::testing {

// What a shell command printed (stdout and stderr) and its exit code.
struct ShellOutcome {
  std::string output;
  int exitCode = -1;
};
ShellOutcome RunShell(const std::string& command);

// Whether a CUPS server runs here with a default printer.
bool PrintServerWithDefaultPrinter();
// The name of the default printer, as lpstat -d tells it.
std::string DefaultPrinterName();

// The PDF documents that the virtual printer (cups-pdf) writes for this
// user, where its settings say ("Out"), against those there at the start.
// While one lives, no other in any process on this machine does: test runs
// side by side print documents of the same name into the same folder.
class PrintedDocuments {
 public:
  PrintedDocuments();
  ~PrintedDocuments();
  PrintedDocuments(const PrintedDocuments&) = delete;
  PrintedDocuments& operator=(const PrintedDocuments&) = delete;

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  // A new document whose name holds `title`, once the default printer's
  // queue is empty, so the spooler has written it whole; empty when none
  // comes within a minute.
  [[nodiscard]] std::filesystem::path WaitForNew(std::string_view title) const;
  [[nodiscard]] bool NoneNew() const;

 private:
  int lock_;
  std::filesystem::path folder_;
  std::set<std::filesystem::path> before_;
};

// A PDF's pages rendered to grey pixels (pdftoppm): how many there are and
// how many pixels of the first are not white; -1 pages when it cannot be.
struct RenderedDocument {
  int pages = -1;
  long inkedPixels = 0;
};
RenderedDocument RenderDocument(const std::filesystem::path& pdf);

}  // namespace tremolas::testing
