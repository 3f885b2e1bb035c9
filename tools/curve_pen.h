#pragma once

#include <cstdint>
#include <utility>

#include "picture/drawing_context.h"
#include "surface/lines_side.h"
#include "surface/point3.h"
#include "surface/surface_marks.h"
#include "surface/surface_mode.h"
#include "surface/visible_segment.h"
#include "tools/curve_log.h"

namespace tremolas {

// Where the curve tools draw: pieces on the surface through the hidden-line
// drawing, with the lines side and the surface mode of the menu, in a pen
// colour on the canvas; and, when a log is given, into the log. What it drew
// is kept as a mark on the surface.
class CurvePen {
 public:
  // `log` may be null; otherwise it must outlive the pen.
  CurvePen(VisibleSegmentDrawer& drawer, DrawingContext& canvas, LinesSide side, SurfaceMode mode,
           CurveLog* log = nullptr)
      : drawer_(drawer), canvas_(canvas), side_(side), mode_(mode), log_(log) {
    drawn_.side = side;
    drawn_.surfaceMode = mode;
  }

  void SetColour(Colour colour) {
    colour_ = colour;
    canvas_.SelectPen(colour);
  }
  // A new pass of `kind` from the picked point `start`.
  void BeginPass(PassKind kind, Vector2 start);
  // Where the curve's next piece starts: the surface point over uv.
  void MoveTo(Vector2 uv);
  // The piece from where the last one ended (or from the MoveTo point) to
  // the surface point over uv.
  void LineTo(Vector2 uv);

  // Everything drawn so far, as a mark; no runs when nothing was drawn.
  [[nodiscard]] const CurveMark& Drawn() const { return drawn_; }
  [[nodiscard]] CurveMark TakeDrawn() { return std::move(drawn_); }

 private:
  VisibleSegmentDrawer& drawer_;
  DrawingContext& canvas_;
  LinesSide side_;
  SurfaceMode mode_;
  CurveLog* log_;
  VisibleSegmentDrawer::SurfaceJoint last_;
  Colour colour_ = kBlack;
  CurveMark drawn_;
};

}  // namespace tremolas
