/*
 * Drives the drawing tools with menu commands and button presses sent to the main window's
 * procedure, and judges them by pixels, cursors, status notices and what is left in the queue. A
 * tool that follows the pointer takes its messages inside the press, so moves and the release are
 * queued before the press is sent. Comparing the live screen with a replay of the recorded picture
 * tells a lasting drawing from one that was only shown. Two tests run the rubber band and the
 * held-button loop without a window, and the last builds its own window on a saddle.
 */
#include "shell/tool_clicks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/curvature_readout.h"
#include "shell/domain_entries.h"
#include "shell/held_button_messages.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/notices.h"
#include "shell/read_formula.h"
#include "shell/rubber_band.h"
#include "surface/graph_surface.h"
#include "tests/shell/surface_window_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 150, 0);
constexpr Colour kLightGrey = Rgb(200, 200, 200);
// The mesh is combined by exclusive or: a channel of 255 becomes 255 ^ 100 = 155, and a second
// pass gives 155 ^ 100 = 255 again.
constexpr Colour kMeshOnWhite = kWhite ^ Rgb(100, 100, 100);

// Counts exact matches only, each comparison adding 0 or 1, so a pixel of a neighbouring shade
// does not count.
int PixelsOf(const PixelCanvas& canvas, Colour colour) {
  int count = 0;
  for (std::int32_t y = 0; y < canvas.Size().height; ++y) {
    for (std::int32_t x = 0; x < canvas.Size().width; ++x) count += canvas.PixelAt(x, y) == colour;
  }
  return count;
}

using ToolClickTest = SurfaceWindowTest;

TEST_F(ToolClickTest, AClickDrawsTheCurvesOnTheScreenAndIntoThePictureThenBlackAgain) {
  struct Case {
    std::int16_t tool;
    Colour colour;
  };
  for (const Case c : {Case{22, kBlue}, Case{25, kLightGrey}}) {
    SCOPED_TRACE(c.tool);
    // Clears what the previous turn drew, so that the pixels counted below come from this tool
    // alone.
    Command(menu_id::kRestore);
    Command(c.tool);
    // Taken after the tool is chosen, so that only the cursors shown by the press itself are
    // compared.
    const std::size_t cursorsBefore = backend.cursorsShown().size();
    Press(PixelOf(0.3L, -0.2L));
    // A copy, because Repainted() below clears and redraws the same screen.
    const PixelCanvas drawn = backend.screen();
    EXPECT_GT(PixelsOf(drawn, c.colour), 150);
    EXPECT_EQ(program.canvas().CurrentPen(), kBlack);
    EXPECT_EQ(backend.cursor(), CursorRole::Default);
    // The tool's cursor on the press, the wait cursor while the curves are
    // traced, the ordinary one afterwards.
    const std::vector<CursorRole> shown(backend.cursorsShown().begin() + static_cast<std::ptrdiff_t>(cursorsBefore),
                                        backend.cursorsShown().end());
    EXPECT_EQ(shown, (std::vector{CursorRole::Tool, CursorRole::Wait, CursorRole::Default, CursorRole::Default}));
    EXPECT_TRUE(Repainted() == drawn) << "the curves are in the recorded picture";
  }
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_TRUE(backend.statusNotices().empty());
}

TEST_F(ToolClickTest, AMissShowsTheNoticeExceptForTheReadout) {
  Command(22);
  Press(kAboveTheSurface);
  ASSERT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.statusNotices()[0].text, kNoSurfaceNotice);
  EXPECT_TRUE(backend.screen() == surfaceOnly);
  Press({0, 200});  // a column without visibility data: nothing at all
  EXPECT_EQ(backend.statusNotices().size(), 1u);

  Command(26);
  // The readout handles messages within the press until the button is released, so the release has
  // to be waiting before Press is called.
  Queue(MessageKind::kButtonUp);
  Press(kAboveTheSurface);
  // Still the one notice from tool 22: a miss with the readout adds none.
  EXPECT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.readout().openings(), 1) << "the readout runs on every press";
  EXPECT_EQ(backend.readout().Text(100), "");
  EXPECT_EQ(backend.readout().Text(117), "Curvaturas");
}

