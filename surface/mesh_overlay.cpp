#include "surface/mesh_overlay.h"

namespace tremolas {
namespace {

constexpr int kPiecesPerLine = 50;
constexpr Colour kMeshColour = Rgb(100, 100, 100);

}  // namespace

void DrawMesh(Formula& formula, const DomainSample& sample, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              std::int16_t n, LinesSide side, bool hideHidden) {
  canvas.SelectPen(kMeshColour);
  canvas.SetMode(DrawMode::XorPen);
  const Real gapX = sample.sideX / (n + 1);
  const Real gapY = sample.sideY / (n + 1);
  const Real stepX = sample.sideX / kPiecesPerLine;
  const Real stepY = sample.sideY / kPiecesPerLine;
  // One line from (x, y) in 50 steps of (dx, dy), the ends summed up step by step.
  const auto drawLine = [&](Real x, Real y, Real dx, Real dy) {
    VisibleSegmentDrawer::SurfaceJoint a = drawer.Joint({x, y, formula.EvalSurface(x, y)}, side, hideHidden);
    for (int i = 1; i <= kPiecesPerLine; ++i) {
      const Real bx = a.point.x + dx;
      const Real by = a.point.y + dy;
      const VisibleSegmentDrawer::SurfaceJoint b =
          drawer.Joint({bx, by, formula.EvalSurface(bx, by)}, side, hideHidden);
      drawer.DrawVisibleSegment(a, b, side, hideHidden);
      a = b;
    }
  };
  for (int j = 1; j <= n; ++j) drawLine(sample.xmin, sample.ymin + j * gapY, stepX, 0);
  for (int j = 1; j <= n; ++j) drawLine(sample.xmin + j * gapX, sample.ymin, 0, stepY);
  canvas.SetMode(DrawMode::CopyPen);
  canvas.SelectPen(kBlack);
}

}  // namespace tremolas
