#include "surface/visible_segment.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recording_canvas.h"
#include "surface/domain_sample.h"
#include "surface/graph_surface.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::AutoInputs;
using testing::kDefaultClient;
using testing::MakeFormula;
using testing::RecordedLine;
using testing::RecordingCanvas;

// A map whose upper block holds the edge point (row 100, depth 50) and whose
// lower block holds (row 300, depth 50) in every column.
class ScreenSegmentTest : public ::testing::Test {
 protected:
  // The drawer member is already built when this body fills the map, so it has to work on this
  // very map and not on a copy.
  ScreenSegmentTest() {
    map.Clear(639);
    for (int column = 0; column <= 639; ++column) {
      InsertEdgePoint(map.upper(column), 100, 50, true);
      InsertEdgePoint(map.lower(column), 300, 50, false);
    }
  }

  Formula formula;
  GraphSurface graph{formula, DomainSample{}};
  ViewSetup view;
  VisibilityMap map;
  RecordingCanvas canvas;
  VisibleSegmentDrawer drawer{graph, view, map, canvas};
};

TEST_F(ScreenSegmentTest, TransparentDrawsTheWholeSegmentWhateverTheSide) {
  // Row 150 at depth 60 is hidden on either side, below the upper edge at 100 and above the lower
  // one at 300, so only the mode can explain the line.
  for (const LinesSide side : {LinesSide::kAbove, LinesSide::kBelow}) {
    canvas.lines.clear();
    drawer.DrawVisibleScreenSegment({10, 150, 60}, {20, 160, 60}, side, SurfaceMode::kTransparent);
    EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 150, 20, 160}}));
  }
}

TEST_F(ScreenSegmentTest, WhollyVisibleOrWhollyHiddenEndsDecide) {
  drawer.DrawVisibleScreenSegment({10, 50, 60}, {20, 60, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 50, 20, 60}}));
  canvas.lines.clear();
  // Both ends hidden: dropped, even though the middle column holds no edge.
  map.upper(15).count = 0;
  // Column 15 is the middle of the segment, so testing the midpoint would have found a visible
  // spot there.
  drawer.DrawVisibleScreenSegment({10, 150, 60}, {20, 150, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_TRUE(canvas.lines.empty());
}

// (10, 101, 52) is hidden by the upper edge; the other end is visible.
TEST_F(ScreenSegmentTest, HalvesOnlyPiecesLongerThanThreePixels) {
  drawer.DrawVisibleScreenSegment({10, 101, 52}, {10, 98, 52}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_TRUE(canvas.lines.empty()) << "3 pixels: dropped";
  // The midpoint is row 99, which is visible. The half from 99 to 97 is drawn whole, and the half
  // from 101 to 99 has mixed ends and only 2 pixels, so it is dropped.
  drawer.DrawVisibleScreenSegment({10, 101, 52}, {10, 97, 52}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 99, 10, 97}})) << "4 pixels: the visible half";
}