TEST_F(ToolClickTest, TheReadoutFollowsThePointerSwallowsMessagesAndClosesOnRelease) {
  const PixelPoint on = PixelOf(0.3L, -0.2L);
  const PixelPoint other = PixelOf(-0.4L, 0.1L);
  Queue(MessageKind::kMouseMove, kAboveTheSurface);
  backend.Post(WindowMessage::Command(22));  // taken and dropped while the button is held
  Queue(MessageKind::kMouseMove, other);
  Queue(MessageKind::kButtonUp, other);
  // No command has chosen the readout here; it is the mode the fixture leaves after ResetOptions.
  ASSERT_EQ(program.state().toolMode, ToolMode::kCurvatureReadout);
  Press(on);
  const HeadlessReadout& readout = backend.readout();
  EXPECT_FALSE(readout.open());
  EXPECT_EQ(readout.size(), kReadoutSize);
  EXPECT_EQ(readout.topLeft(), (PixelPoint{639 - 160, 3})) << "a press in the left half: top right";
  // The expected texts are computed afresh from the pick at `other`, the last pointer position, so
  // values left over from the pressed point would fail the comparison.
  GraphSurface graph(program.state().formula, program.surface().sample);
  ToolSurface surface{graph, program.surface(), program.state().metrics.clientW};
  const PickOutcome pick = PickSurfacePoint(surface, other.x, other.y, 1);
  ASSERT_EQ(pick.result, PickResult::kHit);
  const auto texts = ReadoutTexts(CurvatureValuesAt(graph, program.surface().tracing, pick.point));
  // Text i of the seven belongs to control 100 + i, that is controls 100 to 106.
  for (std::int16_t i = 0; i < 7; ++i) EXPECT_EQ(readout.Text(static_cast<std::int16_t>(100 + i)), texts[i]);
  // Had the queued command 22 been carried out instead of dropped, the mode would have changed.
  EXPECT_EQ(program.state().toolMode, ToolMode::kCurvatureReadout);
  EXPECT_TRUE(backend.screen() == surfaceOnly) << "the readout draws nothing";
  EXPECT_EQ(backend.PendingMessage(), nullptr);
}

TEST_F(ToolClickTest, TheGeodesicFollowsTheDragAndTheRubberBandLeavesNoTrace) {
  Command(24);
  const PixelPoint start = PixelOf(0.3L, -0.2L);
  // With no move queued before it, the release ends the drag at its starting point.
  Queue(MessageKind::kButtonUp, start);
  Press(start);  // released where it was pressed: no geodesic, and the status line says what to do
  EXPECT_TRUE(backend.screen() == surfaceOnly);
  ASSERT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.statusNotices()[0].text, kGeodesicDragNotice);
  EXPECT_TRUE(backend.messages().empty());

  Queue(MessageKind::kMouseMove, {static_cast<std::int16_t>(start.x + 30), static_cast<std::int16_t>(start.y + 5)});
  Queue(MessageKind::kMouseMove, {static_cast<std::int16_t>(start.x + 40), static_cast<std::int16_t>(start.y - 10)});
  // This release carries no position of its own; the end of the drag comes from the last move,
  // (+40, -10) from the start.
  Queue(MessageKind::kButtonUp);
  Press(start);
  const PixelCanvas drawn = backend.screen();
  EXPECT_GT(PixelsOf(drawn, kGreen), 50);
  EXPECT_EQ(program.canvas().CurrentPen(), kBlack);
  EXPECT_TRUE(Repainted() == drawn) << "the rubber band is erased and never recorded";
}

TEST(DragRubberBand, DrawsInTheInvertingModeOnTheScreenOnly) {
  HeadlessBackend backend({100, 100});
  PixelCanvas screen({100, 100});
  HeldButtonMessages held(backend);
  backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {60, 20}));
  // The same position twice: in an inverting mode one drawing too many or too few would leave a
  // line on the screen.
  backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {60, 20}));
  backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {30, 70}));
  backend.Post(WindowMessage::Of(MessageKind::kButtonUp, {90, 90}));
  // The result is an offset from the pressed point: the last move (30, 70) less (10, 10) gives
  // (20, 60). The release at (90, 90) has no part in it.
  EXPECT_EQ(DragRubberBand(screen, held, {10, 10}), (PixelPoint{20, 60})) << "the last position drawn";
  // Equality with a fresh canvas shows that every line drawn was also inverted back.
  EXPECT_TRUE(screen == PixelCanvas({100, 100}));
}

