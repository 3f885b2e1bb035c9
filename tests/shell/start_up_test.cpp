/*
 * Drives the program on a headless window: scripted dialog answers are queued first, then StartUp
 * or a MainWindow handles messages, and the tests read back the state, the menu, the dialogs shown
 * and the pixels of the screen. Expected screens are largely built from the recordings the program
 * itself keeps, replayed on a cleared canvas, so what is tested is that screen, recording and
 * options agree, not that they match stored images. The first tests call StartUp themselves; the
 * MainWindowTest ones begin where a start-up with the default data ended. An answer must be queued
 * before the command that opens its dialog, because the command runs the dialog to its end before
 * it returns.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "picture/png_writer.h"
#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "tests/picture/caption_line.h"

namespace tremolas {
namespace {

using Action = HeadlessBackend::DialogAction;
using Script = HeadlessBackend::DialogScript;

// Small enough to compare whole screens pixel by pixel. Tests that resize use other sizes, and
// those must then be passed to the helpers below, which take this one as their default.
constexpr ClientSize kWindowSize{160, 120};
// A script is the list of actions given to a dialog. Pressing button 1 with nothing typed accepts
// the fields as the dialog opened them; button 2, used further down, leaves it.
const Script kDrawTheDefault{Action::Press(1)};

// A canvas just constructed is blank, so equality with a new one of the same size means nothing
// was drawn, not even the border of the picture area.
bool AllWhite(const PixelCanvas& canvas) { return canvas == PixelCanvas(canvas.Size()); }

// The screen after clearing the picture area and replaying `picture`.
PixelCanvas ClearedAndReplayed(const Picture& picture, ClientSize size = kWindowSize) {
  PixelCanvas canvas(size);
  // The rectangle comes first because the program clears the picture area with one before it
  // replays. Without its border the comparison with a real screen would fail along the edges.
  canvas.Rectangle(0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height));
  picture.PlayOnto(canvas);
  return canvas;
}

// The check marks of the option groups must be exactly these.
void ExpectCheckMarks(const HeadlessBackend& backend, std::vector<std::int16_t> checked) {
  // The whole range of command ids is walked, not just the expected ones, so a mark left behind on
  // the previous choice of a group fails as surely as one that is absent.
  for (std::int16_t id = 11; id <= 52; ++id) {
    const bool expected = std::find(checked.begin(), checked.end(), id) != checked.end();
    EXPECT_EQ(backend.MenuItemChecked(id), expected) << "item " << id;
  }
}

void ExpectDefaultOptions(const ProgramState& state, const HeadlessBackend& backend) {
  // State and menu are compared together because they are separate copies of the same choice: 26
  // goes with the curvature readout, 17 with opaque, 20 with the lines above, 31 with depth 1 and
  // 50 with 20 mesh lines.
  EXPECT_EQ(state.toolMode, ToolMode::kCurvatureReadout);
  EXPECT_EQ(state.surfaceMode, SurfaceMode::kOpaque);
  EXPECT_EQ(state.linesSide, LinesSide::kAbove);
  EXPECT_EQ(state.depth, 1);
  EXPECT_EQ(state.meshLines, 20);
  ExpectCheckMarks(backend, {26, 17, 20, 31, 50});
  // These commands must be usable again once the computation is over, as the menu is disabled
  // while one runs.
  for (const std::int16_t id : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 35, 41, 52}) {
    EXPECT_TRUE(backend.MenuItemEnabled(id)) << "item " << id;
  }
}

TEST(StartUp, TheMenuShowsTheDefaultOptionsBeforeTheFirstReset) {
  HeadlessBackend backend(kWindowSize);
  // An empty optional means the window was created. No StartUp is called here, so the marks come
  // from creating the window alone.
  ASSERT_FALSE(backend.CreateMainWindow().has_value());
  ExpectCheckMarks(backend, {26, 17, 20, 31, 50});
}

TEST(StartUp, EndsWithZeroWithoutComputingWhenTheFirstDialogIsNotAccepted) {
  // In the second script a side of 0 is refused by the first press and the dialog stays open, so
  // the third action still reaches the same dialog and cancels it. One script therefore covers
  // both presses.
  const std::vector<std::pair<const char*, Script>> endings{
      {"cancel", {Action::Press(2)}},
      {"sides refused, then cancel", {Action::Type(18, "0"), Action::Press(1), Action::Press(2)}},
  };
  for (const auto& [name, script] : endings) {
    SCOPED_TRACE(name);
    // Backend and program are new for each script, so nothing recorded or shown in the first run
    // can satisfy or spoil the checks of the second.
    HeadlessBackend backend(kWindowSize);
    backend.AnswerDialog(script);
    Program program(backend);
    // Leaving the first dialog is an ordinary end, so the exit code is 0. The checks that follow
    // show that it happened before the wait notice, before any drawing and before painting was
    // enabled.
    EXPECT_EQ(StartUp(backend, program), 0);
    EXPECT_TRUE(backend.notices().empty());
    EXPECT_TRUE(AllWhite(backend.screen()));
    EXPECT_TRUE(program.canvas().Pictures().opaqueBase.Empty());
    EXPECT_FALSE(program.state().paintEnabled);
  }
}

TEST(StartUp, EndsWith255WhenTheWindowCannotBeOpened) {
  HeadlessBackend backend(kWindowSize);
  backend.RefuseWindow("no hay pantalla");
  EXPECT_EQ(StartUp(backend), kExitNoWindow);
  // The window is opened before the data dialog is shown, so a refusal must end the program
  // without a dialog ever having appeared.
  EXPECT_TRUE(backend.dialogs().empty());
}

// A picture as the screen shows it: on the picture area cleared, its border
// in the black pen.
PixelCanvas OnAClearedArea(const Picture& picture, ClientSize size) {
  PixelCanvas canvas(size);
  canvas.Rectangle(0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height));
  picture.PlayOnto(canvas);
  return canvas;
}

TEST(StartUp, ComputesTheFirstPictureUnderTheWaitNoticeAndRunsTheLoop) {
  HeadlessBackend backend(kWindowSize);
  backend.AnswerDialog(kDrawTheDefault);
  Program program(backend);
  // No message is posted, so the loop ends once the headless queue has nothing left, and StartUp
  // returns 0 with the program still intact for inspection.
  EXPECT_EQ(StartUp(backend, program), 0);

  const ProgramState& state = program.state();
  EXPECT_TRUE(state.moveSeen);
  EXPECT_TRUE(state.sizeSeen);
  EXPECT_TRUE(state.paintEnabled);
  // Exactly one notice is expected, and it must be closed again by the time the loop has run.
  EXPECT_EQ(backend.notices(), std::vector{NoticeKind::kWait});
  EXPECT_FALSE(backend.noticeOpen());
  // The default cursor from the start, the wait cursor while computing.
  EXPECT_EQ(backend.cursorsShown(), (std::vector{CursorRole::Default, CursorRole::Wait, CursorRole::Default}));
  // The metric is the last pixel column, counted from 0, and not the width: a window 160 wide
  // gives 159.
  EXPECT_EQ(state.metrics.clientW, kWindowSize.width - 1);
  ExpectDefaultOptions(state, backend);
  // The screen shows the opaque base, which holds the surface and the
  // caption, on the cleared picture area with its border in the black pen.
  const Picture& base = program.canvas().Pictures().opaqueBase;
  // The recording and the screen are first shown not to be blank, since two empty pictures would
  // also pass the comparison below.
  EXPECT_FALSE(base.Empty());
  EXPECT_FALSE(AllWhite(backend.screen()));
  EXPECT_EQ(backend.screen(), OnAClearedArea(base, kWindowSize));
  // Every later picture is framed alike: a refresh that clears first shows the same screen.
  const PixelCanvas first = backend.screen();
  program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
  EXPECT_EQ(backend.screen(), first);
}

TEST(StartUp, OnAHighDensityScreenTheCaptionAndLinesAreAtTheRatio) {
  constexpr ClientSize kDeviceSize{1280, 904};
  HeadlessBackend backend(kDeviceSize);
  backend.SetPixelRatio(2);
  backend.AnswerDialog(kDrawTheDefault);
  Program program(backend);
  EXPECT_EQ(StartUp(backend, program), 0);

  const ClientMetrics& metrics = program.state().metrics;
  EXPECT_EQ(metrics.pixelRatio, 2);
  // Integer division counts here: 904 / 20 is 45, and the fixed 20 is doubled by the ratio to 40,
  // which leaves a frame bottom of 904 - 45 - 40 = 819.
  EXPECT_EQ(metrics.frameBottom, 904 - 904 / 20 - 2 * 20);
  // The caption is picked out of the recording by record type. The order of the records is kept,
  // so the lines can be compared from the top one down.
  std::vector<TextRecord> texts;
  for (const PictureRecord& record : program.canvas().Pictures().opaqueBase.Records()) {
    if (const auto* text = std::get_if<TextRecord>(&record)) texts.push_back(*text);
  }
  ASSERT_EQ(texts.size(), 3u);
  // Distances of the caption lines from the bottom edge, in device pixels. They give y = 794, 826
  // and 858, a line spacing of 32.
  const int rises[] = {110, 78, 46};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].x, 40);
    EXPECT_EQ(texts[i].y, 904 - rises[i]);
  }
  // The screen draws the recording two device pixels to a pixel.
  PixelCanvas atTheRatio(kDeviceSize);
  // The ratio has to be set before anything is drawn, because it governs how the rectangle and the
  // replayed records are put on the canvas.
  atTheRatio.SetPixelRatio(2);
  atTheRatio.Rectangle(0, 0, kDeviceSize.width, kDeviceSize.height);
  program.canvas().Pictures().opaqueBase.PlayOnto(atTheRatio);
  EXPECT_TRUE(backend.screen() == atTheRatio);
  // The same recording rendered without being given the ratio must look different. Otherwise the
  // equality above would hold even if the ratio had no effect on drawing.
  EXPECT_FALSE(backend.screen() == RenderPicture(program.canvas().Pictures().opaqueBase, kDeviceSize));
}

TEST(StartUp, KeepsTheDialogOpenUntilAFormulaIsAccepted) {
  HeadlessBackend backend(kWindowSize);
  // All four actions belong to one dialog. The first press meets a formula that breaks off after
  // the plus sign, so the message appears and the dialog stays; the second press finds the
  // corrected text and closes it.
  backend.AnswerDialog({Action::Type(102, "x+"), Action::Press(1), Action::Type(102, "x^2-y^2"), Action::Press(1)});
  Program program(backend);
  EXPECT_EQ(StartUp(backend, program), 0);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0].title, kErrorTitle);
  EXPECT_EQ(backend.messages()[0].text, MessageText(error::kFormulaNotUnderstood));
  EXPECT_EQ(backend.beeps(), 2);
  // The state holds the accepted text, so the refused "x+" has left nothing behind.
  EXPECT_EQ(program.state().formulaText, "x^2-y^2");
  EXPECT_FALSE(program.canvas().Pictures().opaqueBase.Empty());
}

TEST(StartUp, AfterTheWarningOfACloseViewpointTheSecondOkDrawsWhatTheFieldsSay) {
  HeadlessBackend backend(kWindowSize);
  // Sides of 2 about the centre 0 make the rectangle run from -1 to 1. The viewpoint (1.5, 0, 3)
  // stands over x = 1.5, only 0.5 beyond the edge, which brings the warning. Button 113 comes
  // before the coordinates because it fills the viewpoint fields itself and would overwrite what
  // had been typed. After the warning just x changes, to 9, and the next press draws.
  backend.AnswerDialog({Action::Type(18, "2"), Action::Type(19, "2"), Action::Press(113), Action::Type(20, "1.5"),
                        Action::Type(21, "0"), Action::Type(22, "3"), Action::Press(1), Action::Type(20, "9"),
                        Action::Press(1)});
  Program program(backend);
  EXPECT_EQ(StartUp(backend, program), 0);
  ASSERT_EQ(backend.messages().size(), 1u);
  EXPECT_EQ(backend.messages()[0].text, MessageText(error::kViewpointFootClose));
  const ProgramState& state = program.state();
  EXPECT_EQ(state.viewpoint.x, 9);  // the numbers of the second press, as the dialog showed them
  EXPECT_EQ(state.viewpointXText, "9");
  EXPECT_FALSE(program.canvas().Pictures().opaqueBase.Empty());
}

TEST(StartUp, LeavesOnlyWhenSalirIsAnsweredYes) {
  HeadlessBackend backend(kWindowSize);
  backend.AnswerDialog(kDrawTheDefault);
  // The answers are used in the order given: the first request to leave is declined, the second
  // accepted.
  backend.AnswerYesNo(false);
  backend.AnswerYesNo(true);
  // Command 16 asks to leave and 11 opens the about box. Placing 11 between the two shows that the
  // program still handles commands after the answer no.
  for (const std::int16_t command : {16, 11, 16}) backend.Post(WindowMessage::Command(command));
  EXPECT_EQ(StartUp(backend), 0);
  // The loop must end because of the answer yes, and not because the posted messages were used up.
  EXPECT_FALSE(backend.ranDry());
  ASSERT_EQ(backend.messages().size(), 2u);
  EXPECT_EQ(backend.messages()[0].title, "Tremolas");
  EXPECT_EQ(backend.messages()[0].text, " ¿Está seguro de que desea salir? ");
  EXPECT_EQ(backend.messages()[0].icon, MessageIcon::Warning);
  // Yes/no questions are counted among the messages, so the dialogs are just the data entry at the
  // start and the about box.
  EXPECT_EQ(backend.dialogs().size(), 2u);  // the about box between the two
}

// A program after its first computation, driven message by message.
class MainWindowTest : public ::testing::Test {
 protected:
  // StartUp uses up the queued answer, so a test that opens the data dialog again has to queue its
  // own. From here the tests send messages to window_, which works on the same program.
  void SetUp() override {
    backend_.AnswerDialog(kDrawTheDefault);
    ASSERT_EQ(StartUp(backend_, program_), 0);
  }

  void Send(const WindowMessage& message) { window_.Handle(message); }
  void Command(std::int16_t id) { Send(WindowMessage::Command(id)); }
  // Hands the window system's waiting messages to the window.
  void DeliverAll() {
    while (const std::optional<WindowMessage> message = backend_.PeekMessage()) Send(*message);
  }
  // A reference to the program's own recordings, not a copy: some tests empty one through it to
  // find out whether the program records it again.
  PictureState& pictures() { return program_.canvas().Pictures(); }
  ProgramState& state() { return program_.state(); }

  // The order of these members matters. They are constructed from top to bottom, and the program
  // needs the backend, while the window needs both.
  HeadlessBackend backend_{kWindowSize};
  Program program_{backend_};
  MainWindow window_{program_, backend_};
};

TEST_F(MainWindowTest, LoFijoYoWritesTheViewpointThatDibujarTakesBackAndTheCaptionShows) {
  // Button 113 turns the automatic viewpoint into typed numbers, and button 1 then accepts them.
  backend_.AnswerDialog({Action::Press(113), Action::Press(1)});
  Command(menu_id::kNewData);
  EXPECT_TRUE(backend_.messages().empty());
  ASSERT_EQ(backend_.dialogs().size(), 2u);
  // Index 0 is the dialog of the start-up, so the one opened by this command is at index 1.
  const auto& typed = backend_.dialogs()[1].texts;
  EXPECT_EQ(typed.at(20), " 5.8");
  EXPECT_EQ(typed.at(21), " 2.5");
  EXPECT_EQ(typed.at(22), " 2.1");
  EXPECT_FALSE(state().autoViewpoint);
  // Exact equality is intended. The viewpoint is now what the text " 5.8" reads as, not the
  // computed value that was rounded to one decimal for the field, so the picture and its caption
  // speak of the same point.
  EXPECT_EQ(state().viewpoint.x, 5.8L);
  EXPECT_EQ(state().viewpoint.y, 2.5L);
  EXPECT_EQ(state().viewpoint.z, 2.1L);
  // The caption line is looked up by a word in it. The bounds in the next check follow from the
  // default side of 1.5 about 0: half of it is 0.75 each way.
  EXPECT_EQ(testing::CaptionLine(pictures().opaqueBase, "vista"), "vista desde el punto ( 5.8 ,  2.5 , 2.1) ");
  EXPECT_EQ(testing::CaptionLine(pictures().opaqueBase, "en el"),
            "en el rectángulo  -0.75 < x <  0.75,  -0.75 < y <  0.75 ,");
}

TEST_F(MainWindowTest, OptionCommandsSetTheOptionAndMoveItsCheckMark) {
  struct Case {
    std::int16_t command;
    std::vector<std::int16_t> checked;
  };
  // The rows build on one another, so each list also carries the marks set by earlier rows.
  // Command 33, for example, moves the depth mark from 31 to 33 while the tool chosen by 24 stays
  // marked.
  const std::vector<Case> cases{
      {21, {26, 17, 21, 31, 50}}, {20, {26, 17, 20, 31, 50}}, {24, {24, 17, 20, 31, 50}},
      {33, {24, 17, 20, 33, 50}}, {45, {24, 17, 20, 33, 45}}, {22, {22, 17, 20, 33, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Command(c.command);
    ExpectCheckMarks(backend_, c.checked);
  }
  EXPECT_EQ(state().toolMode, ToolMode::kAsymptoticLines);
  EXPECT_EQ(state().depth, 3);
  EXPECT_EQ(state().meshLines, 6);
  // The first row chose the lower side and the second went back, so the upper one is in force
  // here. The command after this checks the state for the lower side too.
  EXPECT_EQ(state().linesSide, LinesSide::kAbove);
  Command(21);
  EXPECT_EQ(state().linesSide, LinesSide::kBelow);
}

TEST_F(MainWindowTest, SurfaceSwitchesResetTheOptionsButOpaqueWhileOpaqueOnlyRechecks) {
  // Depth 3 serves as the witness: choosing opaque while it is already opaque leaves it alone, and
  // the switch to transparent puts it back to 1.
  Command(33);
  Command(17);
  EXPECT_EQ(state().depth, 3);
  ExpectCheckMarks(backend_, {26, 17, 20, 33, 50});

  Command(18);
  EXPECT_EQ(state().surfaceMode, SurfaceMode::kTransparent);
  EXPECT_EQ(state().depth, 1);
  ExpectCheckMarks(backend_, {26, 18, 20, 31, 50});
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(pictures().transparentBase));

  // The tool is changed before going back, so that the defaults found afterwards must come from
  // the switch itself.
  Command(24);
  Command(17);
  ExpectDefaultOptions(state(), backend_);
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(pictures().opaqueBase));
}

// The pixels of a canvas that are not white.
std::vector<PixelPoint> Ink(const PixelCanvas& canvas) {
  // Points are collected row by row from the top left, including the border that the replay helper
  // draws.
  std::vector<PixelPoint> ink;
  for (std::int16_t y = 0; y < canvas.Size().height; ++y) {
    for (std::int16_t x = 0; x < canvas.Size().width; ++x) {
      if (canvas.PixelAt(x, y) != kWhite) ink.push_back({x, y});
    }
  }
  return ink;
}

// How many of `ink` lie farther than a pixel from every inked pixel of `canvas`.
std::size_t AwayFrom(const std::vector<PixelPoint>& ink, const PixelCanvas& canvas) {
  // A distance of up to one pixel in either direction, diagonals included, counts as the same
  // line. The result is thus 0 when all the ink is covered by the other canvas, and it is not
  // symmetric: swapping the two pictures asks a different question.
  std::size_t away = 0;
  for (const PixelPoint p : ink) {
    bool near = false;
    // Both loops stop at the first inked neighbour. For ink on the border they also ask for
    // coordinates just outside the canvas, such as -1, so PixelAt has to accept those.
    for (int dy = -1; dy <= 1 && !near; ++dy) {
      for (int dx = -1; dx <= 1 && !near; ++dx) near = canvas.PixelAt(p.x + dx, p.y + dy) != kWhite;
    }
    away += near ? 0 : 1;
  }
  return away;
}

// "Ocultas a trazos" is a third choice beside "Opaca" and "Transparente": the
// outline the opaque surface shows, and in dashes the rest of what the
// transparent one shows.
TEST_F(MainWindowTest, OcultasATrazosDrawsTheOpaqueOutlineAndTheHiddenOneDashed) {
  // Copies of the pixels are kept, because the later commands change what the program shows. The
  // transparent picture can be taken only after its command, which is what records it.
  const PixelCanvas opaque = ClearedAndReplayed(pictures().opaqueBase);
  Command(menu_id::kTransparent);
  const PixelCanvas transparent = ClearedAndReplayed(pictures().transparentBase);
  Command(menu_id::kDashed);
  EXPECT_EQ(state().surfaceMode, SurfaceMode::kDashed);
  EXPECT_TRUE(backend_.MenuItemChecked(menu_id::kDashed));
  EXPECT_FALSE(backend_.MenuItemChecked(menu_id::kTransparent));
  EXPECT_FALSE(backend_.MenuItemChecked(menu_id::kOpaque));
  const PixelCanvas dashed = ClearedAndReplayed(pictures().dashedBase);
  EXPECT_EQ(backend_.screen(), dashed);

  const std::vector<PixelPoint> opaqueInk = Ink(opaque);
  const std::vector<PixelPoint> dashedInk = Ink(dashed);
  const std::vector<PixelPoint> transparentInk = Ink(transparent);
  // What is hidden is there, in dashes: away from the opaque outline, and
  // less of it than the transparent surface shows.
  EXPECT_GT(AwayFrom(dashedInk, opaque), 0U);
  EXPECT_LT(dashedInk.size(), transparentInk.size());
  // Read with the line after it, this places the dashed picture between the other two: it covers
  // the whole opaque outline and adds nothing that the transparent surface lacks.
  EXPECT_EQ(AwayFrom(opaqueInk, dashed), 0U);
  EXPECT_EQ(AwayFrom(dashedInk, transparent), 0U);

  Command(menu_id::kOpaque);
  EXPECT_EQ(state().surfaceMode, SurfaceMode::kOpaque);
  EXPECT_FALSE(backend_.MenuItemChecked(menu_id::kDashed));
  EXPECT_EQ(backend_.screen(), opaque);
}

TEST_F(MainWindowTest, TransparentBaseIsRecordedOncePerComputation) {
  Command(18);
  ASSERT_FALSE(pictures().transparentBase.Empty());
  // Left empty, it shows whether the next switch records it again.
  pictures().transparentBase = Picture();
  // Going to opaque and back would fill the recording again if the switch recorded it each time.
  // It stays empty, so the screen shows only the cleared area with its border.
  Command(17);
  Command(18);
  EXPECT_TRUE(pictures().transparentBase.Empty());
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(Picture()));

  // A new size makes the kept recording out of date, so the computation that follows has to
  // produce it again.
  backend_.ResizeClient({150, 110});
  DeliverAll();
  Command(18);
  EXPECT_FALSE(pictures().transparentBase.Empty());
}

TEST_F(MainWindowTest, RestaurarShowsTheBaseWithoutWhatWasDrawnSince) {
  Command(18);
  // The line goes through the program's canvas, which also records it. A restore that cleaned only
  // the screen would bring the line back at the next repaint, and the paint message below tests
  // for that.
  program_.canvas().CanvasMoveTo(0, 0);
  program_.canvas().CanvasLineTo(100, 100);
  Command(13);
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(pictures().transparentBase));
  Send(WindowMessage::Of(MessageKind::kPaint));
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(pictures().transparentBase));
}

TEST_F(MainWindowTest, MoveReplaysThePictureOnACleanScreen) {
  const Picture* base = &pictures().opaqueBase;
  const std::size_t baseRecords = base->RecordCount();
  // This line is drawn straight on the screen, behind the program's back. It is in no recording,
  // so replaying the picture on a cleared area must remove it.
  backend_.screen().MoveTo(0, 0);
  backend_.screen().LineTo(150, 110);
  Send(WindowMessage::Of(MessageKind::kMove));
  EXPECT_EQ(backend_.screen(), ClearedAndReplayed(*base));
  EXPECT_EQ(base->RecordCount(), baseRecords);  // no computation
}

TEST_F(MainWindowTest, ResizeAndRestoreComputeAgainButMinimiseDoesNot) {
  // Emptying the recording makes a computation visible: it is filled only if the program computes
  // again. Depth 3 shows in the same way whether the options were reset.
  pictures().opaqueBase = Picture();
  Command(33);
  // A client area of 0 by 0 is how the window looks when minimised. There is nothing to compute
  // for it, and the emptied recording must stay empty.
  backend_.ResizeClient({0, 0});
  DeliverAll();
  EXPECT_TRUE(pictures().opaqueBase.Empty());
  EXPECT_EQ(state().depth, 3);

  backend_.ResizeClient({140, 100});
  DeliverAll();
  EXPECT_FALSE(pictures().opaqueBase.Empty());
  EXPECT_EQ(state().metrics.clientW, 139);
  EXPECT_EQ(backend_.screen().Size(), (ClientSize{140, 100}));
  EXPECT_EQ(state().depth, 3);
}

// A resize computes the picture for the new size and keeps every option: the
// surface shown transparent, the tool, the lines side, the depth, the marks.
TEST_F(MainWindowTest, AResizeKeepsTheOptionsTheSurfaceModeAndTheMarks) {
  // The surface switch has to come first because it resets the other options; given after them, it
  // would undo the choices whose survival is tested here.
  Command(menu_id::kTransparent);
  // The list in braces must have a single element type for the loop to deduce it, hence the
  // explicit type around 33.
  for (const std::int16_t id : {menu_id::kGeodesic, menu_id::kLinesBothSides, std::int16_t{33}}) Command(id);
  Command(menu_id::kPaintMesh);
  const std::vector<std::int16_t> checked{menu_id::kGeodesic, menu_id::kTransparent, menu_id::kLinesBothSides, 33, 50};
  ExpectCheckMarks(backend_, checked);
  backend_.ResizeClient({200, 150});
  DeliverAll();
  EXPECT_EQ(state().surfaceMode, SurfaceMode::kTransparent);
  EXPECT_EQ(state().toolMode, ToolMode::kGeodesic);
  EXPECT_EQ(state().linesSide, LinesSide::kBothSides);
  EXPECT_EQ(state().depth, 3);
  EXPECT_EQ(state().marks.size(), 1u);
  ExpectCheckMarks(backend_, checked);
  EXPECT_TRUE(backend_.MenuItemEnabled(menu_id::kUndo));
  // The transparent surface of the new size, with the mesh over it.
  ASSERT_FALSE(pictures().transparentBase.Empty());
  const PixelCanvas bare = ClearedAndReplayed(pictures().transparentBase, {200, 150});
  // The screen must differ from the bare surface, which shows that the mesh was drawn again at the
  // new size. Undoing that one mark then has to leave exactly the bare surface.
  EXPECT_NE(backend_.screen(), bare);
  Command(menu_id::kUndo);
  EXPECT_EQ(backend_.screen(), bare);
}

TEST_F(MainWindowTest, BorderDragEndsAsIfEverySizeWasComputed) {
  // A second program serves as the reference. It handles the message of each width from 100 to 150
  // at once, while the fixture's window receives nothing until all six changes have been made.
  HeadlessBackend stepwise(kWindowSize);
  stepwise.AnswerDialog(kDrawTheDefault);
  Program program(stepwise);
  ASSERT_EQ(StartUp(stepwise, program), 0);
  MainWindow window(program, stepwise);
  for (std::int16_t width = 100; width <= 150; width += 10) {
    backend_.ResizeClient({width, 90});
    stepwise.ResizeClient({width, 90});
    window.Handle(*stepwise.PeekMessage());
  }
  DeliverAll();
  EXPECT_EQ(backend_.screen().Size(), (ClientSize{150, 90}));
  EXPECT_EQ(backend_.screen(), stepwise.screen());
  // The recordings are compared as well as the pixels, since two different recordings could still
  // look alike on the screen.
  EXPECT_EQ(pictures().opaqueBase.Records(), program.canvas().Pictures().opaqueBase.Records());
}

TEST_F(MainWindowTest, NewDataCancelledKeepsThePictureAndAcceptedComputesAgain) {
  const PixelCanvas shown = ClearedAndReplayed(pictures().opaqueBase);
  backend_.AnswerDialog({Action::Press(2)});
  Command(14);
  EXPECT_EQ(backend_.screen(), shown);

  // The answer waits in the queue while command 33 runs, as that opens no dialog. Depth 3 is set
  // so that the return to the defaults after the new data can be noticed.
  backend_.AnswerDialog({Action::Type(102, "x^2+y^2"), Action::Press(1)});
  Command(33);
  Command(14);
  EXPECT_EQ(state().formulaText, "x^2+y^2");
  EXPECT_NE(backend_.screen(), shown);
  ExpectDefaultOptions(state(), backend_);
}

TEST_F(MainWindowTest, MenusAreDisabledWhileAComputationRunsSaveForPrintingAndLeaving) {
  std::map<std::int16_t, bool> enabledWhileComputing;
  // The callback runs while the error message is on show, which is still within the computation,
  // so it sees the menu as it is then. Ids without an item are passed over.
  backend_.OnMessage([&](const HeadlessBackend::ShownMessage&) {
    for (std::int16_t id = 11; id <= 52; ++id) {
      if (backend_.HasMenuItem(id)) enabledWhileComputing[id] = backend_.MenuItemEnabled(id);
    }
  });
  // A figure too tall stops the computation with its message.
  backend_.AnswerDialog({Action::Type(102, "100x"), Action::Press(1)});
  Command(14);
  ASSERT_EQ(backend_.messages().size(), 1u);
  EXPECT_EQ(backend_.messages()[0].text, MessageText(error::kFigureTooTall));
  // Without this check the loop below would pass without testing anything if the callback had not
  // run.
  ASSERT_FALSE(enabledWhileComputing.empty());
  for (const auto& [id, enabled] : enabledWhileComputing) EXPECT_EQ(enabled, id == 15 || id == 16) << "item " << id;
  EXPECT_TRUE(backend_.MenuItemEnabled(menu_id::kNewData));
}

// Data the computation refuses keep the picture, its marks, its viewpoint
// and the options; the dialog opens again with the refused entries and the
// focus on the field the message is about. Leaving it keeps all that;
// correcting the entries draws them.
TEST_F(MainWindowTest, RefusedNewDataKeepThePictureAndOpenTheDialogAgain) {
  // One refusal to play through: the script that causes it, the message expected, the field that
  // must get the focus, and a second script that puts the entries right.
  struct Case {
    const char* name;
    Script refused;
    ErrorCode message;
    std::int16_t field;
    Script corrected;
  };
  const std::vector<Case> cases{
      {"too tall",
       {Action::Type(18, "20"), Action::Type(19, "20"), Action::Press(1)},
       error::kFigureTooTall,
       18,
       {Action::Type(18, "2"), Action::Type(19, "2"), Action::Press(1)}},
      {"too tall a formula",
       {Action::Type(102, "1/(x^2+y^2)"), Action::Press(1)},
       error::kFigureTooTall,
       18,
       {Action::Type(102, "x^2+y^2"), Action::Press(1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessBackend backend(kWindowSize);
    backend.AnswerDialog(kDrawTheDefault);
    Program program(backend);
    ASSERT_EQ(StartUp(backend, program), 0);
    MainWindow window(program, backend);
    // Depth 3 and one mesh mark are set so that there is something to lose: a refusal must keep
    // both, and accepted data must drop both.
    window.Handle(WindowMessage::Command(33));
    window.Handle(WindowMessage::Command(menu_id::kPaintMesh));
    program.canvas().RefreshPicture(ScreenRefresh::kClearedFirst);
    const PixelCanvas shown = backend.screen();
    const Picture base = program.canvas().Pictures().opaqueBase;
    const Point3 viewpoint = program.state().viewpoint;
    // The round without a correction goes first because it must change nothing, so the second can
    // start from the same picture. With no further script queued, the dialog that opens again is
    // simply left.
    for (const bool correct : {false, true}) {
      backend.AnswerDialog(c.refused);
      if (correct) backend.AnswerDialog(c.corrected);
      // Messages and dialogs pile up over the rounds, so the counts are taken before the command
      // and only the increase is checked: one message, and two dialogs.
      const std::size_t messages = backend.messages().size();
      const std::size_t dialogs = backend.dialogs().size();
      window.Handle(WindowMessage::Command(menu_id::kNewData));
      ASSERT_EQ(backend.messages().size(), messages + 1);
      EXPECT_EQ(backend.messages().back().text, MessageText(c.message));
      ASSERT_EQ(backend.dialogs().size(), dialogs + 2);
      const auto& again = backend.dialogs().back();
      if (!correct) {
        EXPECT_EQ(again.focus, c.field);
        EXPECT_EQ(again.selectedText, c.field);
        // The old count is the index of this round's first dialog, so the entries of the reopened
        // dialog are compared with the ones that were refused.
        EXPECT_EQ(again.texts.at(18), backend.dialogs()[dialogs].texts.at(18)) << "the refused entries";
        EXPECT_EQ(again.texts.at(102), backend.dialogs()[dialogs].texts.at(102));
        EXPECT_EQ(backend.screen(), shown);
        EXPECT_EQ(program.canvas().Pictures().opaqueBase.Records(), base.Records());
        EXPECT_EQ(program.state().viewpoint, viewpoint);
        EXPECT_EQ(program.state().formulaText, kDefaultFormula);
        EXPECT_EQ(program.state().sideXText, "1.5");
        EXPECT_EQ(program.state().depth, 3);
        EXPECT_EQ(program.state().marks.size(), 1u);
        EXPECT_TRUE(backend.MenuItemEnabled(menu_id::kUndo));
      } else {
        // Both corrections describe another surface, so the picture changes, the mark goes and the
        // depth returns to its default.
        EXPECT_NE(backend.screen(), shown);
        EXPECT_TRUE(program.state().marks.empty());
        EXPECT_EQ(program.state().depth, 1);
      }
    }
  }
}

// The picture's description, for a screen reader, is its caption, and it
// follows the picture shown: a refused computation leaves it.
TEST_F(MainWindowTest, ThePictureIsDescribedByItsCaption) {
  const std::array<std::string, 3> lines{testing::CaptionLine(pictures().opaqueBase, "Gr"),
                                         testing::CaptionLine(pictures().opaqueBase, "en el"),
                                         testing::CaptionLine(pictures().opaqueBase, "vista")};
  // The three caption lines are joined by line breaks, with none after the last.
  EXPECT_EQ(backend_.pictureDescription(), lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  backend_.AnswerDialog({Action::Type(102, "x^2-y^2"), Action::Press(1)});
  Command(menu_id::kNewData);
  EXPECT_NE(backend_.pictureDescription().find("x^2-y^2"), std::string::npos);
  const std::string described = backend_.pictureDescription();
  // With sides of 20, x reaches 10 and the formula x^2-y^2 reaches 100, so the computation
  // refuses. The description must still be that of the picture left on the screen.
  backend_.AnswerDialog({Action::Type(18, "20"), Action::Type(19, "20"), Action::Press(1)});
  Command(menu_id::kNewData);
  EXPECT_EQ(backend_.pictureDescription(), described);
}

// The status line names the file a save wrote, and only a file written.
TEST_F(MainWindowTest, ASavedFileIsConfirmedInTheStatusLineWithItsName) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tremolas-saved-notice";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "foto.svg").string();
  // Field 100 takes the path of the file and button 1 confirms it.
  backend_.AnswerDialog({Action::Type(100, path), Action::Press(1)});
  Command(menu_id::kSavePhoto);
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_FALSE(backend_.statusNotices().empty());
  EXPECT_EQ(backend_.statusNotices().back().text, "Foto guardada en " + path);
  const std::size_t notices = backend_.statusNotices().size();
  // The inner folder is never created, so the file cannot be opened for writing. The number of
  // notices is compared, as the last one would still be that of the first save.
  backend_.AnswerDialog({Action::Type(100, (folder / "no-existe" / "foto.svg").string()), Action::Press(1)});
  Command(menu_id::kSavePhoto);
  EXPECT_EQ(backend_.statusNotices().size(), notices) << "nothing written, nothing confirmed";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tremolas
