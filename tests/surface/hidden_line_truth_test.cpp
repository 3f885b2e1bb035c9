#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "picture/pixel_canvas.h"
#include "ray_cast_surface.h"
#include "surface/graph_surface.h"
#include "surface/lines_side.h"
#include "surface/surface_drawing.h"
#include "surface/surface_picture.h"
#include "surface/view_turn.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::MakeFormula;
using testing::RayCastSurface;

// A surface, its domain and a view of it: a typed viewpoint, or the
// automatic one turned about the target.
struct OutlineCase {
  const char* name;
  const char* text;
  RayCastSurface::Function f;
  Real sideX;
  Real sideY;
  std::optional<Point3> viewpoint;
  ViewTurn turn;
  ClientRect client;
};

std::ostream& operator<<(std::ostream& out, const OutlineCase& c) { return out << c.name; }

Real Saddle(Real x, Real y) { return x * x - y * y; }
Real Bowl(Real x, Real y) { return x * x + y * y; }
Real DefaultSurface(Real x, Real y) { return x * y * (x * y + 0.7L); }
Real Waves(Real x, Real y) { return std::sin(3 * x) * std::cos(2 * y); }
Real Ripple(Real x, Real y) { return std::exp(-(x * x + y * y)) * std::cos(4 * x); }
Real Monkey(Real x, Real y) { return x * x * x - 3 * x * y * y; }

// Lines of the picture as the ray caster sees them: their points, close
// together on the screen, each with where it lies on the screen, whether
// anything lies in front of it and which face is turned to the viewer there.
struct TruePoint {
  Real x;
  Real y;
  bool unobstructed;
  bool upperFace;
};

// Whether a line drawn through p on `side` is seen there: a line on one face
// only where that face is turned to the viewer; the outline, on no face, and
// a line on both faces wherever nothing lies in front.
bool SeenOn(const TruePoint& p, std::optional<LinesSide> side) {
  if (side == LinesSide::kAbove) return p.unobstructed && p.upperFace;
  if (side == LinesSide::kBelow) return p.unobstructed && !p.upperFace;
  return p.unobstructed;
}

struct TrueLines {
  std::vector<std::vector<TruePoint>> runs;  // lines in order along each: the border's sides, the curves
  std::vector<TruePoint> scattered;          // the apparent contour, in no order
};

class HiddenLineTruthTest : public ::testing::TestWithParam<OutlineCase> {
 protected:
  void SetUp() override {
    const OutlineCase& c = GetParam();
    formula_ = MakeFormula(c.text);
    metrics_ = ClientMetrics::FromClientRect(c.client);
    SurfaceInputs inputs{.sideX = c.sideX, .sideY = c.sideY, .viewpoint = {}, .autoViewpoint = true};
    picture_.sample = SampleDomain(formula_, inputs);
    Point3 viewpoint = c.viewpoint.value_or(ViewpointOf(picture_.sample, inputs));
    if (!c.viewpoint) viewpoint = TurnViewpoint(viewpoint, picture_.sample.target, c.turn);
    inputs.autoViewpoint = false;
    inputs.viewpoint = viewpoint;
    picture_.sample = SampleDomain(formula_, inputs);
    picture_.view = ComputeViewSetup(formula_, picture_.sample, viewpoint, metrics_);
    ASSERT_TRUE(picture_.view.proportionOk);
    OutlineHeights heights;
    ASSERT_TRUE(ComputeOutline(formula_, metrics_, picture_, testing::TestWorkers(), heights));
    truth_.emplace(c.f, picture_.sample.xmin, picture_.sample.ymin, c.sideX, c.sideY, viewpoint);
  }

  // The surface point over q as the ray caster sees it, and where it lies on
  // the screen, in real pixels.
  std::optional<TruePoint> OnScreen(Vector2 q) const {
    const Point3 p = truth_->At(q.x, q.y);
    const RawProjection raw = picture_.view.ProjectRaw(p);
    if (!raw.InFront()) return std::nullopt;
    return TruePoint{raw.u - picture_.view.offU, raw.v - picture_.view.offV, truth_->Seen(p),
                     truth_->UpperFaceSeen(q.x, q.y)};
  }

  // Points of the parameter segment a..b, no more than a pixel apart on the screen.
  void AddPoints(Vector2 a, Vector2 b, std::vector<TruePoint>& points) const {
    const std::optional<TruePoint> sa = OnScreen(a);
    const std::optional<TruePoint> sb = OnScreen(b);
    if (!sa || !sb) return;
    const int steps = 1 + static_cast<int>(std::hypot(sb->x - sa->x, sb->y - sa->y));
    for (int i = 0; i < steps; ++i) {
      if (const std::optional<TruePoint> s = OnScreen(a + (b - a) * (static_cast<Real>(i) / steps))) {
        points.push_back(*s);
      }
    }
  }

