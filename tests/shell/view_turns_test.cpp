/*
 * Drives the viewpoint controls of a program on a headless window and checks the state, the
 * picture and the notices they leave behind. The fixture computes a surface first, since without
 * one nothing turns. Messages then go either straight to the window or through the backend's
 * queue, which matters because a handler may also take messages still waiting there. Results are
 * compared with TurnViewpoint, or with distances and angles measured from the surface's target.
 */
#include "shell/view_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/headless/headless_backend.h"
#include "shell/caption.h"
#include "shell/domain_entries.h"
#include "shell/main_window.h"
#include "shell/message_catalogue.h"
#include "shell/read_formula.h"
#include "surface/view_setup.h"
#include "surface/viewpoint_foot.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

Real Length(const Point3& v) { return std::sqrt(Dot(v, v)); }

// The default surface on the headless window, computed as start-up does.
class ViewTurnsTest : public ::testing::Test {
 protected:
  // The order counts: the formula and the domain entries must be read and the client size known
  // before Recompute can build the surface the tests turn. The messages left by creating the
  // window are drained first, so that a test's queue holds only what it posts itself.
  ViewTurnsTest() {
    (void)backend.CreateMainWindow();
    while (backend.PeekMessage()) {
    }
    EXPECT_EQ(ReadFormula(state(), kDefaultFormula), 0);
    EXPECT_EQ(ReadDomainEntries(state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
    program.ComputeClientMetrics({0, 0, 480, 340});
    EXPECT_EQ(program.Recompute(), 0);
  }

  ProgramState& state() { return program.state(); }
  // The vector from the point turned about to the viewer: its length is the viewing distance, its
  // direction the bearing and height that the turns change.
  Point3 Offset() { return state().viewpoint - program.surface().sample.target; }
  // Bypasses the queue, so the message is handled at once and before anything already posted. Post
  // only queues, and its messages wait until Run or until a handler takes them.
  void Send(const WindowMessage& message) { window.Handle(message); }
  void Post(MessageKind kind, PixelPoint at) { backend.Post(WindowMessage::Of(kind, at)); }
  // Every waiting message, as the main loop hands them over.
  void Run() {
    while (const std::optional<WindowMessage> m = backend.PeekMessage()) window.Handle(*m);
  }
  std::string ViewpointLine() {
    // Only the formula text and the viewpoint are real here; the other fields are fillers. Index 2
    // picks the caption line that changes with the viewpoint.
    return CaptionLines(
        {state().formulaText, 0, 0, 1, 1, state().viewpoint.x, state().viewpoint.y, state().viewpoint.z, 0})[2];
  }

  // Declaration order is construction order: the program is built on the backend and the window on
  // both, so neither may be moved above what it refers to.
  HeadlessBackend backend{{480, 340}};
  Program program{backend};
  MainWindow window{program, backend};
};

TEST_F(ViewTurnsTest, ARightDragTurnsTheViewpointAndTheStateHoldsItTyped) {
  const Point3 start = state().viewpoint;
  const Point3 target = program.surface().sample.target;
  const std::string line = ViewpointLine();
  const PixelCanvas before = backend.screen();
  Post(MessageKind::kRightButtonDown, {200, 150});
  Post(MessageKind::kMouseMove, {240, 150});
  Post(MessageKind::kRightButtonUp, {240, 130});
  // Nothing has been handled until this call, so the canvas copied above still shows the view
  // before the drag. The release also carries the last 20 pixels of movement, from row 150 to row
  // 130, and they must count as well.
  Run();
  // 40 pixels right, then 20 up: 20° the other way round, 10° lower.
  const Point3 expected = TurnViewpoint(TurnViewpoint(start, target, {-20, 0, 1}), target, {0, -10, 1});
  EXPECT_REAL_NEAR(state().viewpoint.x, expected.x, 1e-3L);
  EXPECT_REAL_NEAR(state().viewpoint.y, expected.y, 1e-3L);
  EXPECT_REAL_NEAR(state().viewpoint.z, expected.z, 1e-3L);
  EXPECT_FALSE(state().autoViewpoint);
  // Turning the held viewpoint into texts and back must give the same point, so typing the shown
  // values would not shift the view. The comparison with the computed turn above therefore needs a
  // tolerance, while this one is exact.
  const std::optional<TypedViewpoint> typed = TypeViewpoint(state().viewpoint);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->point, state().viewpoint) << "the viewpoint is exactly what its texts say";
  EXPECT_EQ(state().viewpointXText, typed->texts[0]);
  EXPECT_EQ(state().viewpointZText, typed->texts[2]);
  EXPECT_NE(ViewpointLine(), line);
  EXPECT_FALSE(backend.screen() == before);

  // Moves without the right button held turn nothing.
  const Point3 released = state().viewpoint;
  Post(MessageKind::kMouseMove, {100, 100});
  Run();
  EXPECT_EQ(state().viewpoint, released);
}

TEST_F(ViewTurnsTest, OnlyTheLatestOfTheWaitingMovesIsDrawn) {
  const Point3 start = state().viewpoint;
  const Point3 target = program.surface().sample.target;
  Send(WindowMessage::Of(MessageKind::kRightButtonDown, {200, 150}));
  for (std::int16_t x = 201; x <= 260; ++x) Post(MessageKind::kMouseMove, {x, 150});
  Post(MessageKind::kRightButtonUp, {260, 150});
  // Formula evaluations serve as the measure of drawing work. The count is taken after the button
  // press, so that only the moves and the release are measured.
  const std::uint64_t evaluations = state().formula.evaluationCount();
  const std::optional<WindowMessage> first = backend.PeekMessage();
  ASSERT_TRUE(first);
  // Handles the move to x = 201, which must also take the 59 moves waiting behind it. The view
  // goes straight to x = 260: 60 pixels at half a degree each, hence the -30 degrees expected
  // below.
  Send(*first);
  const std::uint64_t onePicture = state().formula.evaluationCount() - evaluations;
  ASSERT_NE(backend.PendingMessage(), nullptr);
  EXPECT_EQ(backend.PendingMessage()->kind, MessageKind::kRightButtonUp) << "the moves were taken, the release was not";
  const Point3 expected = TurnViewpoint(start, target, {-30, 0, 1});
  EXPECT_REAL_NEAR(state().viewpoint.x, expected.x, 1e-3L);
  EXPECT_REAL_NEAR(state().viewpoint.y, expected.y, 1e-3L);

  // The release where the last move was draws nothing more.
  Run();
  EXPECT_EQ(state().formula.evaluationCount() - evaluations, onePicture);
}

WindowMessage ControlWheel(int notches) { return WindowMessage::Wheel(notches, {}, MessageKind::kControlWheel); }

TEST_F(ViewTurnsTest, WaitingWheelNotchesAreTakenTogether) {
  const Real before = Length(Offset());
  backend.Post(ControlWheel(2));
  backend.Post(ControlWheel(-1));
  backend.Post(WindowMessage::Wheel(1));
  // One notch is handled directly while +2 and -1 wait in the queue, so the sum is 1 + 2 - 1 = 2
  // and the distance shrinks by 1.1 twice, to about 0.826 of what it was.
  Send(ControlWheel(1));
  EXPECT_NEAR(Length(Offset()) / before, 1 / (1.1L * 1.1L), 1e-3L);
  ASSERT_NE(backend.PendingMessage(), nullptr);
  EXPECT_EQ(backend.PendingMessage()->kind, MessageKind::kWheel) << "a wheel without Ctrl is not taken with them";
}

TEST_F(ViewTurnsTest, TheWheelAndTheKeysMoveTheViewpointByTheirSteps) {
  struct Case {
    WindowMessage message;
    Real distance;  // factor
    Real around;    // degrees
    Real up;        // degrees
  };
  // The cases run on one program, each starting from the viewpoint the previous one left, so only
  // the change across a single message is compared. Two notches back give 1.1 * 1.1 = 1.21.
  const Case cases[] = {
      {ControlWheel(1), 1 / 1.1L, 0, 0},
      {ControlWheel(-2), 1.21L, 0, 0},
      {WindowMessage::Key(ViewKey::kLeft), 1, 5, 0},
      {WindowMessage::Key(ViewKey::kRight), 1, -5, 0},
      {WindowMessage::Key(ViewKey::kUp), 1, 0, 5},
      {WindowMessage::Key(ViewKey::kDown), 1, 0, -5},
  };
  // The bearing jumps by 360 degrees at the negative x axis, so the plain differences below hold
  // only while the viewpoint stays clear of it.
  const auto around = [](const Point3& v) { return std::atan2(v.y, v.x) * 180 / 3.14159265358979323846L; };
  const auto up = [](const Point3& v) { return std::atan2(v.z, std::hypot(v.x, v.y)) * 180 / 3.14159265358979323846L; };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.message.kind) * 100 + static_cast<int>(c.message.key) + c.message.wheelNotches);
    const Point3 before = Offset();
    Send(c.message);
    const Point3 after = Offset();
    EXPECT_REAL_NEAR(Length(after) / Length(before), c.distance, 1e-3L);
    EXPECT_REAL_NEAR(around(after) - around(before), c.around, 1e-2L);
    EXPECT_REAL_NEAR(up(after) - up(before), c.up, 1e-2L);
  }
}

