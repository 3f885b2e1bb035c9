#include "surface/visible_segment.h"

#include <cmath>
#include <optional>

namespace tremolas {

namespace {
// A partly hidden piece this short (Manhattan length in pixels) is dropped.
constexpr int kShortestHalvedPiece = 3;
// Across a jump of f the screen image of a piece does not shrink when it is
// halved; after this many halvings (enough to bring any 16-bit segment below
// a pixel) a partly hidden piece is dropped.
constexpr int kMaxHalvings = 18;

// Whether a point is seen on `side`, given its tests against the upper and
// the lower edges. A point behind a nearer sheet of the surface lies below
// that sheet's upper edge and above its lower edge, so it fails both; a point
// that passes either is seen, from whichever side faces the viewer.
template <typename AgainstUpper, typename AgainstLower>
bool VisibleOnSide(LinesSide side, AgainstUpper againstUpper, AgainstLower againstLower) {
  switch (side) {
    case LinesSide::kAbove: return againstUpper();
    case LinesSide::kBelow: return againstLower();
    case LinesSide::kBothSides: return againstUpper() || againstLower();
  }
  return false;
}
}  // namespace

VisibleSegmentDrawer::SurfaceJoint VisibleSegmentDrawer::Joint(const Point3& p, LinesSide side,
                                                               SurfaceMode mode) const {
  SurfaceJoint joint{p, view_.ProjectPoint(p)};
  joint.visible = mode == SurfaceMode::kOpaque && joint.screen && Visible(*joint.screen, side);
  return joint;
}

void VisibleSegmentDrawer::DrawVisibleSegment(const Point3& a, const Point3& b, LinesSide side, SurfaceMode mode) {
  DrawVisibleSegment(Joint(a, side, mode), Joint(b, side, mode), side, mode);
}

void VisibleSegmentDrawer::DrawVisibleSegment(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side,
                                              SurfaceMode mode) {
  if (mode == SurfaceMode::kTransparent) {
    if (a.screen && b.screen) DrawLine(*a.screen, *b.screen);
    return;
  }
  DrawSurfacePiece(a, b, side, 0);
}

void VisibleSegmentDrawer::DrawVisiblePath(const std::vector<Point3>& points, LinesSide side, SurfaceMode mode) {
  if (points.empty()) return;
  SurfaceJoint last = Joint(points.front(), side, mode);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const SurfaceJoint next = Joint(points[i], side, mode);
    DrawVisibleSegment(last, next, side, mode);
    last = next;
  }
}

void VisibleSegmentDrawer::DrawSurfacePiece(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side,
                                            int halvings) {
  if (!a.screen || !b.screen) return;
  const ScreenPoint& pa = *a.screen;
  const ScreenPoint& pb = *b.screen;
  if (a.visible && b.visible) {
    DrawLine(pa, pb);
    return;
  }
  if (!a.visible && !b.visible) return;
  if (TaxicabLength(pa - pb) <= kShortestHalvedPiece) return;
  if (halvings >= kMaxHalvings) return;
  const Vector2 mid = (Horizontal(a.point) + Horizontal(b.point)) / 2;
  const SurfaceJoint m = Joint({mid.x, mid.y, formula_.EvalSurface(mid.x, mid.y)}, side, SurfaceMode::kOpaque);
  DrawSurfacePiece(a, m, side, halvings + 1);
  DrawSurfacePiece(m, b, side, halvings + 1);
}

void VisibleSegmentDrawer::DrawVisibleScreenSegment(const RealScreenPoint& a, const RealScreenPoint& b, LinesSide side,
                                                    SurfaceMode mode) {
  if (mode == SurfaceMode::kTransparent) {
    DrawLine(a, b);
    return;
  }
  DrawScreenPiece(a, Visible(a, side), b, Visible(b, side), side);
}

void VisibleSegmentDrawer::DrawScreenPiece(const RealScreenPoint& a, bool va, const RealScreenPoint& b, bool vb,
                                           LinesSide side) {
  if (va && vb) {
    DrawLine(a, b);
    return;
  }
  if (!va && !vb) return;
  // Halving a screen segment always shortens it, so this rule alone ends the recursion.
  if (std::fabs(b.x - a.x) + std::fabs(b.y - a.y) <= kShortestHalvedPiece) return;
  const RealScreenPoint m = (a + b) / 2;
  const bool vm = Visible(m, side);
  DrawScreenPiece(a, va, m, vm, side);
  DrawScreenPiece(m, vm, b, vb, side);
}

bool VisibleSegmentDrawer::Visible(const RealScreenPoint& p, LinesSide side) const {
  return VisibleOnSide(
      side, [&] { return map_.VisibleAgainstUpper(p.x, p.y, p.depth); },
      [&] { return map_.VisibleAgainstLower(p.x, p.y, p.depth); });
}

bool VisibleSegmentDrawer::Visible(const ScreenPoint& p, LinesSide side) const {
  return VisibleOnSide(
      side, [&] { return map_.VisibleAgainstUpper(p); }, [&] { return map_.VisibleAgainstLower(p); });
}

void VisibleSegmentDrawer::DrawLine(const ScreenPoint& a, const ScreenPoint& b) {
  DrawPictureLine(PicturePoint::AtPixel(a.x, a.y), PicturePoint::AtPixel(b.x, b.y));
}

void VisibleSegmentDrawer::DrawLine(const RealScreenPoint& a, const RealScreenPoint& b) {
  DrawPictureLine(PicturePoint::Nearest(a.x, a.y), PicturePoint::Nearest(b.x, b.y));
}

void VisibleSegmentDrawer::DrawPictureLine(PicturePoint a, PicturePoint b) {
  // A line of no length shows nothing anywhere and is not drawn.
  if (a == b) return;
  // The end pixel is not drawn: a line to the pixel it starts at shows nothing there.
  if (a.Pixel() != b.Pixel()) ++linesDrawn_;
  canvas_.MoveTo(a);
  canvas_.LineTo(b);
}

}  // namespace tremolas