  // The domain's corners in their cyclic order.
  std::array<Vector2, 4> Corners() const {
    const DomainSample& s = picture_.sample;
    return {{{s.xmin, s.ymin},
             {s.xmin + s.sideX, s.ymin},
             {s.xmin + s.sideX, s.ymin + s.sideY},
             {s.xmin, s.ymin + s.sideY}}};
  }

  TrueLines TraceOutline() const {
    TrueLines outline;
    const DomainSample& s = picture_.sample;
    const std::array<Vector2, 4> corners = Corners();
    constexpr int kPiecesPerSide = 256;
    for (int k = 0; k < 4; ++k) {
      std::vector<TruePoint>& side = outline.runs.emplace_back();
      const Vector2 a = corners[k];
      const Vector2 b = corners[(k + 1) % 4];
      for (int i = 0; i < kPiecesPerSide; ++i) {
        AddPoints(a + (b - a) * (static_cast<Real>(i) / kPiecesPerSide),
                  a + (b - a) * (static_cast<Real>(i + 1) / kPiecesPerSide), side);
      }
    }
    // The zero set of N·(V - P) on a fine grid, each crossing of a grid line
    // found by bisection, the crossings of a cell joined.
    constexpr int kCells = 240;
    const auto at = [&](int i, int j) { return Vector2{s.xmin + s.sideX * i / kCells, s.ymin + s.sideY * j / kCells}; };
    const auto crossing = [&](Vector2 a, Vector2 b) {
      const bool upperA = truth_->UpperFaceSeen(a.x, a.y);
      for (int n = 0; n < 40; ++n) {
        const Vector2 m = (a + b) / 2;
        (truth_->UpperFaceSeen(m.x, m.y) == upperA ? a : b) = m;
      }
      return (a + b) / 2;
    };
    for (int i = 0; i < kCells; ++i) {
      for (int j = 0; j < kCells; ++j) {
        const Vector2 c[] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
        bool upper[4];
        for (int k = 0; k < 4; ++k) upper[k] = truth_->UpperFaceSeen(c[k].x, c[k].y);
        std::vector<Vector2> ends;
        for (int k = 0; k < 4; ++k) {
          if (upper[k] != upper[(k + 1) % 4]) ends.push_back(crossing(c[k], c[(k + 1) % 4]));
        }
        for (std::size_t e = 0; e + 1 < ends.size(); e += 2) AddPoints(ends[e], ends[e + 1], outline.scattered);
      }
    }
    return outline;
  }

  // Straight lines of the parameter plane across the domain, lifted to the
  // surface (coordinate lines, and the asymptotic lines of the saddle): x =
  // const and y = const through kLines points across each side, and lines
  // parallel to both diagonals.
  static constexpr int kLines = 4;
  static constexpr int kPiecesPerLine = 200;
  TrueLines TraceLines() const {
    TrueLines lines;
    for (const auto& [from, to] : Lines()) {
      std::vector<TruePoint>& run = lines.runs.emplace_back();
      for (int i = 0; i < kPiecesPerLine; ++i) {
        AddPoints(from + (to - from) * (static_cast<Real>(i) / kPiecesPerLine),
                  from + (to - from) * (static_cast<Real>(i + 1) / kPiecesPerLine), run);
      }
    }
    return lines;
  }

  void DrawLines(LinesSide side, DrawingContext& canvas) {
    GraphSurface graph(formula_, picture_.sample);
    VisibleSegmentDrawer drawer(graph, picture_.view, picture_.map, canvas);
    for (const auto& [from, to] : Lines()) {
      std::vector<SurfacePoint> path;
      for (int i = 0; i <= kPiecesPerLine; ++i) {
        path.push_back(graph.Lift(from + (to - from) * (static_cast<Real>(i) / kPiecesPerLine)));
      }
      drawer.DrawVisiblePath(path, side, SurfaceMode::kOpaque);
    }
  }