TEST(HeldButtonMessages, TheEndOfTheProgramEndsTheLoopAndIsKeptForTheMainLoop) {
  HeadlessBackend backend({100, 100});
  HeldButtonMessages held(backend);
  backend.Post(WindowMessage::Of(MessageKind::kPaint));
  backend.PostQuit(7);
  // A paint message does not end the hold; only the quit that follows does.
  EXPECT_TRUE(held.NextWhileHeld());
  EXPECT_FALSE(held.NextWhileHeld());
  // The quit can still be read after the loop has ended on it, with its exit code intact.
  EXPECT_EQ(backend.GetMessage().exitCode, 7);
}

TEST_F(ToolClickTest, TheMeshInvertsWhatItCoversAndASecondMeshRemovesIt) {
  Command(45);  // six lines
  Command(menu_id::kPaintMesh);
  EXPECT_GT(PixelsOf(backend.screen(), kMeshOnWhite), 500);
  EXPECT_EQ(program.canvas().CurrentPen(), kBlack);
  const PixelCanvas meshed = backend.screen();
  EXPECT_TRUE(Repainted() == meshed);
  Command(menu_id::kPaintMesh);
  EXPECT_TRUE(backend.screen() == surfaceOnly);
}

// Another count redraws the kept mesh with it, where a second mesh laid
// over the first would invert part of it back.
TEST_F(ToolClickTest, AnotherLineCountRedrawsTheKeptMesh) {
  // A mesh of ten lines painted directly is the reference for the redrawn one.
  Command(47);  // ten lines
  Command(menu_id::kPaintMesh);
  const PixelCanvas tenLines = backend.screen();
  Command(menu_id::kRestore);
  Command(45);  // six lines
  Command(menu_id::kPaintMesh);
  Command(menu_id::kCoordinateLines);
  Press(PixelOf(0.3L, -0.2L));
  // The mesh and the coordinate lines, in that order; undo takes the later one first.
  ASSERT_EQ(program.state().marks.size(), 2u);
  Command(47);
  // The change of count replaces the mesh within its mark rather than adding a third.
  EXPECT_EQ(program.state().marks.size(), 2u);
  EXPECT_EQ(program.state().meshLines, 10);
  Command(menu_id::kUndo);  // the coordinate lines go, the mesh of ten stays
  EXPECT_TRUE(backend.screen() == tenLines);
  EXPECT_TRUE(Repainted() == tenLines);
  Command(45);
  // The mesh is now the only mark. Anything left of the ten-line mesh after the change to six
  // would show against the bare surface.
  Command(menu_id::kUndo);
  EXPECT_TRUE(backend.screen() == surfaceOnly);
}

TEST_F(ToolClickTest, TheScaffoldIsDrawnIntoThePictureAndGreysItsItem) {
  Command(menu_id::kScaffold);
  EXPECT_FALSE(backend.MenuItemEnabled(menu_id::kScaffold));
  EXPECT_FALSE(backend.screen() == surfaceOnly);
  const PixelCanvas scaffolded = backend.screen();
  EXPECT_TRUE(Repainted() == scaffolded);
}

