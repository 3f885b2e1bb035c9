#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "formula/formula.h"
#include "picture/pixel_canvas.h"
#include "surface/graph_surface.h"
#include "surface/surface_picture.h"
#include "surface/visible_segment.h"
#include "surface/worker_pool.h"
#include "tools/curve_pen.h"
#include "tools/tool_host.h"
#include "tools/tool_surface.h"

namespace tremolas::testing {

// The workers the tests compute with: several, so that every test runs the
// shared-out computation.
inline WorkerPool& TestWorkers() {
  static WorkerPool pool(4);
  return pool;
}

inline Formula MakeFormula(std::string_view text) {
  Formula formula;
  EXPECT_EQ(formula.Read(text), 0) << text;
  return formula;
}

// The surface of a formula computed as the program computes it, over the
// square domain of side `side` about the origin, at 640 x 452.
class ComputedSurface {
 public:
  explicit ComputedSurface(std::string_view text, Real side = 1.5L, std::optional<Point3> viewpoint = {})
      : ComputedSurface(text, SurfaceInputs{.sideX = side,
                                            .sideY = side,
                                            .viewpoint = viewpoint.value_or(Point3{}),
                                            .autoViewpoint = !viewpoint}) {}

  // The same over any domain and viewpoint.
  ComputedSurface(std::string_view text, const SurfaceInputs& inputs)
      : formula(MakeFormula(text)), metrics(ClientMetrics::FromClientRect({0, 0, 640, 452})) {
    picture.sample = SampleDomain(formula, inputs);
    picture.view = ComputeViewSetup(formula, picture.sample, ViewpointOf(picture.sample, inputs), metrics);
    EXPECT_TRUE(picture.view.proportionOk) << text;
    OutlineHeights heights;
    ComputeOutline(formula, metrics, picture, TestWorkers(), heights);
    graph_ = std::make_unique<GraphSurface>(formula, picture.sample);
  }

  // The graph of the formula over the computed domain.
  GraphSurface& graph() { return *graph_; }
  ToolSurface tools() { return {*graph_, picture, metrics.clientW}; }

  // The pixel, rounded to nearest, of the surface point over (x, y).
  ScreenPoint PixelOf(Real x, Real y) {
    const std::optional<ScreenPoint> p = picture.view.ProjectPoint({x, y, formula.EvalSurface(x, y)});
    EXPECT_TRUE(p.has_value());
    return p.value_or(ScreenPoint{});
  }

  Formula formula;
  ClientMetrics metrics;
  SurfacePicture picture;

 private:
  std::unique_ptr<GraphSurface> graph_;
};

// Seen from here the inside of the bowl z = x² + y² over a domain of side
// up to 2 is in plain view, its vertex included.
inline constexpr Point3 kAboveTheBowl{3, 1, 8};

// A host that remembers what the tools asked of it.
class FakeHost final : public ToolHost {
 public:
  void ShowCursor(ToolCursor cursor) override { cursors.push_back(cursor); }
  void FlashMissNotice() override { ++misses; }
  void ShowToolNotice(ToolNotice notice) override { notices.push_back(notice); }
  std::uint32_t TickCount() override { return tick; }

  std::vector<ToolCursor> cursors;
  int misses = 0;
  std::vector<ToolNotice> notices;
  std::uint32_t tick = 12345;
};

// A pen over a white 640 x 452 canvas with a log, lines above, opaque.
class LoggingPen {
 public:
  explicit LoggingPen(ComputedSurface& surface, SurfaceMode mode = SurfaceMode::kOpaque)
      : drawer(surface.graph(), surface.picture.view, surface.picture.map, canvas),
        pen(drawer, canvas, LinesSide::kAbove, mode, &log) {}

  int PixelsOf(Colour colour) const {
    int count = 0;
    for (std::int32_t y = 0; y < canvas.Size().height; ++y) {
      for (std::int32_t x = 0; x < canvas.Size().width; ++x) count += canvas.PixelAt(x, y) == colour;
    }
    return count;
  }

  PixelCanvas canvas{{640, 452}};
  VisibleSegmentDrawer drawer;
  CurveLog log;
  CurvePen pen;
};

}  // namespace tremolas::testing
