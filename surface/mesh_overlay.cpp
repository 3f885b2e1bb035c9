#include "surface/mesh_overlay.h"

namespace tremolas {
namespace {

constexpr int kPiecesPerLine = 50;
constexpr Colour kMeshColour = Rgb(100, 100, 100);

}  // namespace

std::vector<std::vector<Point3>> MeshLines(Formula& formula, const DomainSample& sample, std::int16_t n) {
  const Real gapX = sample.sideX / (n + 1);
  const Real gapY = sample.sideY / (n + 1);
  const Real stepX = sample.sideX / kPiecesPerLine;
  const Real stepY = sample.sideY / kPiecesPerLine;
  std::vector<std::vector<Point3>> lines;
  lines.reserve(2 * static_cast<std::size_t>(n));
  // One line from (x, y) in 50 steps of (dx, dy), the ends summed up step by step.
  const auto line = [&](Real x, Real y, Real dx, Real dy) {
    std::vector<Point3>& points = lines.emplace_back();
    points.reserve(kPiecesPerLine + 1);
    points.push_back({x, y, formula.EvalSurface(x, y)});
    for (int i = 1; i <= kPiecesPerLine; ++i) {
      const Real bx = points.back().x + dx;
      const Real by = points.back().y + dy;
      points.push_back({bx, by, formula.EvalSurface(bx, by)});
    }
  };
  for (int j = 1; j <= n; ++j) line(sample.xmin, sample.ymin + j * gapY, stepX, 0);
  for (int j = 1; j <= n; ++j) line(sample.xmin + j * gapX, sample.ymin, 0, stepY);
  return lines;
}

void DrawMesh(const std::vector<std::vector<Point3>>& lines, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              LinesSide side, bool hideHidden) {
  canvas.SelectPen(kMeshColour);
  canvas.SetMode(DrawMode::XorPen);
  for (const std::vector<Point3>& line : lines) drawer.DrawVisiblePath(line, side, hideHidden);
  canvas.SetMode(DrawMode::CopyPen);
  canvas.SelectPen(kBlack);
}

}  // namespace tremolas