TEST_F(ScreenSegmentTest, HalvingKeepsTheVisibleStretchUpToTheEdge) {
  // The first midpoint, row 100, is still visible, so rows 40 to 100 are drawn at once. The rest
  // is halved until the piece across the edge is at most 3 pixels long, and that piece is lost.
  drawer.DrawVisibleScreenSegment({10, 40, 60}, {10, 160, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  ASSERT_FALSE(canvas.lines.empty());
  EXPECT_EQ(canvas.lines.front().y1, 40);
  // Hiding starts at row 101, one below the edge, so no line may go past it.
  for (const RecordedLine& line : canvas.lines) EXPECT_LE(std::max(line.y1, line.y2), 101);
  EXPECT_GE(canvas.lines.back().y2, 97) << "stops within 3 pixels of the edge";
}

// From (10, 40) above the upper edge at row 100 down to (10, 160) behind it.
TEST_F(ScreenSegmentTest, DashedDrawsTheHiddenStretchDashedAndTheSeenOneAsOpaque) {
  drawer.DrawVisibleScreenSegment({10, 40, 60}, {10, 160, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  const std::vector<RecordedLine> opaque = canvas.lines;
  canvas.lines.clear();
  canvas.lineStyles.clear();
  {
    VisibleSegmentDrawer dashing{graph, view, map, canvas};
    dashing.DrawVisibleScreenSegment({10, 40, 60}, {10, 160, 60}, LinesSide::kAbove, SurfaceMode::kDashed);
    // Both ends hidden: dashed whole.
    dashing.DrawVisibleScreenSegment({30, 150, 60}, {40, 150, 60}, LinesSide::kAbove, SurfaceMode::kDashed);
  }
  ASSERT_EQ(canvas.lines.size(), canvas.lineStyles.size());
  std::vector<RecordedLine> solid;
  std::vector<RecordedLine> dashed;
  for (std::size_t i = 0; i < canvas.lines.size(); ++i) {
    (canvas.lineStyles[i] == LineStyle::kSolid ? solid : dashed).push_back(canvas.lines[i]);
  }
  EXPECT_EQ(solid, opaque);
  ASSERT_FALSE(dashed.empty());
  EXPECT_EQ(dashed.back(), (RecordedLine{30, 150, 40, 150}));
  dashed.pop_back();
  // The hidden stretch, from the edge to the end, in pieces joined end to start.
  EXPECT_EQ(dashed.front().y1, solid.back().y2);
  EXPECT_EQ(dashed.back().y2, 160);
  for (std::size_t i = 0; i + 1 < dashed.size(); ++i) EXPECT_EQ(dashed[i].y2, dashed[i + 1].y1);
  for (const RecordedLine& line : dashed) EXPECT_GE(std::min(line.y1, line.y2), 97);
  // The drawer leaves the canvas solid.
  EXPECT_EQ(canvas.Style(), LineStyle::kSolid);
}

TEST_F(ScreenSegmentTest, EachSideTestsOnlyItsOwnEdges) {
  // Below the upper edge and above the lower one: hidden on both sides.
  drawer.DrawVisibleScreenSegment({10, 150, 60}, {20, 150, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  drawer.DrawVisibleScreenSegment({10, 150, 60}, {20, 150, 60}, LinesSide::kBelow, SurfaceMode::kOpaque);
  EXPECT_TRUE(canvas.lines.empty());
  // Below the lower edge: hidden by the upper edge only.
  drawer.DrawVisibleScreenSegment({10, 350, 60}, {20, 350, 60}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_TRUE(canvas.lines.empty());
  // Row 350 lies below the lower edge, which hides only what is above it.
  drawer.DrawVisibleScreenSegment({10, 350, 60}, {20, 350, 60}, LinesSide::kBelow, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 350, 20, 350}}));
}

// Both faces: hidden only between a nearer upper edge above and a nearer
// lower edge below, that is behind a nearer sheet.
TEST_F(ScreenSegmentTest, BothSidesHideOnlyWhatBothEdgesHide) {
  struct Case {
    Real row;
    bool seen;
  };
  for (const Case c : {Case{50, true}, Case{150, false}, Case{299, false}, Case{350, true}}) {
    SCOPED_TRACE(c.row);
    canvas.lines.clear();
    drawer.DrawVisibleScreenSegment({10, c.row, 60}, {20, c.row, 60}, LinesSide::kBothSides, SurfaceMode::kOpaque);
    EXPECT_EQ(!canvas.lines.empty(), c.seen);
  }
  // Partly behind the sheet: the stretch below its lower edge is kept.
  canvas.lines.clear();
  drawer.DrawVisibleScreenSegment({10, 250, 60}, {10, 370, 60}, LinesSide::kBothSides, SurfaceMode::kOpaque);
  ASSERT_FALSE(canvas.lines.empty());
  for (const RecordedLine& line : canvas.lines) EXPECT_GE(std::min(line.y1, line.y2), 299);
  EXPECT_EQ(canvas.lines.back().y2, 370);
}

// A rule of another kind than the map: everything behind the screen plane
// x = 15 (deeper than 100) is hidden, whatever the side.
class BehindAWall final : public SurfaceVisibility {
 public:
  bool SeesSurfacePoint(const SurfacePoint&, const ScreenPoint& pixel, LinesSide) const override {
    return !(pixel.x > 15 && pixel.depth > 100);
  }
  bool SeesScreenPoint(const RealScreenPoint& p, LinesSide) const override { return !(p.x > 15 && p.depth > 100); }
};

TEST(OtherVisibilityTest, TheDrawerHalvesByTheRuleItIsGiven) {
  Formula formula;
  GraphSurface graph(formula, DomainSample{});
  ViewSetup view;
  RecordingCanvas canvas;
  const BehindAWall wall;
  VisibleSegmentDrawer drawer(graph, view, wall, canvas);
  drawer.DrawVisibleScreenSegment({0, 20, 150}, {40, 20, 150}, LinesSide::kAbove, SurfaceMode::kOpaque);
  ASSERT_FALSE(canvas.lines.empty());
  EXPECT_EQ(canvas.lines.front().x1, 0);
  for (const RecordedLine& line : canvas.lines) EXPECT_LE(std::max(line.x1, line.x2), 15);
  EXPECT_GE(canvas.lines.back().x2, 12) << "stops within 3 pixels of the wall";
  canvas.lines.clear();
  drawer.DrawVisibleScreenSegment({0, 20, 50}, {40, 20, 50}, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{0, 20, 40, 20}})) << "in front of the wall";
}

// Surface segments need a real view of a real surface.
class SurfaceSegmentTest : public ::testing::Test {
 protected:
  // Formula, sample and view are each computed from the ones before, so the order of the members
  // below matters. The map is cleared but holds no edges until a test adds them.
  explicit SurfaceSegmentTest(std::string_view text = "x*y")
      : formula(MakeFormula(text)),
        sample(SampleDomain(formula, AutoInputs(0, 0, 1.5, 1.5))),
        view(ComputeViewSetup(formula, sample, ViewpointOf(sample, AutoInputs(0, 0, 1.5, 1.5)),
                              ClientMetrics::FromClientRect(kDefaultClient))) {
    map.Clear(639);
  }

  ScreenPoint Project(const SurfacePoint& p) const { return *view.ProjectPoint(p.p); }
  SurfacePoint OnSurface(Real x, Real y) { return graph.Lift({x, y}); }

  // Hides everything below `row` on the screen, in every column.
  void HideBelowRow(std::int16_t row) {
    // Depth -30000 is close to the nearest a 16-bit value allows, so in practice the row alone
    // decides what is hidden.
    for (int column = 0; column <= 639; ++column) InsertEdgePoint(map.upper(column), row, -30000, true);
  }

  Formula formula;
  DomainSample sample;
  ViewSetup view;
  GraphSurface graph{formula, sample};
  VisibilityMap map;
  RecordingCanvas canvas;
  VisibleSegmentDrawer drawer{graph, view, map, canvas};
};

// Both segments lie where the viewer sees the upper face.
TEST_F(SurfaceSegmentTest, VisibleOrTransparentSegmentIsOneLineBetweenTheProjectedEnds) {
  const SurfacePoint a = OnSurface(-0.5L, 0.2L);
  const SurfacePoint b = OnSurface(-0.1L, -0.4L);
  const ScreenPoint pa = Project(a);
  const ScreenPoint pb = Project(b);
  const std::vector<RecordedLine> one{{pa.x, pa.y, pb.x, pb.y}};
  drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, one);
  canvas.lines.clear();
  HideBelowRow(std::min(pa.y, pb.y) - 5);
  drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kTransparent);
  EXPECT_EQ(canvas.lines, one);
  canvas.lines.clear();
  drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kOpaque);
  EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(SurfaceSegmentTest, PartlyHiddenSegmentIsCutAtTheEdgeWithMidpointsOnTheSurface) {
  const SurfacePoint a = OnSurface(-0.6L, 0);
  const SurfacePoint b = OnSurface(0.25L, 0);
  const ScreenPoint pa = Project(a);
  const ScreenPoint pb = Project(b);
  const std::int16_t edgeRow = static_cast<std::int16_t>((pa.y + pb.y) / 2);
  HideBelowRow(edgeRow);
  drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kOpaque);
  ASSERT_FALSE(canvas.lines.empty());
  for (const RecordedLine& line : canvas.lines) {
    EXPECT_LE(std::max(line.y1, line.y2), edgeRow + 1);
  }
}

