/*
 * Lays a grid of lines over the parameter rectangle as chains of surface points, and draws such
 * chains in exclusive-or. Building needs no view, so the same lines can be kept and passed to the
 * drawing step again.
 */
#include "surface/mesh_overlay.h"

namespace tremolas {
namespace {

constexpr int kPiecesPerLine = 50;
constexpr Colour kMeshColour = Rgb(100, 100, 100);

}  // namespace

std::vector<std::vector<SurfacePoint>> MeshLines(Surface& surface, const DomainSample& sample, std::int16_t n) {
  // n lines leave n + 1 gaps, so none runs along the border: with sideX = 4 and n = 3 they stand
  // 1, 2 and 3 beyond xmin.
  const Real gapX = sample.sideX / (n + 1);
  const Real gapY = sample.sideY / (n + 1);
  const Real stepX = sample.sideX / kPiecesPerLine;
  const Real stepY = sample.sideY / kPiecesPerLine;
  std::vector<std::vector<SurfacePoint>> lines;
  lines.reserve(2 * static_cast<std::size_t>(n));
  // One line from `start` in 50 steps, the ends summed up step by step.
  const auto line = [&](Vector2 start, Vector2 step) {
    std::vector<SurfacePoint>& points = lines.emplace_back();
    points.reserve(kPiecesPerLine + 1);
    points.push_back(surface.Lift(start));
    // Each step reads the last point's parameters, so the start must be pushed first.
    for (int i = 1; i <= kPiecesPerLine; ++i) points.push_back(surface.Lift(points.back().uv + step));
  };
  for (int j = 1; j <= n; ++j) line({sample.xmin, sample.ymin + j * gapY}, {stepX, 0});
  for (int j = 1; j <= n; ++j) line({sample.xmin + j * gapX, sample.ymin}, {0, stepY});
  return lines;
}

void DrawMesh(const std::vector<std::vector<SurfacePoint>>& lines, VisibleSegmentDrawer& drawer, DrawingContext& canvas,
              LinesSide side, SurfaceMode mode) {
  canvas.SelectPen(kMeshColour);
  canvas.SetMode(DrawMode::XorPen);
  for (const std::vector<SurfacePoint>& line : lines) drawer.DrawVisiblePath(line, side, mode);
  // Without this, later drawing on the canvas would still combine with what lies under it.
  canvas.SetMode(DrawMode::CopyPen);
  canvas.SelectPen(kBlack);
}

}  // namespace tremolas
