/*
 * Drives the file name dialog with scripted actions against real folders on disk. Each run queues
 * its script in the headless backend, builds a new dialog on the shared path_ and returns how it
 * ended; an accepted name is written to path_ and so becomes the proposal of the next run, while a
 * cancelled run leaves it alone. A script that ends with the dialog still open yields kCancelled,
 * which is how the tests see that a press of accept did not close it. Messages and beeps add up
 * over the runs of one test.
 */
#include "shell/file_name_dialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless_backend.h"
#include "tests/temporary_folder.h"

namespace tremolas {
namespace {

namespace fs = std::filesystem;
using Action = HeadlessBackend::DialogAction;
using namespace file_dialog_id;

// A folder tree of its own for each test:
//   <root>/Fotos/Viejas/   <root>/.oculta/   <root>/informe.txt   <root>/casa/
class FileNameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With an empty root_ the paths below would be relative, and the folders would be made in the
    // working directory.
    ASSERT_FALSE(root_.empty());
    fs::create_directories(root_ / "Fotos" / "Viejas");
    fs::create_directories(root_ / ".oculta");
    fs::create_directories(root_ / "casa");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test looks at it.
    std::ofstream(root_ / "informe.txt") << "texto";
  }

  // One run of the dialog on `path`, answered by `script`; how it ended.
  DialogOutcome Run(HeadlessBackend::DialogScript script) {
    backend_.AnswerDialog(std::move(script));
    // The pair gives the current folder, where a dialog without a usable proposal starts, and the
    // home folder, where [-~-] leads. The dialog writes an accepted name back to path_.
    FileNameDialog dialog(path_, backend_, {root_, root_ / "casa"});
    return backend_.RunDialog(DialogKind::kFileSave, dialog);
  }
  // Refers to the dialog of the latest Run, so at least one Run must come first: back() on an
  // empty list is undefined.
  const HeadlessBackend::ShownDialog& Shown() const { return backend_.dialogs().back(); }
  std::string In(const fs::path& relative) const { return (root_ / relative).string(); }
  // A folder as the dialog shows it: full, without a slash at the end.
  std::string Folder(const fs::path& relative) const {
    // Normalising can leave a slash at the end: with a root of /tmp/t, ".." becomes "/tmp/", which
    // has no file name, and parent_path() then gives "/tmp". An empty relative path goes the same
    // way and gives the root.
    const fs::path folder = (root_ / relative).lexically_normal();
    return (folder.has_filename() ? folder : folder.parent_path()).string();
  }

  // Must stay declared before root_, which is initialised from it.
  testing::TemporaryFolder folder_;
  const fs::path root_ = folder_.path();
  std::string path_;
  HeadlessBackend backend_{{10, 10}};
};