// A plane seen from above on a large picture: a segment across it, towards
// the viewer, is over 2000 pixels long on the screen.
TEST(LongSurfaceSegmentTest, HalvingFollowsAPartlyHiddenSegmentToWithinThreePixelsOfTheEdge) {
  Formula formula = MakeFormula("0*x");
  const SurfaceInputs inputs = AutoInputs(0, 0, 2, 2);
  const DomainSample sample = SampleDomain(formula, inputs);
  const ViewSetup view =
      ComputeViewSetup(formula, sample, ViewpointOf(sample, inputs), ClientMetrics::FromClientRect({0, 0, 8000, 8000}));
  GraphSurface graph(formula, sample);
  const SurfacePoint a = graph.Lift({-1, -1});
  const SurfacePoint b = graph.Lift({1, 1});
  const ScreenPoint pa = *view.ProjectPoint(a.p);
  const ScreenPoint pb = *view.ProjectPoint(b.p);
  ASSERT_GT(TaxicabLength(pa - pb), 2000);
  // Edges at several rows across the segment's image, none where the
  // halving's midpoints happen to fall.
  for (int share = 1; share <= 9; ++share) {
    const auto edgeRow = static_cast<std::int16_t>(pa.y + (pb.y - pa.y) * (share + 0.37) / 10.6);
    VisibilityMap map;
    map.Clear(7999);
    for (int column = 0; column <= 7999; ++column) InsertEdgePoint(map.upper(column), edgeRow, -30000, true);
    RecordingCanvas canvas;
    VisibleSegmentDrawer drawer(graph, view, map, canvas);
    drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kOpaque);
    ASSERT_FALSE(canvas.lines.empty());
    std::int16_t nearest = std::min(pa.y, pb.y);
    for (const RecordedLine& line : canvas.lines) nearest = std::max({nearest, line.y1, line.y2});
    EXPECT_LE(nearest, edgeRow + 1) << edgeRow;
    EXPECT_GE(nearest, edgeRow - 3) << edgeRow << ": the visible part reaches the edge";
  }
}

