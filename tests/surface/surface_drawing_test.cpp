/*
 * Checks how a contour list becomes lines on a canvas, transparent or with hidden parts left out,
 * and how a watch can stop the drawing. The fixture's tests append nodes by hand and test them
 * against a visibility map with one upper and one lower edge, so each result can be told from the
 * coordinates. The last test runs the full computation instead, from a formula to two drawings of
 * the same contour. Lines are read back from a RecordingCanvas, which keeps adding to what it
 * already holds.
 */
#include "surface/surface_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "recording_canvas.h"
#include "surface/graph_surface.h"
#include "surface/surface_picture.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::AutoInputs;
using testing::MakeFormula;
using testing::RecordedLine;
using testing::RecordingCanvas;

class SurfaceDrawingTest : public ::testing::Test {
 protected:
  SurfaceDrawingTest() {
    map.Clear(639);
    // Gives every column an upper edge at y = 100, depth 50, and a lower edge at y = 300, depth
    // 40. Smaller depth is nearer, and y grows downwards. A point between the edges is hidden when
    // it is deeper than both; one above y = 100 or below y = 300 is visible.
    for (int column = 0; column <= 639; ++column) {
      InsertEdgePoint(map.upper(column), 100, 50, true);
      InsertEdgePoint(map.lower(column), 300, 40, false);
    }
  }

  // Members are built in the order they are declared, so the drawer must stay after the graph,
  // view, map and canvas it is given.
  Formula formula;
  GraphSurface graph{formula, DomainSample{}};
  ViewSetup view;
  VisibilityMap map;
  ContourList list;
  RecordingCanvas canvas;
  VisibleSegmentDrawer drawer{graph, view, map, canvas};
};

// A watch that lets the drawing go on for its first `answers` questions.
class CountingWatch final : public ComputationWatch {
 public:
  explicit CountingWatch(int answers) : answers_(answers) {}
  bool KeepGoing(Real done) override {
    // The argument is the share of the drawing done so far, which must stay within 0 and 1.
    EXPECT_GE(done, 0);
    EXPECT_LE(done, 1);
    ++asked_;
    // The question is counted before it is answered: with answers_ = 1 the first gets true and the
    // second false, so an abandoned drawing leaves asked() at 2.
    return asked_ <= answers_;
  }
  [[nodiscard]] int asked() const { return asked_; }

 private:
  int answers_;
  int asked_ = 0;
};

TEST_F(SurfaceDrawingTest, AWatchAsksNowAndThenAndMayAbandonTheDrawingHalfWay) {
  constexpr int kNodes = 20000;
  for (int i = 0; i < kNodes; ++i) list.AppendContourNode({{10, 150, 30}, {20, 150, 30}, true, false});
  CountingWatch patient(1000);
  EXPECT_TRUE(DrawSurface(list, drawer, SurfaceMode::kTransparent, &patient));
  EXPECT_EQ(canvas.lines.size(), static_cast<std::size_t>(kNodes));
  EXPECT_GT(patient.asked(), 1);
  // 20000 / 100 = 200, so there must be fewer than 200 questions for the 20000 nodes.
  EXPECT_LT(patient.asked(), kNodes / 100) << "asked too often for a drawing that is quick";

  canvas.lines.clear();
  CountingWatch impatient(1);
  EXPECT_FALSE(DrawSurface(list, drawer, SurfaceMode::kTransparent, &impatient));
  EXPECT_EQ(impatient.asked(), 2);
  // The first question is answered with yes, so some lines are already on the canvas when the
  // second one stops the drawing.
  EXPECT_GT(canvas.lines.size(), 0u);
  EXPECT_LT(canvas.lines.size(), static_cast<std::size_t>(kNodes));
}

TEST_F(SurfaceDrawingTest, EmptyListDrawsNothing) {
  DrawSurface(list, drawer, SurfaceMode::kOpaque);
  DrawSurface(list, drawer, SurfaceMode::kTransparent);
  EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(SurfaceDrawingTest, TransparentDrawsEveryNodeOnce) {
  list.AppendContourNode({{10, 150, 60}, {20, 150, 60}, true, false});
  list.AppendContourNode({{30, 10, 60}, {40, 20, 60}, false, true});
  DrawSurface(list, drawer, SurfaceMode::kTransparent);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 150, 20, 150}, {30, 10, 40, 20}}));
}

