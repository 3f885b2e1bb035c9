#include <gtest/gtest.h>

#include <cmath>

#include "surface/contour_extraction.h"
#include "surface/surface_picture.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::AutoInputs;
using testing::kDefaultClient;
using testing::MakeFormula;
using testing::TypedInputs;

// The stages of one computation up to the complete outline.
struct Traced {
  Formula formula;
  ClientMetrics metrics;
  SurfacePicture picture;
};

Traced Trace(std::string_view text, const SurfaceInputs& inputs, ClientRect client = kDefaultClient) {
  Traced t{MakeFormula(text), ClientMetrics::FromClientRect(client), {}};
  SurfacePicture& p = t.picture;
  p.sample = SampleDomain(t.formula, inputs);
  p.view = ComputeViewSetup(t.formula, p.sample, ViewpointOf(p.sample, inputs), t.metrics);
  EXPECT_TRUE(p.view.proportionOk) << text;
  OutlineHeights heights;
  p.tracing = ExtractContour(t.formula, p.sample, p.view, t.metrics, p.map, p.contour, testing::TestWorkers(), heights);
  AddBorderSegments(t.formula, p.sample, p.view, p.tracing, p.contour, testing::TestWorkers(), heights);
  return t;
}

// The same segments in the same order and the same visibility map.
void ExpectSameOutline(const SurfacePicture& one, const SurfacePicture& other) {
  ASSERT_GT(one.contour.size(), 0u);
  EXPECT_EQ(one.contour.nodes(), other.contour.nodes());
  EXPECT_EQ(one.contour.borderSegmentCount(), other.contour.borderSegmentCount());
  ASSERT_EQ(one.map.clientW(), other.map.clientW());
  for (std::int32_t column = 0; column <= one.map.clientW(); ++column) {
    for (const bool upper : {true, false}) {
      const ColumnRecord& a = upper ? one.map.upper(column) : one.map.lower(column);
      const ColumnRecord& b = upper ? other.map.upper(column) : other.map.lower(column);
      ASSERT_EQ(a.count, b.count) << "column " << column;
      for (int i = 0; i < a.count; ++i) ASSERT_EQ(a.entries[i], b.entries[i]) << "column " << column;
    }
  }
}

std::size_t BorderPiecesPerSide(const DomainSample& sample) {
  return static_cast<std::size_t>(40 * (sample.blocksX + sample.blocksY));
}

TEST(ContourExtractionTest, TracingParametersFollowTheFrameAndTheBlocks) {
  Traced t = Trace("x^2", AutoInputs(0, 0, 2, 3));
  const TracingParameters& p = t.picture.tracing;
  ASSERT_EQ(t.picture.sample.blocksX, 2);
  ASSERT_EQ(t.picture.sample.blocksY, 3);
  const Real w = t.metrics.frameWidth();  // 577
  EXPECT_EQ(p.cellW, 2 / 20.0L);
  EXPECT_EQ(p.cellH, 3 / 30.0L);
  EXPECT_EQ(p.minCellSize, 4 * 5 / w);
  EXPECT_EQ(p.fdStepX, 4 * 2 / (w * 1000 * 2));
  EXPECT_EQ(p.fdStepY, 4 * 3 / (w * 1000 * 3));
  EXPECT_EQ(p.nonlinearityThreshold, 0.002L * t.picture.view.heightScale);
}

// Seen from high above, the whole upper face of a gentle bowl is in view: no
// apparent contour, only the border; so for a constant surface.
TEST(ContourExtractionTest, SurfacesSeenWhollyFromAboveHaveOnlyTheirBorder) {
  for (const char* formula : {"0.1*(x^2+y^2)", "3"}) {
    Traced t = Trace(formula, TypedInputs(0, 0, 1.5, 1.5, {5, 5, 50}));
    const ContourList& list = t.picture.contour;
    EXPECT_EQ(list.contourSegmentCount(), 0u) << formula;
    EXPECT_EQ(list.borderSegmentCount(), 4 * BorderPiecesPerSide(t.picture.sample)) << formula;
  }
}