// On the saddle some coordinate lines lie mostly on the face turned away from
// the viewer. The status line says so, naming the other choices, exactly when
// the side chosen draws less than half of what both faces draw (clear cases
// only: below 40 % or above 60 %).
TEST(HiddenCurves, ACurveMostlyHiddenOnTheChosenSideNamesTheOtherChoices) {
  HeadlessBackend backend({640, 452});
  Program program(backend);
  MainWindow window(program, backend);
  (void)backend.CreateMainWindow();
  // Empties the queue of what creating the window posted, before any input is sent.
  while (backend.PeekMessage()) {
  }
  ASSERT_EQ(ReadFormula(program.state(), "x^2-y^2"), 0);
  ASSERT_EQ(ReadDomainEntries(program.state(), {"0", "0", "2", "1.5", "", "", ""}), 0);
  // The order matters: the metrics come before the pipeline that computes the surface, and the
  // base picture is replayed only once that has succeeded.
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.RunPipeline(), 0);
  program.canvas().ReplayBasePicture();
  program.ResetOptions();
  window.Handle(WindowMessage::Command(menu_id::kCoordinateLines));

  // The pixels a click draws on `side`, and whether the status line spoke.
  struct Click {
    int pixels = 0;
    bool told = false;
    std::string notice;
  };
  // Clicks once with the given side and undoes the result, so that every click starts from the
  // same picture and the counts for the sides can be compared.
  const auto click = [&](PixelPoint at, std::int16_t side) {
    window.Handle(WindowMessage::Command(side));
    // Taken after the side is chosen, so that only changes made by the press are counted.
    const PixelCanvas before = backend.screen();
    const std::size_t notices = backend.statusNotices().size();
    backend.MoveCursor(at);
    window.Handle(WindowMessage::Of(MessageKind::kButtonDown, at));
    Click c;
    for (std::int32_t y = 0; y < 452; ++y) {
      for (std::int32_t x = 0; x < 640; ++x) c.pixels += backend.screen().PixelAt(x, y) != before.PixelAt(x, y);
    }
    c.told = backend.statusNotices().size() > notices;
    if (c.told) c.notice = backend.statusNotices().back().text;
    // A press that picks nothing may leave no mark, and then there is nothing to undo.
    if (!program.state().marks.empty()) window.Handle(WindowMessage::Command(menu_id::kUndo));
    return c;
  };
  int told = 0;
  int quiet = 0;
  // Steps through x from -0.9 to 0.9 and y from -0.6 to 0.6. The bounds 1 and 0.7 lie between grid
  // values, so rounding in the repeated additions cannot add or drop a point.
  for (Real x = -0.9L; x < 1; x += 0.3L) {
    for (Real y = -0.6L; y < 0.7L; y += 0.3L) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      const ScreenPoint p = *program.surface().view.ProjectPoint({x, y, x * x - y * y});
      const PixelPoint at{p.x, p.y};
      const Click both = click(at, menu_id::kLinesBothSides);
      if (both.pixels == 0) continue;  // hidden behind a nearer sheet: no pick
      // Whether both faces together draw a notice is left open; only its wording is checked if it
      // appears.
      if (both.told) {
        EXPECT_EQ(both.notice, MostlyHiddenCurveText(LinesSide::kBothSides));
      }
      for (const std::int16_t side : {menu_id::kLinesAbove, menu_id::kLinesBelow}) {
        const Click one = click(at, side);
        const std::int16_t other = side == menu_id::kLinesAbove ? menu_id::kLinesBelow : menu_id::kLinesAbove;
        // Whole-number form of the 40 % and 60 % limits. If both faces draw 200 pixels, fewer than
        // 80 must bring the notice, more than 120 must not, and 80 to 120 is not judged.
        if (one.pixels * 10 < both.pixels * 4) {
          EXPECT_TRUE(one.told) << one.pixels << " of " << both.pixels;
          EXPECT_EQ(one.notice,
                    MostlyHiddenCurveText(side == menu_id::kLinesAbove ? LinesSide::kAbove : LinesSide::kBelow));
          EXPECT_NE(one.notice.find("«Líneas → " + MenuItemText(other) + "»"), std::string::npos) << one.notice;
          EXPECT_NE(one.notice.find("«Líneas → Las dos caras»"), std::string::npos) << one.notice;
          ++told;
        } else if (one.pixels * 10 > both.pixels * 6) {
          EXPECT_FALSE(one.told) << one.pixels << " of " << both.pixels;
          ++quiet;
        }
      }
    }
  }
  // The checks above sit inside conditions, so these counts make sure that at least four clicks of
  // each kind were really judged.
  EXPECT_GT(told, 3) << "the example has curves hidden on one side";
  EXPECT_GT(quiet, 3);
}

}  // namespace
}  // namespace tremolas
