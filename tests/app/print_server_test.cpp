// tremolas-render --print on the system's print server: a real CUPS with a
// virtual PDF printer (scripts/start-print-server), whose PDFs are rendered
// back to pixels to find the lines of the picture.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// What a shell command printed (stdout and stderr) and its exit code.
struct Outcome {
  std::string output;
  int exitCode = -1;
};

Outcome RunShell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

const std::string kRender = TREMOLAS_RENDER_PATH;

bool PrintServerWithDefaultPrinter() {
  return RunShell("lpstat -r").output.find("is running") != std::string::npos &&
         RunShell("lpstat -d").output.find("destination:") != std::string::npos;
}

// Where cups-pdf puts the documents of this user ("Out" of its settings).
fs::path PdfFolder() {
  const passwd* user = ::getpwuid(::getuid());
  const std::string home = user ? user->pw_dir : "";
  const std::string name = user ? user->pw_name : "";
  std::string out = "/var/spool/cups-pdf/${USER}";
  std::ifstream settings("/etc/cups/cups-pdf.conf");
  for (std::string line; std::getline(settings, line);) {
    std::smatch match;
    if (std::regex_match(line, match, std::regex(R"(\s*Out\s+(\S+)\s*)"))) out = match[1];
  }
  out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), home);
  return std::regex_replace(out, std::regex(R"(\$\{USER\})"), name);
}

std::set<fs::path> Documents(const fs::path& folder) {
  std::set<fs::path> documents;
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
  file.get();
  if (magic != "P5" || width <= 0 || height <= 0) return -1;
  long dark = 0;
  for (long i = 0; i < long(width) * height; ++i) dark += file.get() < maximum - maximum / 16;
  return dark;
}

TEST(PrintServer, PrintsThePictureAsADocumentWhosePageShowsTheLines) {
  if (!PrintServerWithDefaultPrinter()) GTEST_SKIP() << "no print server with a default printer is running";
  const fs::path folder = PdfFolder();
  const std::set<fs::path> before = Documents(folder);
  const Outcome printed = RunShell(kRender + " --formula 'x^2-y^2' --print");
  ASSERT_EQ(printed.exitCode, 0) << printed.output;

  fs::path document;
  for (int wait = 0; wait < 600 && document.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const fs::path& found : Documents(folder)) {
      if (!before.contains(found) && found.filename().string().find("JTremola") != std::string::npos) document = found;
    }
  }
  ASSERT_FALSE(document.empty()) << "no new document in " << folder;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let cups-pdf finish writing it

  const fs::path pages = fs::temp_directory_path() / ("tremolas-print-" + std::to_string(::getpid()));
  const Outcome rendered = RunShell("pdftoppm -r 72 -gray '" + document.string() + "' '" + pages.string() + "'");
  ASSERT_EQ(rendered.exitCode, 0) << rendered.output;
  const fs::path page = pages.string() + "-1.pgm";
  const long dark = InkedPixels(page);
  EXPECT_FALSE(fs::exists(pages.string() + "-2.pgm"));  // one page
  fs::remove(page);
  fs::remove(document);
  EXPECT_GT(dark, 200) << "the page shows no lines";
}

TEST(PrintServer, WithoutADefaultPrinterShowsMessage28AndPrintsNothing) {
  const fs::path folder = PdfFolder();
  const std::set<fs::path> before = Documents(folder);
  const Outcome refused = RunShell("env -u PRINTER -u LPDEST CUPS_SERVER=/nonexistent/cups.sock " + kRender + " --print");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.output.find("Creo que tiene desconectada la impresora, o ésta no tiene papel."), std::string::npos)
      << refused.output;
  EXPECT_EQ(Documents(folder), before);
}

}  // namespace
