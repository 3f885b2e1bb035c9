#include "surface/scaffold_overlay.h"

#include <optional>

#include "formula/real.h"

namespace tremolas {
namespace {

constexpr std::int32_t kPiecesPerFrameWidth = 50;

std::int16_t Offset(std::int16_t from, Real by) { return static_cast<std::int16_t>(from + RoundToInteger(by)); }

}  // namespace

void DrawScaffoldEdge(const ScreenPoint& a, const ScreenPoint& b, VisibleSegmentDrawer& drawer, std::int32_t frameWidth,
                      SurfaceMode mode) {
  if (frameWidth <= 0) return;
  const ScreenOffset ab = b - a;
  const std::int32_t pieces = TaxicabLength(ab) * kPiecesPerFrameWidth / frameWidth;
  if (pieces < 1) return;
  const Real dx = static_cast<Real>(ab.x) / pieces;
  const Real dy = static_cast<Real>(ab.y) / pieces;
  const Real dDepth = static_cast<Real>(ab.depth) / pieces;
  ScreenPoint current = a;
  for (std::int32_t i = 1; i <= pieces; ++i) {
    const ScreenPoint previous = current;
    current = {Offset(a.x, i * dx), Offset(a.y, i * dy), Offset(a.depth, i * dDepth)};
    drawer.DrawVisibleScreenSegment(RealScreenPoint::From(previous), RealScreenPoint::From(current), LinesSide::kBelow,
                                    mode);
  }
}

void DrawScaffold(const CornerPoints& corners, VisibleSegmentDrawer& drawer, std::int32_t frameWidth,
                  SurfaceMode mode) {
  const auto edge = [&](const std::optional<ScreenPoint>& a, const std::optional<ScreenPoint>& b) {
    if (a && b) DrawScaffoldEdge(*a, *b, drawer, frameWidth, mode);
  };
  const auto& floor = corners.floorCorners;
  for (std::size_t k = 0; k < floor.size(); ++k) edge(floor[k], floor[(k + 1) % floor.size()]);
  for (std::size_t k = 0; k < floor.size(); ++k) edge(floor[k], corners.surfaceCorners[k]);
}

}  // namespace tremolas