// Whatever a node's own classification, it is tested against both kinds of
// edge, and drawn once where either leaves it visible.
TEST_F(SurfaceDrawingTest, OpaqueDrawsOnceWhatEitherKindOfEdgeLeavesVisible) {
  // At y = 150 and depth 60 the line lies between the edges and behind both. The last node also
  // lies between them, at y = 200, but its depth of 30 is less than 50 and 40.
  list.AppendContourNode({{10, 150, 60}, {20, 150, 60}, true, false});   // hidden in both passes
  list.AppendContourNode({{10, 350, 60}, {20, 350, 60}, true, false});   // visible against lower edges
  list.AppendContourNode({{10, 50, 60}, {20, 50, 60}, false, false});    // visible against upper edges
  list.AppendContourNode({{10, 200, 30}, {20, 200, 30}, false, false});  // nearer than both edges
  DrawSurface(list, drawer, SurfaceMode::kOpaque);
  EXPECT_EQ(canvas.lines, (std::vector<RecordedLine>{{10, 350, 20, 350}, {10, 50, 20, 50}, {10, 200, 20, 200}}));
}

// The whole computation for the default surface at several client sizes.
TEST(SurfacePipelineTest, DefaultSurfaceIsDrawnInsideTheClientWithHiddenPartsLeftOut) {
  for (const ClientRect client : {ClientRect{0, 0, 64, 48}, ClientRect{0, 0, 640, 452}, ClientRect{0, 0, 1920, 1080}}) {
    Formula formula = MakeFormula("x*y*(x*y+0.7)");
    const ClientMetrics metrics = ClientMetrics::FromClientRect(client);
    SurfacePicture p;
    const SurfaceInputs inputs = AutoInputs(0, 0, 1.5, 1.5);
    p.sample = SampleDomain(formula, inputs);
    p.view = ComputeViewSetup(formula, p.sample, ViewpointOf(p.sample, inputs), metrics);
    ASSERT_TRUE(p.view.proportionOk);
    OutlineHeights heights;
    ComputeOutline(formula, metrics, p, testing::TestWorkers(), heights);
    EXPECT_GT(p.contour.contourSegmentCount(), 0u);

    GraphSurface graph(formula, p.sample);
    RecordingCanvas opaque;
    VisibleSegmentDrawer opaqueDrawer(graph, p.view, p.map, opaque);
    DrawSurface(p.contour, opaqueDrawer, SurfaceMode::kOpaque);
    RecordingCanvas transparent;
    VisibleSegmentDrawer transparentDrawer(graph, p.view, p.map, transparent);
    DrawSurface(p.contour, transparentDrawer, SurfaceMode::kTransparent);

    // Every node of some length, once; a node of no length draws nothing.
    const auto drawnNodes =
        static_cast<std::size_t>(std::ranges::count_if(p.contour.nodes(), [](const ContourNode& node) {
          // Ends are compared after rounding to picture points, as the canvas receives them. A
          // node whose ends differ by less than that rounding keeps counts as having no length.
          return PicturePoint::Nearest(node.p1.x, node.p1.y) != PicturePoint::Nearest(node.p2.x, node.p2.y);
        }));
    EXPECT_EQ(transparent.lines.size(), drawnNodes);
    EXPECT_GT(opaque.lines.size(), drawnNodes / 2);
    // Both drawings use the same contour and map, so the mode alone accounts for the difference.
    EXPECT_LT(opaque.lines.size(), transparent.lines.size()) << "some of the outline is hidden";
    for (const RecordedLine& line : transparent.lines) {
      for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
        // One pixel of slack on either side of the frame allows for rounding.
        EXPECT_GE(x, metrics.frameLeft - 1);
        EXPECT_LE(x, metrics.frameRight + 1);
        EXPECT_GE(y, 0);
        EXPECT_LT(y, metrics.clientH);
      }
    }
  }
}

}  // namespace
}  // namespace tremolas
