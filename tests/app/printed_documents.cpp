/*
 * Runs the CUPS and PDF command-line tools through the shell so that tests can find the PDF a
 * print job leaves and measure what is on its page. A PrintedDocuments takes a lock shared by the
 * machine's test processes, works out the printer's output folder and records the PDFs already
 * there. WaitForNew and NoneNew then compare the folder with that record, so the object has to
 * exist before the command that prints. RenderDocument turns a PDF into greyscale pages and counts
 * the ink on the first.
 */
#include "tests/app/printed_documents.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <thread>

namespace tremolas::testing {
namespace {

namespace fs = std::filesystem;

// Together with kPolls this gives 600 × 100 ms, a minute of sleeping; the time the shell commands
// take comes on top.
constexpr auto kPoll = std::chrono::milliseconds(100);
constexpr int kPolls = 600;

// Held, with flock, by the PrintedDocuments of every process.
int LockPrintedDocuments() {
  const fs::path path = fs::temp_directory_path() / "tremolas-printed-documents.lock";
  // O_CLOEXEC keeps the descriptor out of the commands run meanwhile: a flock lasts while any copy
  // of its descriptor is open, so a child that lived on would hold the lock.
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (file >= 0) {
    // Blocks until the other holder lets go; a signal that interrupts the wait only starts it
    // again.
    while (::flock(file, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  return file;
}

fs::path PdfFolder() {
  const passwd* user = ::getpwuid(::getuid());
  const std::string home = user ? user->pw_dir : "";
  const std::string name = user ? user->pw_name : "";
  std::string out = "/var/spool/cups-pdf/${USER}";
  std::ifstream settings("/etc/cups/cups-pdf.conf");
  for (std::string line; std::getline(settings, line);) {
    std::smatch match;
    // The whole line has to match, so a commented "#Out ..." does not count; of several matching
    // lines the last one wins.
    if (std::regex_match(line, match, std::regex(R"(\s*Out\s+(\S+)\s*)"))) out = match[1];
  }
  out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), home);
  return std::regex_replace(out, std::regex(R"(\$\{USER\})"), name);
}

std::set<fs::path> Documents(const fs::path& folder) {
  std::set<fs::path> documents;
  // With the error code, a folder that cannot be opened gives an empty set instead of an
  // exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".pdf") documents.insert(entry.path());
  }
  return documents;
}

// The pixels of a binary PGM that are not white; -1 when it is none.
long InkedPixels(const fs::path& pgm) {
  std::ifstream file(pgm, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  file >> magic >> width >> height >> maximum;
  // Takes the single whitespace after the maximum; left in, it would be read as the first pixel.
  file.get();
  if (magic != "P5" || width <= 0 || height <= 0) return -1;
  long inked = 0;
  // Nearly white counts as white: with a maximum of 255 the limit is 255 - 15 = 240, and only
  // values below it are ink.
  for (long i = 0; i < long(width) * height; ++i) inked += file.get() < maximum - maximum / 16;
  return inked;
}

}  // namespace

ShellOutcome RunShell(const std::string& command) {
  ShellOutcome outcome;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

bool PrintServerWithDefaultPrinter() {
  // CUPS speaks the user's language: its answers are read in the C locale.
  return RunShell("LC_ALL=C lpstat -r").output.find("is running") != std::string::npos && !DefaultPrinterName().empty();
}

std::string DefaultPrinterName() {
  const std::string said = RunShell("LC_ALL=C lpstat -d").output;
  const std::size_t colon = said.find(": ");
  // "system default destination: PDF" gives "PDF"; the answer when there is no default has no
  // colon and gives an empty name.
  if (colon == std::string::npos) return {};
  const std::size_t end = said.find('\n', colon);
  return said.substr(colon + 2, end == std::string::npos ? std::string::npos : end - colon - 2);
}

// The members are initialised in this order, lock first, so the folder is listed only after an
// earlier holder has finished with it.
PrintedDocuments::PrintedDocuments()
    : lock_(LockPrintedDocuments()), folder_(PdfFolder()), before_(Documents(folder_)) {}

PrintedDocuments::~PrintedDocuments() {
  if (lock_ >= 0) ::close(lock_);
}

fs::path PrintedDocuments::WaitForNew(std::string_view title) const {
  // cups-pdf writes the document in its place; the job ends when it is whole.
  const std::string pendingJobs = "LC_ALL=C lpstat -o '" + DefaultPrinterName() + "'";
  fs::path found;
  for (int poll = 0; poll < kPolls; ++poll) {
    for (const fs::path& document : Documents(folder_)) {
      if (found.empty() && !before_.contains(document) &&
          document.filename().string().find(title) != std::string::npos) {
        found = document;
      }
    }
    // RunShell's output includes stderr, so an lpstat that complains does not pass for an empty
    // queue.
    if (!found.empty() && RunShell(pendingJobs).output.empty()) return found;
    std::this_thread::sleep_for(kPoll);
  }
  return {};
}

bool PrintedDocuments::NoneNew() const { return Documents(folder_) == before_; }

RenderedDocument RenderDocument(const fs::path& pdf) {
  const fs::path pages = fs::temp_directory_path() / ("tremolas-pages-" + std::to_string(::getpid()));
  RenderedDocument rendered;
  if (RunShell("pdftoppm -r 72 -gray '" + pdf.string() + "' '" + pages.string() + "'").exitCode != 0) {
    return rendered;
  }
  rendered.pages = 0;
  for (int page = 1;; ++page) {
    const fs::path file = pages.string() + "-" + std::to_string(page) + ".pgm";
    if (!fs::exists(file)) break;
    if (page == 1) rendered.inkedPixels = InkedPixels(file);
    // Removed once counted, so that a later call in this process, which uses the same names, does
    // not count it again.
    fs::remove(file);
    ++rendered.pages;
  }
  return rendered;
}

}  // namespace tremolas::testing
