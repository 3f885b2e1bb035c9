#include "surface/visible_segment.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tremolas {

namespace {
// A partly hidden piece this short (Manhattan length in pixels) counts as
// hidden: left out, or dashed in the dashed mode.
constexpr int kShortestHalvedPiece = 3;
// Across a jump of f the screen image of a piece does not shrink when it is
// halved; after this many halvings (enough to bring any 16-bit segment below
// a pixel) a partly hidden piece is dropped.
constexpr int kMaxHalvings = 18;

// Lines are cut a pixel beyond the area shown.
constexpr Real kShownMarginPixels = 1;

struct PictureLine {
  PicturePoint from;
  PicturePoint to;
};

// The part of the line within the shown area widened by the margin, none
// when it misses it: a magnified picture's lines run far off the window,
// and no file is to carry what the window does not show. A line within
// the area is returned as it is.
std::optional<PictureLine> ClippedToShownArea(const PictureLine& line, const ViewSetup::ShownArea& area) {
  constexpr Real kUnits = PicturePoint::kUnitsPerPixel;
  const Real ax = line.from.x;
  const Real ay = line.from.y;
  const Real dx = line.to.x - ax;
  const Real dy = line.to.y - ay;
  Real enter = 0;
  Real leave = 1;
  // Liang and Barsky: each side of the area bounds the line's parameter.
  const auto bound = [&](Real towards, Real room) {
    if (towards == 0) return room >= 0;
    const Real t = room / towards;
    if (towards < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    return enter <= leave;
  };
  const Real margin = kShownMarginPixels * kUnits;
  if (!bound(-dx, ax - (area.left * kUnits - margin)) || !bound(dx, area.right * kUnits + margin - ax) ||
      !bound(-dy, ay - (area.top * kUnits - margin)) || !bound(dy, area.bottom * kUnits + margin - ay)) {
    return std::nullopt;
  }
  const auto at = [&](Real t) {
    return PicturePoint{static_cast<std::int32_t>(RoundToInteger(ax + t * dx)),
                        static_cast<std::int32_t>(RoundToInteger(ay + t * dy))};
  };
  return PictureLine{enter == 0 ? line.from : at(enter), leave == 1 ? line.to : at(leave)};
}
}  // namespace

VisibleSegmentDrawer::~VisibleSegmentDrawer() {
  if (styled_) canvas_.SetLineStyle(LineStyle::kSolid);
}

VisibleSegmentDrawer::SurfaceJoint VisibleSegmentDrawer::Joint(const SurfacePoint& p, LinesSide side,
                                                               SurfaceMode mode) const {
  SurfaceJoint joint{.point = p, .screen = std::nullopt};
  if (const std::optional<RealScreenPoint> at = view_.ProjectRealPoint(p.p)) {
    joint.screen = RoundToScreenPoint(*at);
    joint.at = *at;
  }
  if (mode == SurfaceMode::kTransparent || !joint.screen) return joint;
  joint.visible = visibility_.SeesSurfacePoint(p, *joint.screen, side);
  return joint;
}

void VisibleSegmentDrawer::DrawVisibleSegment(const SurfacePoint& a, const SurfacePoint& b, LinesSide side,
                                              SurfaceMode mode) {
  DrawVisibleSegment(Joint(a, side, mode), Joint(b, side, mode), side, mode);
}

void VisibleSegmentDrawer::DrawVisibleSegment(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side,
                                              SurfaceMode mode) {
  if (mode == SurfaceMode::kTransparent) {
    if (a.screen && b.screen) DrawLine(a.at, b.at);
    return;
  }
  DrawSurfacePiece(a, b, side, mode, 0);
}

void VisibleSegmentDrawer::DrawVisiblePath(const std::vector<SurfacePoint>& points, LinesSide side, SurfaceMode mode) {
  if (points.empty()) return;
  SurfaceJoint last = Joint(points.front(), side, mode);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const SurfaceJoint next = Joint(points[i], side, mode);
    DrawVisibleSegment(last, next, side, mode);
    last = next;
  }
}

void VisibleSegmentDrawer::DrawSurfacePiece(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side,
                                            SurfaceMode mode, int halvings) {
  if (!a.screen || !b.screen) return;
  const ScreenPoint& pa = *a.screen;
  const ScreenPoint& pb = *b.screen;
  if (a.visible && b.visible) {
    Style(mode, LineStyle::kSolid);
    DrawLine(a.at, b.at);
    return;
  }
  if (!a.visible && !b.visible) {
    DrawHidden(a.at, b.at, mode);
    return;
  }
  // Too short to tell where it passes behind: as hidden.
  if (TaxicabLength(pa - pb) <= kShortestHalvedPiece) {
    DrawHidden(a.at, b.at, mode);
    return;
  }
  if (halvings >= kMaxHalvings) return;
  const SurfaceJoint m = Joint(surface_.Lift((a.point.uv + b.point.uv) / 2), side, mode);
  DrawSurfacePiece(a, m, side, mode, halvings + 1);
  DrawSurfacePiece(m, b, side, mode, halvings + 1);
}

void VisibleSegmentDrawer::DrawVisibleScreenSegment(const RealScreenPoint& a, const RealScreenPoint& b, LinesSide side,
                                                    SurfaceMode mode) {
  if (mode == SurfaceMode::kTransparent) {
    DrawLine(a, b);
    return;
  }
  DrawScreenPiece(a, visibility_.SeesScreenPoint(a, side), b, visibility_.SeesScreenPoint(b, side), side, mode);
}

void VisibleSegmentDrawer::DrawScreenPiece(const RealScreenPoint& a, bool va, const RealScreenPoint& b, bool vb,
                                           LinesSide side, SurfaceMode mode) {
  if (va && vb) {
    Style(mode, LineStyle::kSolid);
    DrawLine(a, b);
    return;
  }
  // Halving a screen segment always shortens it, so this rule alone ends the recursion.
  if ((!va && !vb) || TaxicabDistance(a, b) <= kShortestHalvedPiece) {
    DrawHidden(a, b, mode);
    return;
  }
  const RealScreenPoint m = (a + b) / 2;
  const bool vm = visibility_.SeesScreenPoint(m, side);
  DrawScreenPiece(a, va, m, vm, side, mode);
  DrawScreenPiece(m, vm, b, vb, side, mode);
}

void VisibleSegmentDrawer::DrawLine(const RealScreenPoint& a, const RealScreenPoint& b) {
  DrawPictureLine(PicturePoint::Nearest(a.x, a.y), PicturePoint::Nearest(b.x, b.y));
}

void VisibleSegmentDrawer::DrawHidden(const RealScreenPoint& a, const RealScreenPoint& b, SurfaceMode mode) {
  if (mode != SurfaceMode::kDashed) return;
  Style(mode, LineStyle::kDashed);
  DrawLine(a, b);
}

void VisibleSegmentDrawer::Style(SurfaceMode mode, LineStyle style) {
  if (mode != SurfaceMode::kDashed) return;
  canvas_.SetLineStyle(style);
  styled_ = true;
}

void VisibleSegmentDrawer::DrawPictureLine(PicturePoint from, PicturePoint to) {
  const std::optional<PictureLine> shown = ClippedToShownArea({from, to}, view_.shown);
  if (!shown) return;
  const PicturePoint a = shown->from;
  const PicturePoint b = shown->to;
  // A line of no length shows nothing anywhere and is not drawn.
  if (a == b) return;
  canvas_.MoveTo(a);
  canvas_.LineTo(b);
}

}  // namespace tremolas
