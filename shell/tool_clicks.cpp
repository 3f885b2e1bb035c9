/*
 * Turns a left-button press into one run of the chosen tool. The press becomes a client point and
 * is picked at the chosen depth; for every tool but the curvature readout, anything except a hit
 * ends it there. The curve tools share one pen, and what it has gathered when the tool returns is
 * kept in the program as a mark.
 */
#include "shell/tool_clicks.h"

#include "shell/curvature_readout.h"
#include "shell/held_button_messages.h"
#include "shell/notices.h"
#include "shell/rubber_band.h"
#include "surface/visible_segment.h"
#include "tools/coordinate_lines.h"
#include "tools/curve_pen.h"
#include "tools/geodesic_tracer.h"
#include "tools/line_family_tracer.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

// What the curve tools ask of the window around them.
class WindowToolHost final : public ToolHost {
 public:
  explicit WindowToolHost(WindowSystem& window) : window_(window) {}

  // Any cursor but busy gives the default one, not the tool cursor set when the press began.
  void ShowCursor(ToolCursor cursor) override {
    window_.ShowCursor(cursor == ToolCursor::kBusy ? CursorRole::Wait : CursorRole::Default);
  }
  // The namespace is spelled out because the bare name would find this method and not the free
  // function.
  void FlashMissNotice() override { tremolas::FlashMissNotice(window_); }
  void ShowToolNotice(ToolNotice notice) override { tremolas::ShowToolNotice(window_, notice); }
  std::uint32_t TickCount() override { return window_.TickCount(); }

 private:
  WindowSystem& window_;
};

}  // namespace

PickResult ToolClicks::OnButtonDown(PixelPoint messagePoint) {
  ProgramState& state = program_.state();
  SurfacePicture& picture = program_.surface();
  // A computation that was refused left no surface to work on.
  if (picture.contour.empty()) return PickResult::kOutside;
  // Screen position minus client origin: a press at (310, 240) with the origin at (300, 200)
  // becomes (10, 40).
  state.clickPoint = messagePoint - window_.ClientOrigin();
  const PixelPoint click = state.clickPoint;
  ToolSurface surface{state.formula, picture, state.metrics.clientW};
  const PickResult result = PickSurfacePoint(surface, click.x, click.y, state.depth).result;
  const bool readout = state.toolMode == ToolMode::kCurvatureReadout;
  // The readout runs whatever the pick found. For the other tools a kMiss flashes the notice,
  // while any other result short of a hit returns without one.
  if (result == PickResult::kMiss && !readout) FlashMissNotice(window_);
  if (result != PickResult::kHit && !readout) return result;

  window_.ShowCursor(CursorRole::Tool);
  Canvas& canvas = program_.canvas();
  VisibleSegmentDrawer drawer(state.formula, picture.view, picture.map, canvas);
  CurvePen pen(drawer, canvas, state.linesSide, state.surfaceMode, log_);
  WindowToolHost host(window_);
  HeldButtonMessages held(window_);
  switch (state.toolMode) {
    case ToolMode::kAsymptoticLines:
    case ToolMode::kCurvatureLines: {
      const LineKind kind = state.toolMode == ToolMode::kAsymptoticLines ? LineKind::kAsymptotic : LineKind::kCurvature;
      TraceLineFamily(surface, pen, host, kind, click.x, click.y, state.depth);
      break;
    }
    case ToolMode::kGeodesic: {
      const PixelPoint drag = DragRubberBand(canvas.Screen(), held, click);
      // A release at the starting point gives the vector (0, 0), which has no direction for a
      // geodesic to start in.
      if (drag.x != 0 || drag.y != 0) TraceGeodesic(surface, pen, host, click.x, click.y, drag.x, drag.y, state.depth);
      break;
    }
    case ToolMode::kCoordinateLines: CoordinateLinesTool(surface, pen, host, click.x, click.y, state.depth); break;
    case ToolMode::kCurvatureReadout:
      CurvatureReadout(surface, window_.Readout(), held, click.x, click.y, state.depth);
      break;
  }
  // Runs without a single line drawn mean that the traced curve is hidden, so a notice says so;
  // the mark is kept either way. TakeDrawn comes last, after the runs have been looked at.
  if (!pen.Drawn().runs.empty()) {
    if (drawer.LinesDrawn() == 0) ShowHiddenCurveNotice(window_, state.linesSide);
    program_.KeepMark(pen.TakeDrawn());
  }
  window_.ShowCursor(CursorRole::Default);
  return result;
}

}  // namespace tremolas
