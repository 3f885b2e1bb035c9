/*
 * Sends menu commands and mouse messages to a program on a headless backend and judges the result
 * by pixels, cursors, notices and readout texts. A tool that follows the drag handles all of it
 * before the press returns, so moves and the release must be queued before the press is sent.
 * Comparing the screen with a repaint separates what was recorded in the picture from what was
 * only on the screen for a while. Two tests leave the window out and give the held-button loop its
 * messages directly.
 */
#include "shell/tool_clicks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "resources/menu_ids.h"
#include "shell/curvature_readout.h"
#include "shell/domain_entries.h"
#include "shell/held_button_messages.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/read_formula.h"
#include "shell/rubber_band.h"
#include "tests/shell/surface_window_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 150, 0);
constexpr Colour kLightGrey = Rgb(200, 200, 200);
// The mesh is drawn by exclusive or. A channel of 255 becomes 255 ^ 100 = 155, and a second pass
// gives 155 ^ 100 = 255 again, so the same mesh drawn twice leaves nothing.
constexpr Colour kMeshOnWhite = kWhite ^ Rgb(100, 100, 100);

// Counts exact matches only; each comparison adds 0 or 1, so a pixel mixed from two colours is not
// counted.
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
    // Clears the curves of the previous case, which would otherwise still be on the screen when
    // this case is compared.
    Command(menu_id::kRestore);
    Command(c.tool);
    // The backend keeps every cursor it was ever given, so the check below looks only at those
    // added by this press.
    const std::size_t cursorsBefore = backend.cursorsShown().size();
    Press(PixelOf(0.3L, -0.2L));
    // A copy, not a reference: the repaint at the end of the case must not change what it is
    // compared with.
    const PixelCanvas drawn = backend.screen();
    EXPECT_GT(PixelsOf(drawn, c.colour), 150);
    // A pen left in the tool's colour would tint whatever is drawn next.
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
  // The readout reads messages until the button is released, so the release has to be waiting
  // before the press is handled.
  Queue(MessageKind::kButtonUp);
  Press(kAboveTheSurface);
  EXPECT_EQ(backend.statusNotices().size(), 1u);
  EXPECT_EQ(backend.readout().openings(), 1) << "the readout runs on every press";
  // Off the surface the value field stays empty while the fixed caption is still there, so the
  // readout was opened and filled in without a point.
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
  // No tool command has been sent in this test: the readout is the mode the window starts in, and
  // command 22 is still waiting in the queue.
  ASSERT_EQ(program.state().toolMode, ToolMode::kCurvatureReadout);
  Press(on);
  const HeadlessReadout& readout = backend.readout();
  EXPECT_FALSE(readout.open());
  EXPECT_EQ(readout.size(), kReadoutSize);
  // The client area is 640 wide, so its last column is 639 and the readout starts at 639 - 160 =
  // 479.
  EXPECT_EQ(readout.topLeft(), (PixelPoint{639 - 160, 3})) << "a press in the left half: top right";
  ToolSurface surface{program.state().formula, program.surface(), program.state().metrics.clientW};
  // The expected texts come from a separate pick at the last pointer position. Values left over
  // from the press or from the move off the surface would not match.
  const PickOutcome pick = PickSurfacePoint(surface, other.x, other.y, 1);
  ASSERT_EQ(pick.result, PickResult::kHit);
  const auto texts =
      ReadoutTexts(CurvatureValuesAt(program.state().formula, program.surface().tracing, pick.point.x, pick.point.y));
  // Fields 100 to 106 hold the seven texts in the order in which ReadoutTexts returns them.
  for (std::int16_t i = 0; i < 7; ++i) EXPECT_EQ(readout.Text(static_cast<std::int16_t>(100 + i)), texts[i]);
  // Had the queued command been carried out instead of dropped, the mode would now be that of tool
  // 22.
  EXPECT_EQ(program.state().toolMode, ToolMode::kCurvatureReadout);
  EXPECT_TRUE(backend.screen() == surfaceOnly) << "the readout draws nothing";
  EXPECT_EQ(backend.PendingMessage(), nullptr);
}

TEST_F(ToolClickTest, TheGeodesicFollowsTheDragAndTheRubberBandLeavesNoTrace) {
  Command(24);
  const PixelPoint start = PixelOf(0.3L, -0.2L);
  Queue(MessageKind::kButtonUp, start);
  Press(start);  // released where it was pressed: no geodesic
  EXPECT_TRUE(backend.screen() == surfaceOnly);

  Queue(MessageKind::kMouseMove, {static_cast<std::int16_t>(start.x + 30), static_cast<std::int16_t>(start.y + 5)});
  // A second move makes the band give up its first position, so an erasing stroke that was missed
  // would show in the repaint comparison.
  Queue(MessageKind::kMouseMove, {static_cast<std::int16_t>(start.x + 40), static_cast<std::int16_t>(start.y - 10)});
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
  // The same position twice. Inverting strokes must stay paired even then, because an odd number
  // of them would leave a line behind.
  backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {60, 20}));
  backend.Post(WindowMessage::Of(MessageKind::kMouseMove, {30, 70}));
  backend.Post(WindowMessage::Of(MessageKind::kButtonUp, {90, 90}));
  // The result is the offset from the start, not a place on the screen: the last move gives (30 -
  // 10, 70 - 10) = (20, 60). The release at (90, 90) has no part in it.
  EXPECT_EQ(DragRubberBand(screen, held, {10, 10}), (PixelPoint{20, 60})) << "the last position drawn";
  EXPECT_TRUE(screen == PixelCanvas({100, 100}));
}