TEST(ContourExtractionTest, BorderComesLastAndHasFourTimesMPieces) {
  Traced t = Trace("x^2", AutoInputs(0, 0, 2, 3));
  const auto& nodes = t.picture.contour.nodes();
  const std::size_t border = 4 * 200;
  ASSERT_GT(nodes.size(), border);
  EXPECT_EQ(t.picture.contour.borderSegmentCount(), border);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].border, i >= nodes.size() - border) << i;

  // A second computation starts from an empty list.
  FreeContourList(t.picture.contour);
  SurfacePicture& p = t.picture;
  OutlineHeights heights;
  p.tracing = ExtractContour(t.formula, p.sample, p.view, t.metrics, p.map, p.contour, testing::TestWorkers(), heights);
  AddBorderSegments(t.formula, p.sample, p.view, p.tracing, p.contour, testing::TestWorkers(), heights);
  EXPECT_EQ(p.contour.size(), nodes.size());
}

// The border runs round the domain from (xmin, ymin), side after side, each
// piece starting where the previous one ended.
TEST(ContourExtractionTest, BorderPiecesChainRoundTheDomain) {
  Traced t = Trace("x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5, 1.5));
  const auto& nodes = t.picture.contour.nodes();
  const std::size_t m = BorderPiecesPerSide(t.picture.sample);
  const std::size_t first = nodes.size() - 4 * m;
  const DomainSample& d = t.picture.sample;
  const Real corners[4][2] = {
      {d.xmin, d.ymin}, {d.xmin + 1.5L, d.ymin}, {d.xmin + 1.5L, d.ymin + 1.5L}, {d.xmin, d.ymin + 1.5L}};
  for (int k = 0; k < 4; ++k) {
    const Point3 corner{corners[k][0], corners[k][1], t.formula.EvalSurface(corners[k][0], corners[k][1])};
    EXPECT_EQ(nodes[first + k * m].p1, *t.picture.view.ProjectRealPoint(corner)) << "side " << k;
  }
  for (std::size_t i = first + 1; i < nodes.size(); ++i) {
    const RealScreenPoint& end = nodes[i - 1].p2;
    const RealScreenPoint& start = nodes[i].p1;
    EXPECT_EQ(end, start) << i;
  }
}

// With the viewer outside side 1 (y < ymin) over the plane z = 0, the viewer
// sees the upper face everywhere: side 1 is a lower edge (the surface lies
// above it on the screen), the other three sides upper edges.
TEST(ContourExtractionTest, BorderPiecesAreClassifiedByTheFaceSeenAndTheViewerSide) {
  Traced t = Trace("0", TypedInputs(0, 0, 1.5, 1.5, {0, -5, 3}));
  const auto& nodes = t.picture.contour.nodes();
  const std::size_t m = BorderPiecesPerSide(t.picture.sample);
  ASSERT_EQ(nodes.size(), 4 * m);
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].upperEdge, i >= m) << i;
}

