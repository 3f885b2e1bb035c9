// "Guardar foto..." and "Imprimir Tremola" through the main window's commands.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "picture/wmf_writer.h"
#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/file_name_dialog.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/start_up.h"
#include "tests/picture/external_tools.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;
using Action = HeadlessBackend::DialogAction;

// The backend is made with this size and the tests hand the same constant to EncodeWmf, so the
// expected and the saved metafile are encoded for one window.
constexpr ClientSize kWindowSize{200, 150};
// These three command numbers are written out, so the tests hold MainWindow to answering exactly
// 12, 13 and 15.
constexpr std::int16_t kSave = 12;
constexpr std::int16_t kRestore = 13;
constexpr std::int16_t kPrint = 15;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// vector rather than a failure, so a test that needs content has to check the size or compare with
// known bytes.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A program after its first computation, with a folder for its files.
class SaveAndPrintTest : public ::testing::Test {
 protected:
  // The answer is queued before StartUp because the dialog is answered while StartUp runs. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    fs::create_directories(folder_ / "Mis Fotos");
    backend_.AnswerDialog({Action::Press(1)});
    ASSERT_EQ(StartUp(backend_, program_), 0);
  }

  void Command(std::int16_t id) { window_.Handle(WindowMessage::Command(id)); }
  // "Guardar foto..." answered with the name `typed`.
  void SaveAs(const std::string& typed) {
    // The script has to be queued first: the dialog opens and closes inside Command, and one that
    // finds no script counts as cancelled.
    backend_.AnswerDialog({Action::Type(file_dialog_id::kName, typed), Action::Press(file_dialog_id::kAccept)});
    Command(kSave);
  }
  // The current picture, as a refresh closes it.
  Picture Current() {
    // The picture is copied inside the callback, so the result does not depend on how long the
    // reference lasts. The call refreshes the canvas, which matters to a test that compares
    // screens.
    Picture current;
    program_.canvas().RefreshPicture(ScreenRefresh::kOverIt, [&](const Picture& picture) { current = picture; });
    return current;
  }
  // Draws through the program's canvas, so the line is recorded and reaches saved and printed
  // pictures, unlike the lines other tests put straight on backend_.screen().
  void DrawALine() {
    program_.canvas().CanvasMoveTo(10, 10);
    program_.canvas().CanvasLineTo(120, 90);
  }

  // The order of these members matters: folder_ is taken from temporary_, program_ is built on
  // backend_, and window_ on both. Destruction runs the other way, so the window goes first and
  // the temporary folder last.
  testing::TemporaryFolder temporary_;
  const fs::path folder_ = temporary_.path();
  HeadlessBackend backend_{kWindowSize};
  Program program_{backend_};
  MainWindow window_{program_, backend_};
};

TEST_F(SaveAndPrintTest, SavesTheMetafileOfWhatTheScreenShowsTwiceAlike) {
  DrawALine();
  const std::string path = (folder_ / "Mis Fotos" / "Silla").string();
  SaveAs(path);
  EXPECT_EQ(program_.state().photoFileName, path);  // letter case kept, no extension
  const std::vector<std::uint8_t> first = FileBytes(path);
  // Taken after the first save and before Current() refreshes the canvas, so the later comparison
  // covers that refresh as well as the second save: neither may change a pixel.
  const PixelCanvas shown = backend_.screen();
  EXPECT_EQ(first, EncodeWmf(Current(), kWindowSize));

  backend_.AnswerYesNo(true);  // to the question whether to replace it
  SaveAs("Silla");             // the same name, proposed in the same folder
  EXPECT_EQ(FileBytes(path), first);
  EXPECT_EQ(backend_.screen(), shown);
  // One message for two saves: the first found no file of that name and asked nothing, the second
  // asked whether to replace it.
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].text, "¿Quiere sustituir el fichero " + path + "?");
}

