/*
 * Checks the lines that the mesh and scaffold drawing send to a canvas. Computed runs the pipeline
 * that the tests on a real surface share: sample, view, then outline. A VisibleSegmentDrawer built
 * on the resulting view and map then passes the pieces to a canvas. RecordingCanvas serves where
 * piece counts and end pixels matter, and WatchedCanvas where the painted pixels, pen and mode
 * matter too. Expected values are worked out separately from the projection, the rounded corners
 * and the frame width.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "picture/line_raster.h"
#include "picture/pixel_canvas.h"
#include "recording_canvas.h"
#include "surface/graph_surface.h"
#include "surface/mesh_overlay.h"
#include "surface/scaffold_overlay.h"
#include "surface/surface_picture.h"
#include "surface/view_setup.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::RecordedLine;
using testing::RecordingCanvas;

constexpr Colour kGrey = Rgb(100, 100, 100);

// The default surface computed at 640 x 452 as the program computes it.
struct Computed {
  // The steps depend on each other: the view is computed from the sample, and the outline from a
  // picture that already holds both. The members below are initialised before this body runs, so
  // formula and metrics are ready here. The heights are needed only during the call and are
  // dropped.
  Computed() {
    const SurfaceInputs inputs = testing::AutoInputs(0, 0, 1.5L, 1.5L);
    picture.sample = SampleDomain(formula, inputs);
    picture.view = ComputeViewSetup(formula, picture.sample, ViewpointOf(picture.sample, inputs), metrics);
    OutlineHeights heights;
    ComputeOutline(formula, metrics, picture, testing::TestWorkers(), heights);
  }

  Formula formula = testing::MakeFormula("x*y*(x*y+0.7)");
  ClientMetrics metrics = ClientMetrics::FromClientRect(testing::kDefaultClient);
  SurfacePicture picture;
};

// Draws onto a white pixel canvas and keeps every line with the pen and
// mode it was drawn in.
class WatchedCanvas final : public DrawingContext {
 public:
  struct Line {
    RecordedLine at;
    Colour pen;
    DrawMode mode;
  };

  // Each setter both remembers the state, to stamp it on later lines, and forwards it, so that the
  // pixels are painted exactly as recorded.
  void SetMode(DrawMode mode) override {
    mode_ = mode;
    pixels.SetMode(mode);
  }
  void SelectPen(Colour colour) override {
    pen_ = colour;
    pixels.SelectPen(colour);
  }
  void SetLineStyle(LineStyle style) override { pixels.SetLineStyle(style); }
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  void MoveTo(PicturePoint to) override {
    at_ = to.Pixel();
    pixels.MoveTo(to);
  }
  void LineTo(PicturePoint to) override {
    const PixelPoint end = to.Pixel();
    // The start is the end of the previous move or line, so at_ may advance only after this record
    // is made.
    lines.push_back({{at_.x, at_.y, end.x, end.y}, pen_, mode_});
    at_ = end;
    pixels.LineTo(to);
  }
  // Text is neither recorded nor painted, so it cannot disturb the pixel comparisons.
  void TextOut(std::int16_t, std::int16_t, std::string_view) override {}

  DrawMode mode() const { return mode_; }
  Colour pen() const { return pen_; }

  PixelCanvas pixels{{640, 452}};
  std::vector<Line> lines;

 private:
  // These starting values are also what the mesh test expects after drawing; its check of pen and
  // mode on every line shows that they were changed in between.
  DrawMode mode_ = DrawMode::CopyPen;
  Colour pen_ = kBlack;
  PixelPoint at_;
};

TEST(DrawMesh, GreyInExclusiveOrACrossingShowsWhatWasThereBefore) {
  Computed c;
  WatchedCanvas canvas;
  GraphSurface graph(c.formula, c.picture.sample);
  VisibleSegmentDrawer drawer(graph, c.picture.view, c.picture.map, canvas);
  DrawMesh(MeshLines(graph, c.picture.sample, 3), drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent);
  ASSERT_FALSE(canvas.lines.empty());
  // Counts how many recorded lines cover each pixel. Untouched pixels get no entry, so an even
  // count means at least two.
  std::map<std::pair<int, int>, int> covered;
  for (const WatchedCanvas::Line& line : canvas.lines) {
    EXPECT_EQ(line.pen, kGrey);
    EXPECT_EQ(line.mode, DrawMode::XorPen);
    RasteriseLine(line.at.x1, line.at.y1, line.at.x2, line.at.y2, 640, 452, [&](std::int32_t x, std::int32_t y) {
      ++covered[{x, y}];
    });
  }
  EXPECT_EQ(canvas.mode(), DrawMode::CopyPen) << "copy mode again afterwards";
  EXPECT_EQ(canvas.pen(), kBlack) << "black again afterwards";
  int twice = 0;
  for (const auto& [pixel, times] : covered) {
    // Exclusive or cancels in pairs: after an odd number of passes a white channel holds 255 ^ 100
    // = 155, after an even number it is 255 again.
    twice += times % 2 == 0;
    EXPECT_EQ(canvas.pixels.PixelAt(pixel.first, pixel.second), times % 2 == 0 ? kWhite : (kWhite ^ kGrey));
  }
  EXPECT_GE(twice, 9) << "three lines of each family cross nine times";

  // Drawn again with the same choices, the mesh is gone.
  DrawMesh(MeshLines(graph, c.picture.sample, 3), drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent);
  EXPECT_EQ(canvas.pixels, PixelCanvas({640, 452}));
}

TEST(DrawMesh, NLinesOfEachFamilySplitTheSidesIntoNPlusOneIntervals) {
  Computed c;
  RecordingCanvas canvas;
  GraphSurface graph(c.formula, c.picture.sample);
  VisibleSegmentDrawer drawer(graph, c.picture.view, c.picture.map, canvas);
  // The counter is cumulative and Computed has already used the formula, so only differences are
  // compared.
  const std::uint64_t before = c.formula.evaluationCount();
  const std::vector<std::vector<SurfacePoint>> lines = MeshLines(graph, c.picture.sample, 1);
  // One line in each family, each of 51 points, makes 102 evaluations; 51 points join into 50
  // chords, hence the 100 recorded lines below.
  EXPECT_EQ(c.formula.evaluationCount() - before, 2u * 51u);
  DrawMesh(lines, drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent);
  EXPECT_EQ(c.formula.evaluationCount() - before, 2u * 51u) << "drawing evaluates nothing more";
  ASSERT_EQ(canvas.lines.size(), 100u);
  // The one line of constant y runs through the middle from xmin to xmin + sx.
  const auto pixelOf = [&](Real x, Real y) {
    return *c.picture.view.ProjectPoint({x, y, c.formula.EvalSurface(x, y)});
  };
  EXPECT_EQ(canvas.lines.front().x1, pixelOf(-0.75L, 0).x);
  EXPECT_EQ(canvas.lines.front().y1, pixelOf(-0.75L, 0).y);
  EXPECT_EQ(canvas.lines[49].x2, pixelOf(0.75L, 0).x);
  EXPECT_EQ(canvas.lines[50].x1, pixelOf(0, -0.75L).x);
  EXPECT_EQ(canvas.lines[99].y2, pixelOf(0, 0.75L).y);
}

TEST(DrawScaffoldEdge, PiecesOfAFiftiethOfTheFrameWidth) {
  Formula formula;
  GraphSurface graph(formula, DomainSample{});
  ViewSetup view;
  VisibilityMap map;
  map.Clear(639);
  RecordingCanvas canvas;
  VisibleSegmentDrawer drawer(graph, view, map, canvas);
  ClientMetrics metrics = ClientMetrics::FromClientRect({0, 0, 640, 452});
  metrics.frameLeft = 70;
  metrics.frameRight = 570;  // a frame 500 wide: pieces of 10 pixels
  DrawScaffoldEdge({100, 100, 5}, {105, 104, 5}, drawer, metrics, SurfaceMode::kTransparent);
  // L is the sum of the x and y distances: 5 + 4 = 9, and 9·50 = 450 falls short of 500.
  EXPECT_TRUE(canvas.lines.empty()) << "L·50 < w: not drawn";
  // The ends round to (100, 100) and (112, 108), so L = 12 + 8 = 20, and 20·50 / 500 gives two
  // pieces that meet at (106, 104).
  DrawScaffoldEdge({100.4L, 99.6L, 5}, {112, 108, 9}, drawer, metrics, SurfaceMode::kTransparent);
  const std::vector<RecordedLine> two{{100, 100, 106, 104}, {106, 104, 112, 108}};
  EXPECT_EQ(canvas.lines, two) << "L·50 = 2·w: two pieces between the ends' pixels";

  // Ends far beyond the 16 bits of a pixel: the pieces that cross the
  // client area lie on the line between them; the others are left out.
  canvas.lines.clear();
  DrawScaffoldEdge({-100000, 300, 5}, {100000, 100, 5}, drawer, metrics, SurfaceMode::kTransparent);
  ASSERT_FALSE(canvas.lines.empty());
  EXPECT_LT(canvas.lines.size(), 100u) << "not the 20000 pieces of the whole edge";
  for (const RecordedLine& line : canvas.lines) {
    for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
      // The edge falls 200 over a run of 200000 and passes through (0, 200), hence y = 200 -
      // x/1000, with a pixel allowed for rounding.
      EXPECT_NEAR(y, 200 - x / 1000.0, 1.0) << x;
      // A piece spans about 10 pixels, so one crossing the client's side may overhang by that
      // much; 20 leaves room.
      EXPECT_GT(x, -20);
      EXPECT_LT(x, 660);
    }
  }
}

TEST(DrawScaffold, FloorThenPostsEachInPiecesWholeWhenTransparent) {
  Computed c;
  RecordingCanvas canvas;
  GraphSurface graph(c.formula, c.picture.sample);
  VisibleSegmentDrawer drawer(graph, c.picture.view, c.picture.map, canvas);
  const std::int32_t w = c.metrics.frameWidth();
  DrawScaffold(c.picture.corners, drawer, c.metrics, SurfaceMode::kTransparent);
  std::size_t expected = 0;
  std::array<ScreenPoint, 4> floor{};
  std::array<ScreenPoint, 4> surface{};
  for (std::size_t k = 0; k < 4; ++k) {
    // Lengths are measured between rounded pixels, so the corners are rounded before any pieces
    // are counted.
    floor[k] = RoundToScreenPoint(*c.picture.corners.floorCorners[k]);
    surface[k] = RoundToScreenPoint(*c.picture.corners.surfaceCorners[k]);
  }
  const auto piecesOf = [&](const ScreenPoint& a, const ScreenPoint& b) {
    // The integer division drops the remainder, and gives 0 for an edge too short to be drawn.
    return static_cast<std::size_t>((std::abs(b.x - a.x) + std::abs(b.y - a.y)) * 50 / w);
  };
  // The modulo closes the floor, joining corner 3 back to corner 0.
  for (std::size_t k = 0; k < 4; ++k) expected += piecesOf(floor[k], floor[(k + 1) % 4]);
  // The floor comes first, so its piece count is also the index of the first post's first line.
  const std::size_t floorPieces = expected;
  for (std::size_t k = 0; k < 4; ++k) expected += piecesOf(floor[k], surface[k]);
  ASSERT_EQ(canvas.lines.size(), expected);
  EXPECT_EQ(canvas.lines.front().x1, floor[0].x);
  EXPECT_EQ(canvas.lines[floorPieces].x1, floor[0].x) << "the first post starts at the first corner";
  EXPECT_EQ(canvas.lines.back().x2, surface[3].x);
  EXPECT_EQ(canvas.lines.back().y2, surface[3].y);

  // Opaque: the lower edges hide parts of the posts behind the surface.
  RecordingCanvas opaque;
  VisibleSegmentDrawer hiding(graph, c.picture.view, c.picture.map, opaque);
  DrawScaffold(c.picture.corners, hiding, c.metrics, SurfaceMode::kOpaque);
  EXPECT_LT(opaque.lines.size(), canvas.lines.size());
}

}  // namespace
}  // namespace tremolas