TEST_F(ViewTurnsTest, TheViewpointStopsWhereTheDialogWouldRefuseIt) {
  const Point3 target = program.surface().sample.target;
  // Far up: the foot comes to the edge of the enlarged rectangle and stays outside.
  Post(MessageKind::kRightButtonDown, {200, 10});
  // Dragging 320 pixels down asks for 160 degrees upwards, far more than is allowed, so the turn
  // has to end at the limit.
  Post(MessageKind::kMouseMove, {200, 330});
  Post(MessageKind::kRightButtonUp, {200, 330});
  Run();
  const Point3 high = state().viewpoint;
  EXPECT_NE(ViewpointFootPlace(0, 0, 1.5L, 1.5L, high), FootPlace::kInside);
  // The domain reaches 0.75 from its centre; a tenth more gives 0.55 * 1.5 = 0.825, where the foot
  // must have come to rest.
  EXPECT_REAL_NEAR(std::max(std::fabs(high.x), std::fabs(high.y)), 0.55L * 1.5L, 2e-3L);
  (void)program.TurnView({0, 1, 1});
  EXPECT_REAL_NEAR(Length(state().viewpoint - high), 0, 2e-3L) << "a degree higher is refused";

  // Much nearer: stops there too, with a picture and no refusal shown.
  for (int i = 0; i < 40; ++i) Send(ControlWheel(1));
  const Point3 near = state().viewpoint;
  EXPECT_NE(ViewpointFootPlace(0, 0, 1.5L, 1.5L, near), FootPlace::kInside);
  EXPECT_GT(Length(near - target), 0.999L * Length(high - target));
  EXPECT_TRUE(backend.messages().empty());
  EXPECT_FALSE(program.surface().contour.empty());

  // Back down, the way is free again.
  Send(WindowMessage::Key(ViewKey::kDown));
  EXPECT_GT(Length(state().viewpoint - near), 0.1L);
}