class JumpSegmentTest : public SurfaceSegmentTest {
 protected:
  // The formula gives -0.5 for negative x and 0.5 for positive x, and 0/0 at x = 0 itself.
  JumpSegmentTest() : SurfaceSegmentTest("0.5*x/abs(x)") {}
};

// Across the jump of f at x = 0 the screen image of the piece holding the jump
// never shrinks; the halving still ends after a bounded number of levels.
TEST_F(JumpSegmentTest, HalvingAcrossAJumpOfFEnds) {
  const SurfacePoint a = OnSurface(-0.31L, 0);
  const SurfacePoint b = OnSurface(0.5L, 0);
  const ScreenPoint pa = Project(a);
  const ScreenPoint pb = Project(b);
  ASSERT_GT(std::abs(pa.y - pb.y), 20);
  HideBelowRow(static_cast<std::int16_t>((pa.y + pb.y) / 2));
  const auto before = formula.evaluationCount();
  drawer.DrawVisibleSegment(a, b, LinesSide::kAbove, SurfaceMode::kOpaque);
  // A level costs the midpoint's height and, where the map shows it, two
  // more for the face turned to the viewer.
  EXPECT_LE(formula.evaluationCount() - before, 3 * 20u) << "one chain of halvings, bounded";
  EXPECT_FALSE(canvas.lines.empty()) << "the visible side is drawn";
}

}  // namespace
}  // namespace tremolas