  std::vector<std::pair<Vector2, Vector2>> Lines() const {
    const std::array<Vector2, 4> c = Corners();
    std::vector<std::pair<Vector2, Vector2>> lines;
    for (int i = 1; i <= kLines; ++i) {
      const Real share = static_cast<Real>(i) / (kLines + 1);
      lines.emplace_back(c[0] + (c[1] - c[0]) * share, c[3] + (c[2] - c[3]) * share);
      lines.emplace_back(c[0] + (c[3] - c[0]) * share, c[1] + (c[2] - c[1]) * share);
    }
    for (const Real share : {0.1L, 0.3L, 0.5L, 0.7L}) {
      lines.emplace_back(c[0] + (c[1] - c[0]) * share, c[2] + (c[1] - c[2]) * share);
      lines.emplace_back(c[0] + (c[3] - c[0]) * share, c[2] + (c[3] - c[2]) * share);
      lines.emplace_back(c[1] + (c[0] - c[1]) * share, c[3] + (c[0] - c[3]) * share);
      lines.emplace_back(c[1] + (c[2] - c[1]) * share, c[3] + (c[2] - c[3]) * share);
    }
    lines.emplace_back(c[0], c[2]);
    lines.emplace_back(c[1], c[3]);
    return lines;
  }

  Formula formula_;
  ClientMetrics metrics_;
  SurfacePicture picture_;
  std::optional<RayCastSurface> truth_;
};

// How lines the program draws compare with the ray caster's: the pixels
// drawn farther than 2.5 pixels from every seen point of the true lines, and
// the length of the runs seen (4 pixels or more from where they pass out of
// sight) with no pixel drawn within 2 pixels.
struct Comparison {
  int hiddenPixelsDrawn = 0;
  Real seenLengthMissed = 0;
  std::string where;
};

