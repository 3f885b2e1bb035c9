#include "shell/tool_clicks.h"

#include <cmath>
#include <optional>

#include "shell/held_button_messages.h"
#include "shell/notices.h"
#include "shell/tool_descriptor.h"
#include "surface/visible_segment.h"
#include "tools/curve_pen.h"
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

// A curve's length on the screen, and how much of it is seen.
struct CurveLength {
  Real whole = 0;
  Real seen = 0;
};

// On `side` of an opaque surface; a piece with one end hidden counts half.
CurveLength LengthSeen(const VisibleSegmentDrawer& drawer, const CurveMark& curve, LinesSide side) {
  CurveLength length;
  for (const std::vector<SurfacePoint>& run : curve.runs) {
    std::optional<VisibleSegmentDrawer::SurfaceJoint> last;
    for (const SurfacePoint& p : run) {
      const VisibleSegmentDrawer::SurfaceJoint joint = drawer.Joint(p, side, SurfaceMode::kOpaque);
      if (last && last->screen && joint.screen) {
        const ScreenOffset d = *joint.screen - *last->screen;
        const Real piece = std::hypot(static_cast<Real>(d.x), static_cast<Real>(d.y));
        length.whole += piece;
        length.seen += piece * static_cast<Real>(int{last->visible} + int{joint.visible}) / 2;
      }
      last = joint;
    }
  }
  return length;
}

// Whether more than half of a curve drawn on an opaque surface is hidden on
// the side it was drawn with while another choice would show it: of what
// both faces show, for one face; of the whole curve, for both faces.
bool MostlyHidden(const VisibleSegmentDrawer& drawer, const CurveMark& curve) {
  if (curve.surfaceMode != SurfaceMode::kOpaque) return false;
  const CurveLength both = LengthSeen(drawer, curve, LinesSide::kBothSides);
  if (curve.side == LinesSide::kBothSides) return 2 * both.seen < both.whole;
  return 2 * LengthSeen(drawer, curve, curve.side).seen < both.seen;
}

}  // namespace

PickResult ToolClicks::OnButtonDown(PixelPoint messagePoint) {
  ProgramState& state = program_.state();
  SurfacePicture& picture = program_.surface();
  // A computation that was refused left no surface to work on.
  if (picture.contour.empty()) return PickResult::kOutside;
  state.clickPoint = messagePoint - window_.ClientOrigin();
  const PixelPoint click = state.clickPoint;
  Canvas& canvas = program_.canvas();
  return program_.WithShownSurface(canvas, [&](Surface& shown, VisibleSegmentDrawer& drawer) {
    ToolSurface surface = program_.ToolsOn(shown);
    const PickResult result = PickSurfacePoint(surface, click.x, click.y, state.depth).result;
    const ToolDescriptor& tool = DescriptorOf(state.toolMode);
    // A held tool runs off the surface too; the others need a hit.
    const bool anywhere = tool.gesture == ToolGesture::kHold;
    if (result == PickResult::kMiss && !anywhere) FlashMissNotice(window_);
    if (result != PickResult::kHit && !anywhere) return result;

    window_.ShowCursor(CursorRole::Tool);
    CurvePen pen(drawer, canvas, state.linesSide, state.surfaceMode, log_);
    WindowToolHost host(window_);
    HeldButtonMessages held(window_);
    tool.run({surface, pen, host, held, window_, canvas, click, state.depth});
    if (!pen.Drawn().runs.empty()) {
      if (MostlyHidden(drawer, pen.Drawn())) ShowMostlyHiddenCurveNotice(window_, state.linesSide);
      program_.KeepMark(pen.TakeDrawn());
    }
    window_.ShowCursor(CursorRole::Default);
    return result;
  });
}

}  // namespace tremolas
