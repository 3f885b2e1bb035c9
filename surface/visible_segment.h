#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "picture/drawing_context.h"
#include "picture/picture_point.h"
#include "surface/lines_side.h"
#include "surface/map_visibility.h"
#include "surface/point3.h"
#include "surface/screen_point.h"
#include "surface/surface.h"
#include "surface/surface_mode.h"
#include "surface/surface_point.h"
#include "surface/surface_visibility.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"

namespace tremolas {

// Draws segments with their hidden parts left out: the ends of each piece are
// tested by the picture's hidden-surface rule (the graph's visibility map,
// unless another is given), and a piece with one end hidden is halved until
// its pieces are wholly visible, wholly hidden or too short to matter.
// A point of a curve on the surface drawn on one face is seen only where that
// face is turned to the viewer. In the transparent mode a segment is drawn
// whole and `side` is not looked at; in the dashed mode the hidden pieces are
// drawn too, dashed, and the canvas is left solid again when the drawer goes.
class VisibleSegmentDrawer {
 public:
  VisibleSegmentDrawer(Surface& surface, const ViewSetup& view, const VisibilityMap& map, DrawingContext& canvas)
      : surface_(surface),
        view_(view),
        mapVisibility_(std::in_place, surface, view, map),
        visibility_(*mapVisibility_),
        canvas_(canvas) {}
  VisibleSegmentDrawer(Surface& surface, const ViewSetup& view, const SurfaceVisibility& visibility,
                       DrawingContext& canvas)
      : surface_(surface), view_(view), visibility_(visibility), canvas_(canvas) {}
  VisibleSegmentDrawer(const VisibleSegmentDrawer&) = delete;
  VisibleSegmentDrawer& operator=(const VisibleSegmentDrawer&) = delete;
  ~VisibleSegmentDrawer();

  // A point of a curve on the surface with its pixel and, when hidden parts
  // are left out, whether it is seen: worked out once for both pieces that
  // meet there.
  struct SurfaceJoint {
    SurfacePoint point;
    std::optional<ScreenPoint> screen;  // none when the point has no finite image
    RealScreenPoint at{};               // the image before rounding, where lines are drawn
    bool visible = false;
  };
  [[nodiscard]] SurfaceJoint Joint(const SurfacePoint& p, LinesSide side, SurfaceMode mode) const;
  // The surface point over uv, as the drawer lifts the midpoints of pieces.
  [[nodiscard]] SurfacePoint Lift(Vector2 uv) const { return surface_.Lift(uv); }

  // A piece of a curve on the surface between the surface points a and b;
  // every midpoint is lifted to the surface again.
  void DrawVisibleSegment(const SurfacePoint& a, const SurfacePoint& b, LinesSide side, SurfaceMode mode);
  // The same piece between joints made with the same side and mode.
  void DrawVisibleSegment(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side, SurfaceMode mode);

  // The pieces between successive points of a path on the surface, each
  // point's joint worked out once.
  void DrawVisiblePath(const std::vector<SurfacePoint>& points, LinesSide side, SurfaceMode mode);

  // A straight screen segment; midpoints are interpolated on the screen, depth included.
  void DrawVisibleScreenSegment(const RealScreenPoint& a, const RealScreenPoint& b, LinesSide side, SurfaceMode mode);

 private:
  void DrawSurfacePiece(const SurfaceJoint& a, const SurfaceJoint& b, LinesSide side, SurfaceMode mode, int halvings);
  // va and vb: whether a and b are seen, tested once for the pieces that share them.
  void DrawScreenPiece(const RealScreenPoint& a, bool va, const RealScreenPoint& b, bool vb, LinesSide side,
                       SurfaceMode mode);
  void DrawLine(const RealScreenPoint& a, const RealScreenPoint& b);
  // A hidden piece: dashed in the dashed mode, left out otherwise.
  void DrawHidden(const RealScreenPoint& a, const RealScreenPoint& b, SurfaceMode mode);
  // The canvas's style for the next line, set only in the dashed mode, where
  // the lines' styles change.
  void Style(SurfaceMode mode, LineStyle style);
  // The line cut to the area the view shows.
  void DrawPictureLine(PicturePoint from, PicturePoint to);

  Surface& surface_;
  const ViewSetup& view_;
  std::optional<MapVisibility> mapVisibility_;  // the graph's rule, when the drawer was given its map
  const SurfaceVisibility& visibility_;
  DrawingContext& canvas_;
  bool styled_ = false;  // a line style was set on the canvas
};

}  // namespace tremolas