TEST_F(FileNameDialogTest, FirstSaveListsTheCurrentFolderAndTakesATypedNameAsItIs) {
  EXPECT_EQ(Run({}), DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kName), "");
  EXPECT_FALSE(Shown().enabled.at(kAccept));
  EXPECT_EQ(Shown().texts.at(kDirectory), root_.string());
  // Hidden folders and files are not listed; the root and the home folder
  // stand where drives would.
  EXPECT_EQ(Shown().lists.at(kDirectories), (std::vector<std::string>{"[-/-]", "[-~-]", "[..]", "[casa]", "[Fotos]"}));
  // A screen reader reads them as names.
  EXPECT_EQ(Shown().spokenLists.at(kDirectories),
            (std::vector<std::string>{"Carpeta raíz", "Carpeta personal", "Carpeta de arriba", "Carpeta casa",
                                      "Carpeta Fotos"}));

  // The cancelled run left path_ empty, so there is no proposal to lend an extension.
  EXPECT_EQ(Run({Action::Type(kName, "Mi Foto"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Mi Foto"));
}

TEST_F(FileNameDialogTest, ANameWithoutExtensionGetsThatOfTheProposedFile) {
  path_ = In("Fotos/silla.WMF");
  EXPECT_EQ(Run({Action::Press(kAccept)}), DialogOutcome::kAccepted);  // the proposal itself
  EXPECT_EQ(path_, In("Fotos/silla.WMF"));
  EXPECT_EQ(Shown().texts.at(kName), "silla.WMF");
  EXPECT_EQ(Shown().texts.at(kDirectory), In("Fotos"));

  // Each accepted name is the proposal of the next run: mesa takes .WMF with its capitals,
  // mesa.svg changes the extension to .svg, and ../portada, read from Fotos, lands in the root
  // with .svg.
  EXPECT_EQ(Run({Action::Type(kName, "mesa"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Fotos/mesa.WMF"));
  EXPECT_EQ(Run({Action::Type(kName, "mesa.svg"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Fotos/mesa.svg"));
  EXPECT_EQ(Run({Action::Type(kName, "../portada"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("portada.svg"));
}

TEST_F(FileNameDialogTest, NamesThatListAFolderKeepTheDialogOpen) {
  struct Case {
    const char* name;
    std::string typed;
    fs::path listed;    // relative to the root
    std::string field;  // the name field afterwards
    int beeps;
  };
  // After a folder is entered the field returns to the proposed name, and after a wildcard it
  // keeps the pattern alone. A missing folder leaves both the listing and the typed text as they
  // were.
  const std::vector<Case> cases{
      {"a typed folder is entered", "Fotos", "Fotos", "x.png", 0},
      {"a folder with a slash", "Fotos/Viejas/", "Fotos/Viejas", "x.png", 0},
      {"dot dot from the root", "..", "..", "x.png", 0},
      {"a wildcard lists its folder", "Fotos/*.*", "Fotos", "*.*", 0},
      {"a wildcard in a missing folder beeps", "nada/*.png", "", "nada/*.png", 1},
      {"a missing folder beeps", "nada/", "", "nada/", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    path_ = In("x.png");
    // The backend's count is never reset between cases, so each one measures its own difference.
    const int beepsBefore = backend_.beeps();
    EXPECT_EQ(Run({Action::Type(kName, c.typed), Action::Press(kAccept)}),
              DialogOutcome::kCancelled);  // then cancelled
    EXPECT_EQ(path_, In("x.png"));
    EXPECT_EQ(Shown().texts.at(kDirectory), Folder(c.listed));
    EXPECT_EQ(Shown().texts.at(kName), c.field);
    EXPECT_EQ(backend_.beeps() - beepsBefore, c.beeps);
  }
}

TEST_F(FileNameDialogTest, ClickingProposesAFolderAndDoubleClickingEntersIt) {
  path_ = In("Fotos/Viejas/silla.wmf");
  // The run starts in Fotos/Viejas. The double click moves up to Fotos; the single click only puts
  // the folder before the name in the field, and the listing stays on Fotos.
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[..]"), Action::Select(kDirectories, "[Viejas]")}),
            DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kName), "Viejas/silla.wmf");
  EXPECT_EQ(Shown().texts.at(kDirectory), In("Fotos"));
  // Return with the focus on the list enters the folder the field shows.
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[..]"), Action::Select(kDirectories, "[Viejas]"),
                 Action::Press(kAccept)}),
            DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kDirectory), In("Fotos/Viejas"));
  EXPECT_EQ(Shown().texts.at(kName), "silla.wmf");

  // Up twice from Fotos/Viejas reaches the root, then casa is entered; silla takes .wmf from the
  // proposal, which the cancelled runs kept.
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[..]"), Action::DoubleClick(kDirectories, "[..]"),
                 Action::DoubleClick(kDirectories, "[casa]"), Action::Type(kName, "silla"), Action::Press(kAccept)}),
            DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("casa/silla.wmf"));

  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[-/-]")}), DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kDirectory), "/");
  // The root of the file system has no parent to offer.
  EXPECT_EQ(std::count(Shown().lists.at(kDirectories).begin(), Shown().lists.at(kDirectories).end(), "[..]"), 0);
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[-~-]")}), DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kDirectory), In("casa"));
  EXPECT_EQ(Shown().texts.at(kName), "silla.wmf");
}

TEST_F(FileNameDialogTest, AceptarNeedsANameAndCancelKeepsThePath) {
  path_ = In("Fotos/silla.wmf");
  // Emptying the field disables accept, so the press has no effect and the script ends with the
  // dialog open.
  EXPECT_EQ(Run({Action::Type(kName, ""), Action::Press(kAccept)}), DialogOutcome::kCancelled);
  EXPECT_FALSE(Shown().enabled.at(kAccept));
  // Cancel ends the dialog at once; the press of accept after it must not save "otra".
  EXPECT_EQ(Run({Action::Type(kName, "otra"), Action::Press(kCancel), Action::Press(kAccept)}),
            DialogOutcome::kCancelled);
  EXPECT_EQ(path_, In("Fotos/silla.wmf"));
}

TEST_F(FileNameDialogTest, AProposalInAMissingFolderListsTheCurrentOne) {
  // SetUp makes no folder borrada, so the listing falls back to root_ and a wildcard replaces the
  // proposed name in the field.
  path_ = In("borrada/silla.wmf");
  EXPECT_EQ(Run({}), DialogOutcome::kCancelled);
  EXPECT_EQ(Shown().texts.at(kDirectory), root_.string());
  EXPECT_EQ(Shown().texts.at(kName), "*.*");
  EXPECT_EQ(Run({Action::Type(kName, "silla"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("silla.wmf"));  // the extension still comes from the proposal
}

// A name in a folder that does not exist is refused in the dialog, saying
// so, and the dialog keeps the name and the folder typed, for correcting.
TEST_F(FileNameDialogTest, ANameInAMissingFolderIsRefusedAndKeptForCorrecting) {
  EXPECT_EQ(Run({Action::Type(kName, "Fotos/Nuevas/silla.svg"), Action::Press(kAccept)}), DialogOutcome::kCancelled);
  // Fatal, because the next check indexes the first message.
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_NE(backend_.messages()[0].text.find(In("Fotos/Nuevas/silla.svg") + ": no existe la carpeta"),
            std::string::npos)
      << backend_.messages()[0].text;
  EXPECT_EQ(Shown().texts.at(kName), "Fotos/Nuevas/silla.svg");
  EXPECT_EQ(Shown().selectedText, kName);
  EXPECT_EQ(Shown().texts.at(kDirectory), root_.string());
  EXPECT_EQ(path_, "");
  // The same text is accepted once the folder exists, so the refusal depended on the disk and not
  // on the form of the name.
  fs::create_directories(root_ / "Fotos" / "Nuevas");
  EXPECT_EQ(Run({Action::Type(kName, "Fotos/Nuevas/silla.svg"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Fotos/Nuevas/silla.svg"));
}

TEST_F(FileNameDialogTest, AfterAFolderIsEnteredReturnTakesTheNameInIt) {
  path_ = In("silla.wmf");
  // Unlike a single click, a double click leaves no folder in the name field, so accept saves
  // there instead of entering a folder.
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[casa]"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("casa/silla.wmf"));
  EXPECT_EQ(Run({Action::DoubleClick(kDirectories, "[..]"), Action::DoubleClick(kDirectories, "[Fotos]"),
                 Action::Press(kAccept)}),
            DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("Fotos/silla.wmf"));
}

TEST_F(FileNameDialogTest, NamesUpToTheSystemsLimitAreTakenWholeAndLongerOnesRefusedAloud) {
  const std::string accent = "\xC3\xB1";  // ñ: two bytes, one character
  // The last name is 251 + 4 = 255 bytes, the longest file name usual on Linux file systems. The
  // one with the accent has 126 bytes but 125 characters.
  for (const std::string& name :
       {std::string(80, 'a') + ".wmf", std::string(120, 'n') + accent + ".svg", std::string(251, 'b') + ".png"}) {
    SCOPED_TRACE(name.size());
    EXPECT_EQ(Run({Action::Type(kName, name), Action::Press(kAccept)}), DialogOutcome::kAccepted);
    EXPECT_EQ(path_, In(name));
  }
  EXPECT_TRUE(backend_.messages().empty());

  // Each piece adds 201 bytes: twenty make 4020, so the loop adds one more and stops at 4221, past
  // the 4096 of a Linux path. Every folder name is short enough by itself; only the whole is too
  // long.
  std::string deep;
  while (deep.size() <= 4096) deep += std::string(200, 'c') + "/";
  // The first name breaks the limit of a single name, with 252 + 4 = 256 bytes, and the second
  // that of the whole path.
  for (const std::string& name : {std::string(252, 'd') + ".wmf", deep + "e.wmf"}) {
    SCOPED_TRACE(name.size());
    path_ = In("antes.wmf");
    const std::size_t messagesBefore = backend_.messages().size();
    EXPECT_EQ(Run({Action::Type(kName, name), Action::Press(kAccept)}),
              DialogOutcome::kCancelled);  // kept open, then cancelled
    EXPECT_EQ(path_, In("antes.wmf"));
    ASSERT_EQ(backend_.messages().size(), messagesBefore + 1);
    EXPECT_NE(backend_.messages().back().text.find("demasiado largo"), std::string::npos);
    EXPECT_EQ(Shown().texts.at(kName), name);
  }
}

TEST_F(FileNameDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  path_ = In("nueva.txt");
  // No answer is "no", the default; the dialog stays open on the name.
  EXPECT_EQ(Run({Action::Type(kName, "informe.txt"), Action::Press(kAccept)}), DialogOutcome::kCancelled);
  EXPECT_EQ(path_, In("nueva.txt"));
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].text, "¿Quiere sustituir el fichero " + In("informe.txt") + "?");
  EXPECT_EQ(backend_.messages()[0].icon, MessageIcon::Question);

  // Answers are taken in order, one for each question: the first accept gets "no" and keeps the
  // dialog open, the second gets "yes" and replaces the file.
  backend_.AnswerYesNo(false);
  backend_.AnswerYesNo(true);
  EXPECT_EQ(Run({Action::Type(kName, "informe.txt"), Action::Press(kAccept), Action::Press(kAccept)}),
            DialogOutcome::kAccepted);
  EXPECT_EQ(path_, In("informe.txt"));
  // One question from the first run and two from this one.
  EXPECT_EQ(backend_.messages().size(), 3u);
  // A name that is new asks nothing.
  EXPECT_EQ(Run({Action::Type(kName, "otra.txt"), Action::Press(kAccept)}), DialogOutcome::kAccepted);
  EXPECT_EQ(backend_.messages().size(), 3u);
}

}  // namespace
}  // namespace tremolas
