#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "resources/menu_ids.h"
#include "shell/caption.h"
#include "shell/view_turns.h"
#include "surface/graph_surface.h"
#include "surface/viewpoint_foot.h"
#include "tests/real_near.h"
#include "tests/shell/surface_window_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

constexpr Colour kLightGrey = Rgb(200, 200, 200);

// The rows of the caption, kept out of what is measured of the drawing.
constexpr std::int32_t kCaptionRows = 60;

struct Box {
  std::int32_t left = 1 << 20;
  std::int32_t top = 1 << 20;
  std::int32_t right = -1;
  std::int32_t bottom = -1;
};

// The bounding box of the pixels drawn inside the window's frame and above the caption.
Box DrawingBox(const PixelCanvas& canvas) {
  Box box;
  for (std::int32_t y = 1; y < canvas.Size().height - kCaptionRows; ++y) {
    for (std::int32_t x = 1; x < canvas.Size().width - 1; ++x) {
      if (canvas.PixelAt(x, y) == kWhite) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

class MagnifiedViewTest : public SurfaceWindowTest {
 protected:
  void Send(const WindowMessage& message) { window.Handle(message); }
  void Wheel(int notches, PixelPoint at) { Send(WindowMessage::Wheel(notches, at)); }
  void Key(ViewKey key) { Send(WindowMessage::Key(key)); }
  void Drag(MessageKind down, MessageKind up, PixelPoint from, PixelPoint to) {
    Send(WindowMessage::Of(down, from));
    Send(WindowMessage::Of(MessageKind::kMouseMove, to));
    Send(WindowMessage::Of(up, to));
  }
  const Magnification& magnification() { return program.state().magnification; }
  std::string ViewpointLine() { return CaptionLines(CaptionOfState())[2]; }
  CaptionInputs CaptionOfState() {
    const ProgramState& s = program.state();
    return {s.formulaText, 0, 0, 1, 1, s.viewpoint.x, s.viewpoint.y, s.viewpoint.z, 0, 1, s.magnification.factor};
  }
};

TEST_F(MagnifiedViewTest, EachWheelNotchMagnifiesTheDrawingAboutThePointerAndHomeBringsItBack) {
  // A window wide enough for the magnified drawing across.
  program.ComputeClientMetrics({0, 0, 1000, 452});
  ASSERT_EQ(program.Recompute(), 0);
  surfaceOnly = Repainted();
  const Box before = DrawingBox(surfaceOnly);
  // A point inside the drawing, off its centre.
  const PixelPoint pointer{static_cast<std::int16_t>((before.left + 2 * before.right) / 3),
                           static_cast<std::int16_t>((before.top + before.bottom) / 2)};
  Wheel(1, pointer);
  EXPECT_EQ(magnification().factor, 1.25L);
  const Box after = DrawingBox(backend.screen());
  // Across, the drawing still fits the window: its edges move away from the pointer by a quarter.
  ASSERT_GT(after.left, 1);
  ASSERT_LT(after.right, surfaceOnly.Size().width - 2);
  EXPECT_NEAR(after.left, pointer.x + 1.25 * (before.left - pointer.x), 1.5);
  EXPECT_NEAR(after.right, pointer.x + 1.25 * (before.right - pointer.x), 1.5);
  EXPECT_NE(ViewpointLine().find("y ampliada 1.25 veces"), std::string::npos);

  // Notches waiting in the queue are taken together; towards the user reduces.
  backend.Post(WindowMessage::Wheel(1, pointer));
  Wheel(1, pointer);
  EXPECT_EQ(magnification().factor, 1.25L * 1.25L * 1.25L);
  Wheel(-1, pointer);
  EXPECT_EQ(magnification().factor, 1.25L * 1.25L);

  Key(ViewKey::kHome);
  EXPECT_EQ(magnification(), Magnification{});
  EXPECT_TRUE(backend.screen() == surfaceOnly);
  EXPECT_EQ(ViewpointLine().find("ampliada"), std::string::npos);
}

TEST_F(MagnifiedViewTest, TheKeysMagnifyAboutTheCentreAndStopAtTheirLimits) {
  ViewTurns turns(program, backend);
  ViewMove move;
  int steps = 0;
  while (!(move = turns.OnKey(ViewKey::kMagnify)).stoppedAtLimit) {
    ASSERT_TRUE(move.moved);
    ASSERT_LT(++steps, 30);
  }
  EXPECT_TRUE(move.moved) << "the last step goes part of the way";
  EXPECT_EQ(steps, 18);  // 1.25^18 < 64 < 1.25^19
  EXPECT_EQ(magnification().factor, Magnification::kLargest);
  EXPECT_REAL_NEAR(magnification().panX, 0, 1e-9L);
  EXPECT_REAL_NEAR(magnification().panY, 0, 1e-9L);
  const ViewMove beyond = turns.OnKey(ViewKey::kMagnify);
  EXPECT_FALSE(beyond.moved);
  EXPECT_TRUE(beyond.stoppedAtLimit);

  for (int i = 0; i < 19; ++i) move = turns.OnKey(ViewKey::kReduce);
  EXPECT_TRUE(move.stoppedAtLimit);
  EXPECT_EQ(magnification(), Magnification{});
  EXPECT_TRUE(backend.screen() == surfaceOnly);
  EXPECT_FALSE(turns.OnKey(ViewKey::kHome).moved) << "already at home";
}

TEST_F(MagnifiedViewTest, AMiddleDragMovesThePictureWithThePointer) {
  Wheel(2, {300, 200});
  const PixelCanvas magnified = backend.screen();
  Drag(MessageKind::kMiddleButtonDown, MessageKind::kMiddleButtonUp, {300, 150}, {340, 125});
  EXPECT_REAL_NEAR(magnification().factor, 1.5625L, 0);
  const PixelCanvas moved = backend.screen();
  const std::int32_t w = moved.Size().width;
  const std::int32_t h = moved.Size().height;
  int drawn = 0;
  int matched = 0;
  // Inside the window's frame and above the caption, which stays where it is.
  for (std::int32_t y = 1; y < h - kCaptionRows; ++y) {
    for (std::int32_t x = 1; x < w - 1; ++x) {
      const std::int32_t fromX = x - 40;
      const std::int32_t fromY = y + 25;
      if (fromX < 1 || fromY >= h - kCaptionRows || magnified.PixelAt(fromX, fromY) == kWhite) continue;
      ++drawn;
      matched += moved.PixelAt(x, y) != kWhite;
    }
  }
  EXPECT_GT(drawn, 1000);
  EXPECT_GT(matched, drawn * 97 / 100) << "the outline moved by the drag";
}

TEST_F(MagnifiedViewTest, AResizeKeepsTheMagnificationAndHoldsThePanWithinTheNewFrame) {
  Wheel(8, {320, 226});
  for (int i = 0; i < 5; ++i) Drag(MessageKind::kMiddleButtonDown, MessageKind::kMiddleButtonUp, {5, 5}, {630, 440});
  const Magnification before = magnification();
  program.ComputeClientMetrics({0, 0, 320, 240});
  ASSERT_EQ(program.Recompute(), 0);
  EXPECT_EQ(magnification().factor, before.factor);
  const ClientMetrics& m = program.state().metrics;
  const FittedCentre c = FittedCentre::Of(m);
  // The fitted picture's point shown at the centre lies within the new frame.
  const Real shownX = c.x - magnification().panX / magnification().factor;
  const Real shownY = c.y - magnification().panY / magnification().factor;
  EXPECT_GE(shownX, m.frameLeft - 1e-9L);
  EXPECT_LE(shownX, m.frameRight + 1e-9L);
  EXPECT_GE(shownY, m.frameTop - 1e-9L);
  EXPECT_LE(shownY, m.frameBottom + 1e-9L);
}

TEST_F(MagnifiedViewTest, HomeGoesBackToTheViewOfTheDataAfterTurnsAndMoves) {
  const Point3 automatic = program.state().viewpoint;
  Drag(MessageKind::kRightButtonDown, MessageKind::kRightButtonUp, {300, 200}, {340, 190});
  Wheel(3, {200, 200});
  Drag(MessageKind::kMiddleButtonDown, MessageKind::kMiddleButtonUp, {300, 150}, {250, 160});
  ASSERT_FALSE(program.state().autoViewpoint);
  ASSERT_NE(program.state().viewpoint, automatic);
  Key(ViewKey::kHome);
  EXPECT_TRUE(program.state().autoViewpoint);
  EXPECT_EQ(program.state().viewpoint, automatic);
  EXPECT_EQ(magnification(), Magnification{});
  EXPECT_TRUE(backend.screen() == surfaceOnly);
}

TEST_F(MagnifiedViewTest, NewDataTheComputationRefusesLeaveTheHomeViewAsItWas) {
  const ProgramState before = program.state();
  ProgramState& state = program.state();
  // A viewpoint that would do for the surface shown, with a formula that overflows everywhere.
  const Point3 target = program.surface().sample.target;
  state.autoViewpoint = false;
  state.viewpoint = target + (before.viewpoint - target) * Real{1.5};
  ASSERT_EQ(ReadFormula(state, "1/(x-x)"), 0);
  state.dataAccepted = true;
  ASSERT_NE(program.ComputeNewData(MarksAfterNewData::kKept), 0);
  // Leaving the dialog puts back the data of the picture shown.
  program.RestoreState(before);
  Key(ViewKey::kHome);
  EXPECT_TRUE(program.state().autoViewpoint);
  EXPECT_EQ(program.state().viewpoint, before.viewpoint);
  EXPECT_TRUE(Repainted() == surfaceOnly);
}

TEST_F(MagnifiedViewTest, TLooksFromAsHighAsThePictureAllowsOnTheSideOfLowerY) {
  const ProgramState& s = program.state();
  const Point3 target = program.surface().sample.target;
  const Point3 before = s.viewpoint - target;
  ViewTurns turns(program, backend);
  const ViewMove move = turns.OnKey(ViewKey::kFromAbove);
  EXPECT_TRUE(move.moved);
  EXPECT_FALSE(move.stoppedAtLimit) << "the limit is where T goes";
  const Point3 after = s.viewpoint - target;
  EXPECT_REAL_NEAR(after.x, 0, 1e-3L) << "from the side of lower y: x grows to the right";
  EXPECT_LT(after.y, 0);
  EXPECT_GT(after.z, before.z);
  EXPECT_REAL_NEAR(std::sqrt(Dot(after, after)), std::sqrt(Dot(before, before)), 1e-3L);
  // As high as the dialog allows: the foot at the edge of the enlarged rectangle.
  EXPECT_NE(ViewpointFootPlace(0, 0, 1.5L, 1.5L, s.viewpoint), FootPlace::kInside);
  EXPECT_REAL_NEAR(-after.y, 0.55L * 1.5L, 2e-3L);
  EXPECT_FALSE(program.surface().contour.empty());
  EXPECT_TRUE(backend.messages().empty());
}

TEST_F(MagnifiedViewTest, PickingAndTheCurveToolsWorkInTheMagnifiedView) {
  Wheel(9, PixelOf(0.3L, -0.2L));  // 1.25^9, about 7.5 times
  // The pick at a pixel finds the surface point drawn there.
  ProgramState& s = program.state();
  GraphSurface graph(s.formula, program.surface().sample);
  ToolSurface surface{graph, program.surface(), s.metrics.clientW};
  for (const PixelPoint at : {PixelOf(0.3L, -0.2L), PixelOf(0.33L, -0.18L), PixelOf(0.25L, -0.25L)}) {
    const PickOutcome pick = PickSurfacePoint(surface, at.x, at.y, 1);
    ASSERT_EQ(pick.result, PickResult::kHit) << at.x << "," << at.y;
    const RealScreenPoint seen = *program.surface().view.ProjectRealPoint(
        {pick.point.x, pick.point.y, s.formula.EvalSurface(pick.point.x, pick.point.y)});
    EXPECT_NEAR(static_cast<double>(seen.x), at.x, 1.0);
    EXPECT_NEAR(static_cast<double>(seen.y), at.y, 1.0);
  }
  // A curve tool draws its lines through the point clicked, and they stay on the surface.
  Command(menu_id::kCoordinateLines);
  const PixelPoint click = PixelOf(0.3L, -0.2L);
  Press(click);
  int grey = 0;
  for (std::int32_t y = 0; y < backend.screen().Size().height; ++y) {
    for (std::int32_t x = 0; x < backend.screen().Size().width; ++x)
      grey += backend.screen().PixelAt(x, y) == kLightGrey;
  }
  EXPECT_GT(grey, 400);
  EXPECT_EQ(s.marks.size(), 1u);
  Key(ViewKey::kHome);
  EXPECT_EQ(s.marks.size(), 1u);
  EXPECT_FALSE(backend.screen() == surfaceOnly) << "the lines are drawn again in the fitted view";
}

// A plane over a square with its scaffold, 64 times magnified about one
// corner of the floor brought near the window's left edge: the far corners
// lie hundreds of thousands of pixels away, beyond the 16 bits of a screen
// point. Every edge is a straight segment of space, so each pixel drawn must
// lie on the straight line through the unrounded images of its ends.
TEST(MagnifiedEdges, AtSixtyFourTimesEveryPixelLiesOnAnEdgeOfTheFigureAndPicksWhatItShows) {
  HeadlessBackend backend{{1280, 900}};
  Program program{backend};
  MainWindow window{program, backend};
  (void)backend.CreateMainWindow();
  while (backend.PeekMessage()) {
  }
  ProgramState& s = program.state();
  ASSERT_EQ(ReadFormula(s, "0.2*x+0.1*y"), 0);
  ASSERT_EQ(ReadDomainEntries(s, {"0", "0", "2", "2", "", "", ""}), 0);
  program.ComputeClientMetrics({0, 0, 1280, 900});
  ASSERT_EQ(program.RunPipeline(), 0);
  program.canvas().ReplayBasePicture();
  program.ResetOptions();
  window.Handle(WindowMessage::Command(menu_id::kScaffold));

  const SurfacePicture& picture = program.surface();
  const DomainSample& sample = picture.sample;
  struct Corner {
    Point3 floor;
    Point3 surface;
  };
  std::vector<Corner> corners;
  for (const auto& [i, j] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 1}}) {
    const Real x = sample.xmin + i * sample.sideX;
    const Real y = sample.ymin + j * sample.sideY;
    corners.push_back({{x, y, picture.view.zFloor}, {x, y, s.formula.EvalSurface(x, y)}});
  }
  // The floor corner drawn farthest left, brought to column 30 at 64 times.
  const auto unrounded = [&](const Point3& p) {
    const RawProjection raw = program.surface().view.ProjectRaw(p);
    return std::pair{raw.u - program.surface().view.offU, raw.v - program.surface().view.offV};
  };
  std::size_t leftmost = 0;
  for (std::size_t k = 1; k < corners.size(); ++k) {
    if (unrounded(corners[k].floor).first < unrounded(corners[leftmost].floor).first) leftmost = k;
  }
  const auto [cornerX, cornerY] = unrounded(corners[leftmost].floor);
  ASSERT_TRUE(program.MagnifyView(64, cornerX, cornerY));
  ASSERT_TRUE(program.PanView(30 - cornerX, 450 - cornerY));

  struct Edge {
    std::pair<Real, Real> a;
    std::pair<Real, Real> b;
  };
  std::vector<Edge> edges;
  Real farthest = 0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Corner& here = corners[k];
    const Corner& next = corners[(k + 1) % corners.size()];
    for (const auto& [a, b] : {std::pair{here.floor, next.floor}, std::pair{here.surface, next.surface},
                               std::pair{here.floor, here.surface}}) {
      edges.push_back({unrounded(a), unrounded(b)});
      farthest = std::max({farthest, std::fabs(edges.back().b.first), std::fabs(edges.back().b.second)});
    }
  }
  ASSERT_GT(farthest, 40000) << "some corner lies beyond the 16 bits of a screen point";
  const auto distanceToEdges = [&](Real x, Real y) {
    Real nearest = 1e30L;
    for (const Edge& e : edges) {
      const Real dx = e.b.first - e.a.first;
      const Real dy = e.b.second - e.a.second;
      nearest = std::min(nearest, std::fabs((x - e.a.first) * dy - (y - e.a.second) * dx) / std::hypot(dx, dy));
    }
    return nearest;
  };
  const PixelCanvas& screen = backend.screen();
  int drawn = 0;
  for (std::int32_t y = 1; y < screen.Size().height - kCaptionRows; ++y) {
    for (std::int32_t x = 1; x < screen.Size().width - 1; ++x) {
      if (screen.PixelAt(x, y) == kWhite) continue;
      ++drawn;
      ASSERT_LT(distanceToEdges(x, y), 1.5L) << "a stray pixel at " << x << "," << y;
    }
  }
  EXPECT_GT(drawn, 1500);

  // Near the window's edge, a pixel of the surface picks the point of the
  // plane on its line of sight.
  GraphSurface graph(s.formula, program.surface().sample);
  ToolSurface surface{graph, program.surface(), s.metrics.clientW};
  for (const PixelPoint at : {PixelPoint{40, 440}, PixelPoint{1270, 300}, PixelPoint{600, 5}}) {
    const PickOutcome pick = PickSurfacePoint(surface, at.x, at.y, 1);
    if (pick.result != PickResult::kHit) continue;
    const Point3 p{pick.point.x, pick.point.y, s.formula.EvalSurface(pick.point.x, pick.point.y)};
    const auto [px, py] = unrounded(p);
    EXPECT_NEAR(static_cast<double>(px), at.x, 1.0) << at.x << "," << at.y;
    EXPECT_NEAR(static_cast<double>(py), at.y, 1.0) << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace tremolas