// For the cylinder f = x^2 seen from V = (3, 0.2, 3.5), G = 3.5 + x^2 - 6x,
// so the apparent contour is the line x = 3 - sqrt(5.5); G grows away from the
// viewer's foot, so every contour segment is a lower edge.
TEST(ContourExtractionTest, ContourLiesOnTheAnalyticApparentContour) {
  Traced t = Trace("x^2", TypedInputs(0, 0, 1.5, 1.5, {3, 0.2L, 3.5L}));
  const ContourList& list = t.picture.contour;
  ASSERT_GT(list.contourSegmentCount(), 0u);
  const Real x0 = 3 - std::sqrt(5.5L);
  std::vector<ScreenPoint> curve;
  for (int i = 0; i <= 1000; ++i) {
    const Real y = -0.75L + 1.5L * i / 1000;
    curve.push_back(*t.picture.view.ProjectPoint({x0, y, x0 * x0}));
  }
  const auto distanceToCurve = [&](const ScreenPoint& p) {
    int best = 1 << 30;
    for (const ScreenPoint& c : curve) best = std::min(best, std::abs(c.x - p.x) + std::abs(c.y - p.y));
    return best;
  };
  int lowestRow = 1 << 20, highestRow = -(1 << 20);
  for (const ContourNode& node : list.nodes()) {
    if (node.border) continue;
    EXPECT_FALSE(node.upperEdge);
    const ScreenPoint p1 = RoundToScreenPoint(node.p1);
    const ScreenPoint p2 = RoundToScreenPoint(node.p2);
    EXPECT_LE(distanceToCurve(p1), 2);
    EXPECT_LE(distanceToCurve(p2), 2);
    lowestRow = std::min({lowestRow, int{p1.y}, int{p2.y}});
    highestRow = std::max({highestRow, int{p1.y}, int{p2.y}});
  }
  EXPECT_LE(lowestRow, curve.front().y + 2) << "the contour runs the whole domain";
  EXPECT_GE(highestRow, curve.back().y - 2);
}

TEST(ContourExtractionTest, ClearsTheVisibilityMapForTheClientWidth) {
  Traced t = Trace("x*y", AutoInputs(0, 0, 1.5, 1.5), ClientRect{0, 0, 1000, 700});
  SurfacePicture& p = t.picture;
  BuildVisibilityMap(p.contour, p.map);
  p.map.upper(500).prepared = true;
  OutlineHeights heights;
  p.tracing = ExtractContour(t.formula, p.sample, p.view, t.metrics, p.map, p.contour, testing::TestWorkers(), heights);
  EXPECT_EQ(p.map.clientW(), 999);
  for (int column = 0; column <= 999; ++column) {
    ASSERT_EQ(p.map.upper(column).count, 0);
    ASSERT_EQ(p.map.lower(column).count, 0);
    ASSERT_FALSE(p.map.upper(column).prepared);
  }
}

// The outline computed with one worker and with many: the same segments in
// the same order, the same visibility map, the same evaluations counted.
TEST(ContourExtractionTest, TheOutlineIsTheSameWhateverTheNumberOfWorkers) {
  struct Case {
    const char* formula;
    SurfaceInputs inputs;
    ClientRect client;
  };
  const Case cases[] = {
      {"x*y*(x*y+0.7)", AutoInputs(0, 0, 1.5L, 1.5L), kDefaultClient},
      {"tanh(3*x*y)+abs(x)^0.5*0.1", AutoInputs(0, 0, 1.5L, 1.5L), {0, 0, 1920, 1080}},
      {"sin(3*x)*cos(2*y)", TypedInputs(0.5L, -0.2L, 3, 2, {6, -5, 4}), {0, 0, 1001, 333}},
      {"exp(-(x^2+y^2))*cos(4*x)", TypedInputs(0, 0, 2, 2, {-4, 3, 2}), kDefaultClient},
      {"atan(exp(1/(x-0.1234)^2))+y", AutoInputs(0, 0, 1.5L, 1.5L), kDefaultClient},
  };
  for (const Case& c : cases) {
    const auto outline = [&](unsigned workers) {
      Traced t{MakeFormula(c.formula), ClientMetrics::FromClientRect(c.client), {}};
      SurfacePicture& p = t.picture;
      p.sample = SampleDomain(t.formula, c.inputs);
      p.view = ComputeViewSetup(t.formula, p.sample, ViewpointOf(p.sample, c.inputs), t.metrics);
      WorkerPool pool(workers);
      OutlineHeights heights;
      ComputeOutline(t.formula, t.metrics, p, pool, heights);
      return t;
    };
    const Traced one = outline(1);
    const Traced many = outline(8);
    SCOPED_TRACE(c.formula);
    ExpectSameOutline(one.picture, many.picture);
    EXPECT_EQ(one.formula.evaluationCount(), many.formula.evaluationCount());
    EXPECT_EQ(one.formula.overflowCount(), many.formula.overflowCount());
  }
}