Comparison Compare(const PixelCanvas& canvas, const TrueLines& truth, std::optional<LinesSide> side = std::nullopt) {
  const auto seen = [&](const TruePoint& p) { return SeenOn(p, side); };
  const ClientSize size = canvas.Size();
  const auto inside = [&](std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < size.width && y < size.height;
  };
  std::vector<bool> nearSeen(static_cast<std::size_t>(size.width) * size.height);
  const auto markNear = [&](const TruePoint& p) {
    constexpr Real kRadius = 2.5L;
    for (std::int64_t y = std::lround(p.y - kRadius); y <= std::lround(p.y + kRadius); ++y) {
      for (std::int64_t x = std::lround(p.x - kRadius); x <= std::lround(p.x + kRadius); ++x) {
        if (inside(x, y) && std::hypot(x - p.x, y - p.y) <= kRadius) nearSeen[y * size.width + x] = true;
      }
    }
  };
  for (const std::vector<TruePoint>& run : truth.runs) {
    for (const TruePoint& p : run) {
      if (seen(p)) markNear(p);
    }
  }
  for (const TruePoint& p : truth.scattered) {
    if (seen(p)) markNear(p);
  }
  Comparison result;
  for (std::int32_t y = 0; y < size.height; ++y) {
    for (std::int32_t x = 0; x < size.width; ++x) {
      if (canvas.PixelAt(x, y) != kWhite && !nearSeen[y * size.width + x]) {
        if (result.hiddenPixelsDrawn++ < 5)
          result.where += " drawn (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
  }
  const auto drawnNear = [&](const TruePoint& p) {
    for (std::int64_t y = std::lround(p.y) - 2; y <= std::lround(p.y) + 2; ++y) {
      for (std::int64_t x = std::lround(p.x) - 2; x <= std::lround(p.x) + 2; ++x) {
        if (inside(x, y) && canvas.PixelAt(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) != kWhite) {
          return true;
        }
      }
    }
    return false;
  };
  for (const std::vector<TruePoint>& run : truth.runs) {
    for (std::size_t i = 1; i < run.size(); ++i) {
      const TruePoint& p = run[i];
      // Seen, and so are its neighbours along the run for 4 pixels either way.
      const auto near = [&](std::size_t j) { return std::hypot(run[j].x - p.x, run[j].y - p.y) < 4; };
      bool clear = seen(p);
      for (std::size_t j = i; clear && j > 0 && near(j); --j) clear = seen(run[j]);
      for (std::size_t j = i; clear && j < run.size() && near(j); ++j) clear = seen(run[j]);
      if (!clear || drawnNear(p)) continue;
      if (result.seenLengthMissed < 1) {
        result.where += " missed (" + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + ")";
      }
      result.seenLengthMissed += std::hypot(p.x - run[i - 1].x, p.y - run[i - 1].y);
    }
  }
  return result;
}

class OutlineTruthTest : public HiddenLineTruthTest {};

TEST_P(OutlineTruthTest, OpaqueOutlineShowsWhatTheRayCasterSees) {
  PixelCanvas canvas({metrics_.clientRect.right, metrics_.clientRect.bottom});
  GraphSurface graph(formula_, picture_.sample);
  VisibleSegmentDrawer drawer(graph, picture_.view, picture_.map, canvas);
  DrawSurface(picture_.contour, drawer, SurfaceMode::kOpaque);
  const Comparison result = Compare(canvas, TraceOutline());
  EXPECT_LE(result.hiddenPixelsDrawn, 2) << result.where;
  EXPECT_LE(result.seenLengthMissed, 2) << result.where;
}

class CurveTruthTest : public HiddenLineTruthTest {};

// Lines on one face show only where that face is turned to the viewer and
// nothing lies in front; on both faces, wherever nothing lies in front.
TEST_P(CurveTruthTest, CurvesOnEachSideShowWhatTheRayCasterSees) {
  const TrueLines truth = TraceLines();
  for (const LinesSide side : {LinesSide::kAbove, LinesSide::kBelow, LinesSide::kBothSides}) {
    SCOPED_TRACE(static_cast<int>(side));
    PixelCanvas canvas({metrics_.clientRect.right, metrics_.clientRect.bottom});
    DrawLines(side, canvas);
    const Comparison result = Compare(canvas, truth, side);
    EXPECT_LE(result.hiddenPixelsDrawn, 4) << result.where;
    // The map's edges, made for the outline, hide a little more of the curves.
    EXPECT_LE(result.seenLengthMissed, 30) << result.where;
  }
}

constexpr ClientRect kSmall{0, 0, 640, 452};
constexpr ClientRect kMiddle{0, 0, 800, 600};
constexpr ClientRect kLarge{0, 0, 1600, 1000};

std::string NameOf(const ::testing::TestParamInfo<OutlineCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    FromBelowAndTurned, OutlineTruthTest,
    ::testing::Values(
        OutlineCase{
            "saddle_from_below_near_a_corner", "x^2-y^2", Saddle, 2, 2, Point3{3.759L, 0.94L, -4.837L}, {}, kLarge},
        OutlineCase{"large_saddle_from_low_down", "x^2-y^2", Saddle, 5, 5, {}, {0, 10, 1}, kMiddle},
        OutlineCase{"large_saddle_from_high_and_near", "x^2-y^2", Saddle, 5, 5, {}, {90, 55, 0.6L}, kMiddle},
        OutlineCase{"large_saddle_from_far_below", "x^2-y^2", Saddle, 5, 5, {}, {30, -80, 1}, kMiddle},
        OutlineCase{"monkey_saddle_from_below_and_near", "x^3-3*x*y^2", Monkey, 2, 2, {}, {60, -30, 0.6L}, kMiddle},
        OutlineCase{"monkey_saddle_from_far_below", "x^3-3*x*y^2", Monkey, 2, 2, {}, {90, -80, 0.6L}, kMiddle},
        OutlineCase{"monkey_saddle_from_low_down", "x^3-3*x*y^2", Monkey, 2, 2, {}, {0, 10, 0.6L}, kSmall},
        OutlineCase{
            "default_surface_from_below", "x*y*(x*y+0.7)", DefaultSurface, 1.5L, 1.5L, {}, {150, -55, 1}, kMiddle},
        OutlineCase{"bowl_from_below", "x^2+y^2", Bowl, 2, 2, {}, {-60, -35, 1}, kSmall},
        OutlineCase{"waves_from_below", "sin(3*x)*cos(2*y)", Waves, 2, 2, {}, {100, -30, 1}, kSmall},
        OutlineCase{"ripple_from_low_down", "exp(-(x^2+y^2))*cos(4*x)", Ripple, 2, 2, {}, {120, -15, 1}, kSmall}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    FromBelowAndTurned, CurveTruthTest,
    ::testing::Values(
        OutlineCase{"saddle_from_straight_below", "x^2-y^2", Saddle, 2, 2, Point3{1.16L, -0.612L, -8.848L}, {}, kSmall},
        OutlineCase{"saddle_from_its_automatic_viewpoint", "x^2-y^2", Saddle, 2, 2, {}, {0, 0, 1}, kSmall},
        OutlineCase{
            "default_surface_from_below", "x*y*(x*y+0.7)", DefaultSurface, 1.5L, 1.5L, {}, {150, -55, 1}, kSmall},
        OutlineCase{"monkey_saddle_from_below_and_near", "x^3-3*x*y^2", Monkey, 2, 2, {}, {60, -30, 0.6L}, kSmall},
        OutlineCase{"bowl_from_below", "x^2+y^2", Bowl, 2, 2, {}, {-60, -35, 1}, kSmall}),
    NameOf);

}  // namespace
}  // namespace tremolas