TEST(ViewTurns, NearerStopsBeforeAnyOfTheFigureGoesBehindTheViewer) {
  // A steep plane seen from beside its high edge, a little above it.
  HeadlessBackend backend({480, 340});
  Program program(backend);
  ProgramState& state = program.state();
  state.autoViewpoint = false;
  ASSERT_EQ(ReadFormula(state, "3*x"), 0);
  ASSERT_EQ(ReadDomainEntries(state, {"0", "0", "1.5", "1.5", "6", "0.5", "4"}), 0);
  program.ComputeClientMetrics({0, 0, 480, 340});
  ASSERT_EQ(program.Recompute(), 0);
  // Thirty steps would divide the distance by about 17, enough to reach the limit from the typed
  // viewpoint (6, 0.5, 4).
  for (int i = 0; i < 30; ++i) program.TurnView({0, 0, 1 / 1.1L});
  const Point3 v = state.viewpoint;
  SurfaceInputs inputs{0, 0, 1.5L, 1.5L, v, false};
  EXPECT_FALSE(FigureBehindViewer(state.formula, SampleDomain(state.formula, inputs), inputs.viewpoint));
  // A little nearer would put some of it behind, with the foot still outside.
  const Point3 target = program.surface().sample.target;
  // Two per cent nearer is much less than one step of 1/1.1, about nine per cent, so the view must
  // have stopped close to the limit and not merely a whole step short of it. The foot check below
  // shows that the figure, not the foot, is what stops it.
  inputs.viewpoint = TurnViewpoint(v, target, {0, 0, 0.98L});
  EXPECT_TRUE(FigureBehindViewer(state.formula, SampleDomain(state.formula, inputs), inputs.viewpoint));
  EXPECT_NE(ViewpointFootPlace(0, 0, 1.5L, 1.5L, inputs.viewpoint), FootPlace::kInside);
  EXPECT_TRUE(backend.messages().empty());
}