// Abandons a computation once the part done reaches `at`.
class AbandonAt final : public ComputationWatch {
 public:
  explicit AbandonAt(Real at) : at_(at) {}
  bool KeepGoing(Real done) override { return done < at_; }

 private:
  Real at_;
};

// An outline from another viewpoint on the heights kept by the first one
// (grid, border and subdivided cells) is the outline computed afresh, with
// fewer evaluations; so after a first computation abandoned part-way through
// the grid or the cells.
TEST(ContourExtractionTest, AnOutlineOnKeptHeightsIsTheOutlineComputedAfresh) {
  struct Case {
    const char* formula;
    SurfaceInputs first;
    Point3 second;
    ClientRect client;
  };
  const Case cases[] = {
      {"tanh(3*x*y)+abs(x)^0.5*0.1", AutoInputs(0, 0, 1.5L, 1.5L), {-3, 4, 2.5L}, {0, 0, 1920, 1080}},
      // A turn of about 2°: most of the subdivided cells are those of the first outline.
      {"tanh(3*x*y)+abs(x)^0.5*0.1",
       TypedInputs(0, 0, 1.5L, 1.5L, {-3, 4, 2.5L}),
       {-3.14L, 3.89L, 2.5L},
       {0, 0, 1920, 1080}},
      {"sin(3*x)*cos(2*y)", TypedInputs(0.5L, -0.2L, 3, 2, {6, -5, 4}), {-5, -6, 3}, {0, 0, 1001, 333}},
      {"atan(exp(1/(x-0.1234)^2))+y", AutoInputs(0, 0, 1.5L, 1.5L), {4, 1, 1.5L}, kDefaultClient},
  };
  struct Outline {
    Traced traced;
    std::uint64_t evaluations;
  };
  const auto outline = [](const Case& c, const SurfaceInputs& inputs, WorkerPool& pool, OutlineHeights& heights,
                          ComputationWatch* watch) {
    Outline o{{MakeFormula(c.formula), ClientMetrics::FromClientRect(c.client), {}}, 0};
    SurfacePicture& p = o.traced.picture;
    p.sample = SampleDomain(o.traced.formula, inputs);
    p.view = ComputeViewSetup(o.traced.formula, p.sample, ViewpointOf(p.sample, inputs), o.traced.metrics);
    EXPECT_TRUE(p.view.proportionOk);
    const std::uint64_t before = o.traced.formula.evaluationCount();
    EXPECT_EQ(ComputeOutline(o.traced.formula, o.traced.metrics, p, pool, heights, watch), watch == nullptr);
    o.evaluations = o.traced.formula.evaluationCount() - before;
    return o;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    SurfaceInputs second = c.first;
    second.autoViewpoint = false;
    second.viewpoint = c.second;
    for (const unsigned workers : {1u, 8u}) {
      WorkerPool pool(workers);
      OutlineHeights freshHeights;
      const Outline fresh = outline(c, second, pool, freshHeights, nullptr);
      for (const Real abandonedAt : {Real{2}, kGridShare / 2, kGridShare + kCellsShare / 2}) {
        SCOPED_TRACE(::testing::Message() << workers << " workers, first abandoned at " << abandonedAt);
        OutlineHeights heights;
        AbandonAt watch(abandonedAt);
        (void)outline(c, c.first, pool, heights, abandonedAt > 1 ? nullptr : &watch);
        const Outline kept = outline(c, second, pool, heights, nullptr);
        ExpectSameOutline(kept.traced.picture, fresh.traced.picture);
        if (abandonedAt > kGridShare) {
          EXPECT_LT(kept.evaluations, fresh.evaluations);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tremolas