TEST_F(SaveAndPrintTest, ASavedMetafileIsReadByWmf2svg) {
  if (!testing::HaveProgram("wmf2svg")) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
  DrawALine();
  const fs::path metafile = folder_ / "silla.wmf";
  SaveAs(metafile.string());
  const fs::path svg = folder_ / "silla.svg";
  // The single quotes keep a path with spaces as one argument for the shell.
  ASSERT_EQ(std::system(("wmf2svg -o '" + svg.string() + "' '" + metafile.string() + "'").c_str()), 0);
  const std::vector<std::uint8_t> bytes = FileBytes(svg);
  const std::string text(bytes.begin(), bytes.end());
  std::size_t lines = 0;
  std::size_t texts = 0;
  // Searching again from at + 1 steps past the match just counted, so the loop ends when no
  // further tag is found.
  for (std::size_t at = text.find("<line"); at != std::string::npos; at = text.find("<line", at + 1)) ++lines;
  for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) ++texts;
  std::size_t drawn = 0;
  // Adds 1 for a line record and 0 for another kind. The expected number comes from the picture
  // itself, so it takes in the surface's lines as well as the one drawn here.
  for (const PictureRecord& record : Current().Records()) drawn += std::holds_alternative<LineRecord>(record);
  EXPECT_EQ(lines, drawn);
  EXPECT_EQ(texts, 3u);  // the caption
  EXPECT_NE(text.find("vista desde el punto"), std::string::npos);
}

TEST_F(SaveAndPrintTest, ASaveAfterRestaurarHoldsOnlyTheSurfaceAndCaption) {
  DrawALine();
  const fs::path drawn = folder_ / "dibujada.wmf";
  SaveAs(drawn.string());
  Command(kRestore);
  const fs::path restored = folder_ / "restaurada.wmf";
  SaveAs(restored.string());
  // After the restore command the saved file must equal the encoding of opaqueBase byte for byte,
  // so nothing of the drawn line may remain. The size check below shows that the first file did
  // hold more.
  EXPECT_EQ(FileBytes(restored), EncodeWmf(program_.canvas().Pictures().opaqueBase, kWindowSize));
  EXPECT_GT(FileBytes(drawn).size(), FileBytes(restored).size());
}

// The extension is matched whatever its letter case, as "a.PNG" and "a.Pdf" show, and the format
// is recognised by the first bytes of the file. The five names differ, so no question about
// replacing a file comes up.
TEST_F(SaveAndPrintTest, TheNameChoosesTheFormat) {
  struct Case {
    const char* name;
    std::string start;
  };
  for (const Case& c : {Case{"a.svg", "<?xml"}, Case{"a.PNG", "\x89PNG"}, Case{"a.Pdf", "%PDF-"},
                        Case{"a.tex", "% z= "}, Case{"a.wmf", std::string("\xD7\xCD\xC6\x9A", 4)}}) {
    SaveAs((folder_ / c.name).string());
    const std::vector<std::uint8_t> bytes = FileBytes(folder_ / c.name);
    // Must stop the test on a short file, because the next statement builds a string from the
    // first c.start.size() bytes and would otherwise run past the end.
    ASSERT_GE(bytes.size(), c.start.size()) << c.name;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.start.size())), c.start)
        << c.name;
  }
}