TEST_F(ViewTurnsTest, NothingTurnsWithoutASurface) {
  EXPECT_EQ(ReadFormula(state(), "100x"), 0);
  // A nonzero result, unlike the 0 in the constructor, leaves the program without a surface to
  // turn. The key is handled before the posted drag, and neither may change the viewpoint.
  EXPECT_EQ(program.Recompute(), 128);
  const Point3 viewpoint = state().viewpoint;
  Post(MessageKind::kRightButtonDown, {200, 150});
  Post(MessageKind::kMouseMove, {260, 150});
  Post(MessageKind::kRightButtonUp, {260, 150});
  Send(WindowMessage::Key(ViewKey::kLeft));
  Run();
  EXPECT_EQ(state().viewpoint, viewpoint);
}

// Turned while transparent, the opaque picture shown afterwards is the one
// the same turns give while opaque.
TEST_F(ViewTurnsTest, TheOpaquePictureAfterATransparentTurnIsThatOfTheOpaqueTurn) {
  HeadlessBackend opaqueBackend{{480, 340}};
  Program opaque{opaqueBackend};
  (void)opaqueBackend.CreateMainWindow();
  while (opaqueBackend.PeekMessage()) {
  }
  constexpr const char* kFolded = "sin(3*x)*cos(2*y)";  // with parts hidden from every side
  EXPECT_EQ(ReadFormula(opaque.state(), kFolded), 0);
  EXPECT_EQ(ReadDomainEntries(opaque.state(), {"0", "0", "1.5", "1.5", "", "", ""}), 0);
  opaque.ComputeClientMetrics({0, 0, 480, 340});
  EXPECT_EQ(opaque.Recompute(), 0);
  // Only the formula is replaced; the domain and client size set by the constructor match those
  // given to the second program, so the two pictures can be compared pixel by pixel.
  EXPECT_EQ(ReadFormula(state(), kFolded), 0);
  EXPECT_EQ(program.Recompute(), 0);

  program.ShowTransparent();
  for (const ViewTurn& turn : {ViewTurn{30, 10, 1}, ViewTurn{-10, 0, 1.2L}}) {
    ASSERT_TRUE(program.TurnView(turn));
    ASSERT_TRUE(opaque.TurnView(turn));
  }
  const PixelCanvas transparent = backend.screen();
  // The transparent canvas was copied beforehand to prove that this call really redraws.
  program.ShowOpaque();
  EXPECT_FALSE(backend.screen() == transparent);
  EXPECT_TRUE(backend.screen() == opaqueBackend.screen());
}

// The user is told when a limit stops the view, and only then.
TEST_F(ViewTurnsTest, AMoveStoppedAtItsLimitSaysSoInTheStatusLine) {
  const auto limitNotices = [&] {
    return std::ranges::count_if(backend.statusNotices(),
                                 [](const auto& notice) { return notice.text == kViewLimitNotice; });
  };
  Send(WindowMessage::Key(ViewKey::kMagnify));
  Send(WindowMessage::Key(ViewKey::kLeft));
  EXPECT_EQ(limitNotices(), 0);
  // Counted from 1, 18 presses give about 55.5 and the 19th would pass 64, so several of these are
  // stopped. How many notices they leave is not fixed, only that there is at least one.
  for (int i = 0; i < 25; ++i) Send(WindowMessage::Key(ViewKey::kMagnify));  // 1.25^26 is far beyond 64
  EXPECT_GE(limitNotices(), 1);
  const auto told = limitNotices();
  Send(WindowMessage::Key(ViewKey::kReduce));
  EXPECT_EQ(limitNotices(), told);
}

}  // namespace
}  // namespace tremolas
