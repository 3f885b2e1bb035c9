#pragma once

#include <cstdint>

#include "picture/drawing_context.h"
#include "surface/point3.h"
#include "surface/visible_segment.h"
#include "tools/curve_log.h"

namespace tremolas {

// Where the curve tools draw: pieces on the surface through the hidden-line
// drawing, with the lines side and the surface mode of the menu, in a pen
// colour on the canvas; and, when a log is given, into the log.
class CurvePen {
 public:
  // `log` may be null; otherwise it must outlive the pen.
  CurvePen(VisibleSegmentDrawer& drawer, DrawingContext& canvas, std::int16_t side, bool hideHidden,
           CurveLog* log = nullptr)
      : drawer_(drawer), canvas_(canvas), side_(side), hideHidden_(hideHidden), log_(log) {}

  void SetColour(Colour colour) { canvas_.SelectPen(colour); }
  // A new pass of `tool` from the picked point `start`.
  void BeginPass(CurveTool tool, Vector2 start);
  // Where the curve's next piece starts.
  void MoveTo(const Point3& p);
  // The piece from where the last one ended (or from the MoveTo point) to p.
  void LineTo(const Point3& p);

 private:
  VisibleSegmentDrawer& drawer_;
  DrawingContext& canvas_;
  std::int16_t side_;
  bool hideHidden_;
  CurveLog* log_;
  VisibleSegmentDrawer::SurfaceJoint last_;
};

}  // namespace tremolas