TEST_F(SaveAndPrintTest, TheSvgAndPdfCarryTheFormulaAsTheirTitle) {
  SaveAs((folder_ / "a.svg").string());
  SaveAs((folder_ / "a.pdf").string());
  const std::string title = "z= " + program_.state().formulaText;
  // The title is looked for unescaped, so this holds while the default formula has no character
  // that XML must escape, such as "<" or "&".
  EXPECT_NE(testing::FileText(folder_ / "a.svg").find("<title>" + title + "</title>"), std::string::npos);
  // The skip comes after the SVG check, so that half is tested even where pdfinfo is missing.
  if (!testing::HaveProgram("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
  const std::optional<std::string> info = testing::CommandOutput("pdfinfo '" + (folder_ / "a.pdf").string() + "'");
  ASSERT_TRUE(info.has_value());
  EXPECT_NE(info->find("Title:           " + title), std::string::npos);
}

// What a saved SVG, PDF and TikZ file say of their size on paper.
struct PaperFacts {
  std::string svgSize;  // the width and height attributes
  double svgLinePoints = 0;
  double svgCaptionPoints = 0;
  // Keeps the "Page size:" label in front, because Between returns its opening text too.
  std::string pdfPageSize;
  std::string tikzLineAndCaption;  // the line width and the caption's font
  double tikzPictureInches = 0;    // the width the picture's x unit gives
};

// The number that starts at `from` in `text`, read with a decimal point
// whatever the locale; 0 where there is none.
double NumberAt(const std::string& text, std::size_t from) {
  // from_chars leaves the value alone when it finds no number, so the 0 set here is the answer for
  // text that does not start with one. It stops at the first character that does not fit: "160mm"
  // gives 160.
  double value = 0;
  if (from < text.size()) std::from_chars(text.data() + from, text.data() + text.size(), value);
  return value;
}

// The leading space keeps "width" from matching inside "stroke-width". The 3 added to the name's
// length covers that space, the equals sign and the quote. In "<svg width="160mm"" the match is at
// 4, so the number is read from 4 + 5 + 3 = 12. The first match in the text counts.
double AttributeNumber(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(" " + name + "=\"");
  if (at == std::string::npos) return 0;
  return NumberAt(text, at + name.size() + 3);
}

// The result includes `from` but not `to`: between "x=" and "," in "x=5," it is "x=5". Callers
// that want a number therefore skip the length of `from`. It is empty when either end is missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The files "Guardar foto..." writes of the default surface in a window of `size`.
PaperFacts SavedOnPaper(ClientSize size) {
  // A fresh folder for each call means that none of the three names exists yet, so no save has to
  // ask about replacing a file.
  const testing::TemporaryFolder folder;
  HeadlessBackend backend(size);
  Program program(backend);
  MainWindow window(program, backend);
  backend.AnswerDialog({Action::Press(1)});
  EXPECT_EQ(StartUp(backend, program), 0);
  for (const char* name : {"foto.svg", "foto.pdf", "foto.tex"}) {
    backend.AnswerDialog(
        {Action::Type(file_dialog_id::kName, (folder.path() / name).string()), Action::Press(file_dialog_id::kAccept)});
    window.Handle(WindowMessage::Command(kSave));
  }
  PaperFacts facts;
  const std::string svg = testing::FileText(folder.path() / "foto.svg");
  facts.svgSize = Between(svg, "width=\"", " viewBox");
  // Points per unit of the viewBox: the width in millimetres over the viewBox's.
  const std::string viewBox = Between(svg, "viewBox=\"0 0 ", "\"");
  // The 13 is the length of the text up to the viewBox's width. A width of 160 mm is 160 * 72 /
  // 25.4 = 453.543 points, so with a viewBox 640 units wide one unit would be about 0.709 points.
  const double unit = AttributeNumber(svg, "width") * 72 / 25.4 / NumberAt(viewBox, 13);
  facts.svgLinePoints = AttributeNumber(svg, "stroke-width") * unit;
  // The search is confined to the first text tag, so a font size given elsewhere in the file is
  // not picked up.
  facts.svgCaptionPoints = AttributeNumber(Between(svg, "<text", ">"), "font-size") * unit;
  const std::string info =
      testing::CommandOutput("pdfinfo '" + (folder.path() / "foto.pdf").string() + "'").value_or("");
  facts.pdfPageSize = Between(info, "Page size:", "\n");
  const std::string tex = testing::FileText(folder.path() / "foto.tex");
  // Joined by one space, the two parts read "line width=0.6bp \fontsize{9bp}{11.25bp}" when the
  // file is as expected, so one comparison checks both.
  facts.tikzLineAndCaption = Between(tex, "line width=", ",") + " " + Between(tex, "\\fontsize", "\\selectfont");
  const std::string unitText = Between(tex, "[x={", "bp/");
  // The 4 skips "[x={". A bp is 1/72 inch, so 453.543 gives 6.299 inches, which is 16 cm.
  facts.tikzPictureInches = NumberAt(unitText, 4) / 72;
  return facts;
}

// A file saved from a small window and one from a large window of the same
// proportions are alike on paper: 16 cm wide, lines of 0.6 points and a
// caption of 9 points.
TEST(SavedOnPaper, AFileFromASmallAndFromALargeWindowAreAlikeOnPaper) {
  if (!testing::HaveProgram("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
  // The second window is exactly three times the first (640 * 3 = 1920, 452 * 3 = 1356), so sizes
  // on paper that followed the window's pixels would come out three times apart.
  const PaperFacts small = SavedOnPaper({640, 452});
  const PaperFacts large = SavedOnPaper({1920, 1356});
  EXPECT_TRUE(small.svgSize.starts_with("width=\"160mm\" height=\"")) << small.svgSize;
  EXPECT_EQ(small.svgSize, large.svgSize);
  for (const PaperFacts* facts : {&small, &large}) {
    EXPECT_NEAR(facts->svgLinePoints, 0.6, 1e-3);
    EXPECT_NEAR(facts->svgCaptionPoints, 9, 1e-3);
    EXPECT_NEAR(facts->tikzPictureInches, 16 / 2.54, 1e-6);
    EXPECT_EQ(facts->tikzLineAndCaption, "line width=0.6bp \\fontsize{9bp}{11.25bp}");
  }
  // 160 mm is 453.543 points. If pdfinfo fails, the page size is empty and this check fails too,
  // so two empty strings cannot pass as alike.
  EXPECT_TRUE(small.pdfPageSize.find("453.543 x ") != std::string::npos) << small.pdfPageSize;
  EXPECT_EQ(small.pdfPageSize, large.pdfPageSize);
}

TEST_F(SaveAndPrintTest, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  // The temporary stream closes at the end of this statement, so a plain file stands where both
  // paths below need a folder.
  std::ofstream(folder_ / "ocupado") << "un fichero, no una carpeta";
  const std::string path = (folder_ / "ocupado" / "foto.wmf").string();
  backend_.AnswerDialog({Action::Type(file_dialog_id::kName, path), Action::Press(file_dialog_id::kAccept)});
  Command(kSave);
  const std::string pdf = (folder_ / "ocupado" / "foto.pdf").string();
  SaveAs(pdf);
  ASSERT_EQ(backend_.messages().size(), 2u);
  EXPECT_EQ(backend_.messages()[0].title, kErrorTitle);
  const std::string reason = ": el camino pasa por algo que no es una carpeta";
  EXPECT_EQ(backend_.messages()[0].text, "No he podido guardar la foto en el fichero " + path + reason);
  // The metafile and the PDF must end in the same reason but are checked against separate opening
  // texts, the first written out and this one taken from the catalogue.
  EXPECT_EQ(backend_.messages()[1].text, MessageText(error::kPictureNotWritten) + pdf + reason);
}

TEST_F(SaveAndPrintTest, CancellingTheDialogNeitherSavesNorReplays) {
  backend_.screen().MoveTo(0, 0);
  backend_.screen().LineTo(50, 50);  // on the screen only: a replay would clear it
  const PixelCanvas marked = backend_.screen();
  Command(kSave);  // no script: cancelled
  EXPECT_EQ(backend_.screen(), marked);
  EXPECT_TRUE(program_.state().photoFileName.empty());
  EXPECT_TRUE(fs::is_empty(folder_ / "Mis Fotos"));
}

TEST_F(SaveAndPrintTest, PrintsTheCurrentPictureAsJTremolaAfterAskingWhetherThePrinterIsReady) {
  // The first argument says whether the print job is to fail; the second is the name that the
  // notice and the destination must repeat.
  backend_.AttachPrinter(false, "Sala 2");
  DrawALine();
  const std::vector<PictureRecord> current = Current().Records();
  backend_.AnswerYesNo(true);
  Command(kPrint);
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].title, "Impresión de Tremola");
  EXPECT_EQ(backend_.messages()[0].text, "¿Tiene preparada la impresora?");
  EXPECT_EQ(backend_.messages()[0].icon, MessageIcon::Warning);
  ASSERT_EQ(backend_.statusNotices().size(), 1u);
  EXPECT_EQ(backend_.statusNotices()[0].text, "Tremola enviada a la impresora «Sala 2»");
  ASSERT_EQ(backend_.printed().size(), 1u);
  const HeadlessBackend::PrintedDocument& document = backend_.printed()[0];
  EXPECT_EQ(document.name, "JTremola");
  EXPECT_EQ(document.picture.Records(), current);
  EXPECT_EQ(document.size, kWindowSize);
  EXPECT_EQ(document.destination.printer, "Sala 2");
}

TEST_F(SaveAndPrintTest, PrintingOnAChosenPrinterAsksNoQuestionAndKeepsTheChoice) {
  backend_.AttachPrinter();
  // With no answer queued the print dialog counts as cancelled, which must neither print nor show
  // a message.
  Command(menu_id::kPrintOn);  // the dialog cancelled
  EXPECT_TRUE(backend_.printed().empty());
  EXPECT_TRUE(backend_.messages().empty());

  PrintDestination chosen{
      .printer = "Color", .copies = 3, .media = "A5", .paper = PaperSheet{420, 595, 10, 10, 10, 10}};
  backend_.AnswerPrintDialog(chosen);
  Command(menu_id::kPrintOn);
  ASSERT_EQ(backend_.printed().size(), 1u);
  const PrintDestination& used = backend_.printed()[0].destination;
  EXPECT_EQ(used.printer, "Color");
  EXPECT_EQ(used.copies, 3);
  EXPECT_EQ(used.media, "A5");
  ASSERT_TRUE(used.paper.has_value());
  EXPECT_EQ(used.paper->width, 420);
  EXPECT_TRUE(backend_.messages().empty());
  ASSERT_EQ(backend_.statusNotices().size(), 1u);
  EXPECT_EQ(backend_.statusNotices()[0].text, "Tremola enviada a la impresora «Color»");

  // With a file as its destination, the notice names the file instead of a printer.
  backend_.AnswerPrintDialog({.file = folder_ / "hoja.pdf"});
  Command(menu_id::kPrintOn);
  ASSERT_EQ(backend_.statusNotices().size(), 2u);
  EXPECT_EQ(backend_.statusNotices()[1].text,
            "Tremola impresa en el fichero «" + (folder_ / "hoja.pdf").string() + "»");
}

TEST_F(SaveAndPrintTest, NoAnswerOrNoPrinterPrintsNothingAndLeavesTheScreen) {
  backend_.screen().MoveTo(0, 0);
  backend_.screen().LineTo(50, 50);
  const PixelCanvas marked = backend_.screen();
  backend_.AnswerYesNo(false);
  Command(kPrint);
  EXPECT_EQ(backend_.messages().size(), 1u);  // the question only
  backend_.AnswerYesNo(true);
  Command(kPrint);
  // Messages add up over both commands: the refused question, then the accepted question and the
  // error, which is at index 2. No printer was attached in this test.
  ASSERT_EQ(backend_.messages().size(), 3u);
  EXPECT_EQ(backend_.messages()[2].text, "Creo que tiene desconectada la impresora, o ésta no tiene papel.");
  EXPECT_TRUE(backend_.printed().empty());
  EXPECT_EQ(backend_.screen(), marked);
}

TEST_F(SaveAndPrintTest, AFailedPrintJobIsReported) {
  backend_.AttachPrinter(true);
  backend_.AnswerYesNo(true);
  Command(kPrint);
  // The question comes first and the error second. A failed job must leave neither a printed
  // document nor a notice that it was sent.
  ASSERT_EQ(backend_.messages().size(), 2u);
  EXPECT_EQ(backend_.messages()[1].text, MessageText(error::kNoPrinter));
  EXPECT_TRUE(backend_.printed().empty());
  EXPECT_TRUE(backend_.statusNotices().empty());
}

}  // namespace
}  // namespace tremolas
