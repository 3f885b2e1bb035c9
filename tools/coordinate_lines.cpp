/*
 * Turns a pick into two straight lines in the parameter plane that cross at the picked point; the
 * pen lifts each stepped point onto the surface and draws the pieces.
 */
#include "tools/coordinate_lines.h"

#include "tools/tool_start.h"

namespace tremolas {
namespace {

constexpr int kPiecesPerLine = 50;
constexpr Colour kCoordinateColour = Rgb(200, 200, 200);

}  // namespace

void CoordinateLinesTool(ToolSurface& surface, CurvePen& pen, ToolHost& host, std::int16_t col, std::int16_t row,
                         std::int16_t layer) {
  const std::optional<Vector2> picked = PickToolStart(surface, host, col, row, layer);
  // Without a picked point nothing is drawn and the pen keeps its colour.
  if (!picked) return;
  const DomainSample& sample = surface.picture.sample;
  const Vector2 p0 = *picked;
  pen.SetColour(kCoordinateColour);

  // A line of `family` from `from` in 50 steps of `step`, the ends summed up
  // step by step.
  const auto drawLine = [&](CurveFamily family, Vector2 from, Vector2 step) {
    pen.BeginPass({CurveTool::kCoordinate, family}, p0);
    Vector2 q = from;
    pen.MoveTo(q);
    for (int i = 1; i <= kPiecesPerLine; ++i) {
      q += step;
      pen.LineTo(q);
    }
  };
  // Starts at xmin rather than at p0, so a single pass spans the side: with sideX = 1.5 each step
  // is 0.03.
  drawLine(CurveFamily::kFirst, {sample.xmin, p0.y}, {sample.sideX / kPiecesPerLine, 0});
  drawLine(CurveFamily::kSecond, {p0.x, sample.ymin}, {0, sample.sideY / kPiecesPerLine});

  pen.SetColour(kBlack);
  host.ShowCursor(ToolCursor::kIdle);
}

}  // namespace tremolas