TEST(HeldButtonMessages, TheEndOfTheProgramEndsTheLoopAndIsKeptForTheMainLoop) {
  HeadlessBackend backend({100, 100});
  HeldButtonMessages held(backend);
  backend.Post(WindowMessage::Of(MessageKind::kPaint));
  backend.PostQuit(7);
  EXPECT_TRUE(held.NextWhileHeld());
  // The quit message stops the loop but is not used up. If it were, the main loop would never
  // learn that the program is ending, nor get exit code 7.
  EXPECT_FALSE(held.NextWhileHeld());
  EXPECT_EQ(backend.GetMessage().exitCode, 7);
}

TEST_F(ToolClickTest, TheMeshInvertsWhatItCoversAndASecondMeshRemovesIt) {
  Command(45);  // six lines
  Command(menu_id::kPaintMesh);
  EXPECT_GT(PixelsOf(backend.screen(), kMeshOnWhite), 500);
  EXPECT_EQ(program.canvas().CurrentPen(), kBlack);
  const PixelCanvas meshed = backend.screen();
  EXPECT_TRUE(Repainted() == meshed);
  // The second mesh inverts the same pixels as the first, so the screen must match the bare
  // surface exactly and not just nearly.
  Command(menu_id::kPaintMesh);
  EXPECT_TRUE(backend.screen() == surfaceOnly);
}

TEST_F(ToolClickTest, TheScaffoldIsDrawnIntoThePictureAndGreysItsItem) {
  Command(menu_id::kScaffold);
  EXPECT_FALSE(backend.MenuItemEnabled(menu_id::kScaffold));
  // Without this check the repaint comparison below would also hold if nothing had been drawn.
  EXPECT_FALSE(backend.screen() == surfaceOnly);
  const PixelCanvas scaffolded = backend.screen();
  EXPECT_TRUE(Repainted() == scaffolded);
}

// A geodesic drawn where its surface is seen from the other side shows nothing;
// then, and only then, the status line says so and names the menu item.
TEST(HiddenCurves, ACurveHiddenOnTheChosenSideSaysWhereItLies) {
  HeadlessBackend backend({640, 452});
  Program program(backend);
  MainWindow window(program, backend);
  (void)backend.CreateMainWindow();
  // Empties the queue of start-up messages, so that the loops below meet only what this test
  // posts.
  while (backend.PeekMessage()) {
  }
  // The saddle from the automatic viewpoint: part of its front sheet is seen from below.
  ASSERT_EQ(ReadFormula(program.state(), "x^2-y^2"), 0);
  ASSERT_EQ(ReadDomainEntries(program.state(), {"0", "0", "2", "1.5", "", "", ""}), 0);
  // The client size comes before the pipeline, because the projection and the visibility columns
  // depend on it.
  program.ComputeClientMetrics({0, 0, 640, 452});
  ASSERT_EQ(program.RunPipeline(), 0);
  program.canvas().ReplayBasePicture();
  program.ResetOptions();

  struct Side {
    std::int16_t item;
    const char* notice;
  };
  for (const Side side :
       {Side{menu_id::kLinesAbove, kHiddenBelowNotice}, Side{menu_id::kLinesBelow, kHiddenAboveNotice}}) {
    SCOPED_TRACE(side.item);
    window.Handle(WindowMessage::Command(side.item));
    window.Handle(WindowMessage::Command(menu_id::kGeodesic));
    int hidden = 0;
    int shown = 0;
    // The limits lie between grid steps, so accumulated rounding cannot add or drop a point: seven
    // values of x from -0.9 to 0.9 and five of y from -0.6 to 0.6. With four directions that makes
    // 140 drags for each side.
    for (Real x = -0.9L; x < 1; x += 0.3L) {
      for (Real y = -0.6L; y < 0.7L; y += 0.3L) {
        for (const PixelPoint drag : {PixelPoint{30, 0}, PixelPoint{0, 30}, PixelPoint{-30, 0}, PixelPoint{0, -30}}) {
          const ScreenPoint p = *program.surface().view.ProjectPoint({x, y, x * x - y * y});
          const PixelPoint at{p.x, p.y};
          const PixelPoint end{static_cast<std::int16_t>(at.x + drag.x), static_cast<std::int16_t>(at.y + drag.y)};
          backend.Post(WindowMessage::Of(MessageKind::kMouseMove, end));
          backend.Post(WindowMessage::Of(MessageKind::kButtonUp, end));
          backend.MoveCursor(at);
          const PixelCanvas before = backend.screen();
          const std::size_t notices = backend.statusNotices().size();
          window.Handle(WindowMessage::Of(MessageKind::kButtonDown, at));
          while (backend.PeekMessage()) {
          }
          // Each traced curve is undone below, so the marks are empty before every drag and a mark
          // found here belongs to this one.
          if (program.state().marks.empty()) continue;  // a miss: nothing was traced
          const bool drawn = !(backend.screen() == before);
          // Exactly one new notice with this side's text; a second notice or the other side's
          // wording counts as not told.
          const bool told =
              backend.statusNotices().size() == notices + 1 && backend.statusNotices().back().text == side.notice;
          // Checks both directions at once: a hidden curve must be announced, and a visible one
          // must not be.
          EXPECT_EQ(told, !drawn) << x << ", " << y;
          (drawn ? shown : hidden) += 1;
          // Takes the curve away again, so that the next drag starts with a clean picture and no
          // marks.
          window.Handle(WindowMessage::Command(menu_id::kUndo));
        }
      }
    }
    EXPECT_GT(shown, 0);
    if (side.item == menu_id::kLinesAbove) {
      EXPECT_GT(hidden, 0) << "the example has curves hidden from above";
    }
  }
}

}  // namespace
}  // namespace tremolas
