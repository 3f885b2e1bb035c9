/*
 * Draws the floor rectangle and its posts by cutting each edge into short pieces and handing those
 * that may touch the client area to the visible-segment drawer. Ends are rounded to whole pixels
 * first, and the cutting is then done from those pixels. The drawer decides what is seen of each
 * piece.
 */
#include "surface/scaffold_overlay.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "formula/real.h"

namespace tremolas {
namespace {

constexpr std::int64_t kPiecesPerFrameWidth = 50;

// A whole pixel and depth of an edge, in 64 bits: a magnified picture puts
// them beyond the 16 bits of a ScreenPoint.
struct EdgePixel {
  std::int64_t x;
  std::int64_t y;
  std::int64_t depth;

  RealScreenPoint AsRealPoint() const { return {static_cast<Real>(x), static_cast<Real>(y), static_cast<Real>(depth)}; }
};

EdgePixel Rounded(const RealScreenPoint& p) {
  return {RoundToInteger(p.x), RoundToInteger(p.y), RoundToInteger(p.depth)};
}

// Whether the piece from a to b may cross the client area: not wholly on one side of it.
bool MayCross(const EdgePixel& a, const EdgePixel& b, const ClientMetrics& metrics) {
  return std::max(a.x, b.x) >= 0 && std::min(a.x, b.x) <= metrics.clientW && std::max(a.y, b.y) >= 0 &&
         std::min(a.y, b.y) <= metrics.clientH;
}

}  // namespace

void DrawScaffoldEdge(const RealScreenPoint& a, const RealScreenPoint& b, VisibleSegmentDrawer& drawer,
                      const ClientMetrics& metrics, SurfaceMode mode) {
  const std::int64_t frameWidth = metrics.frameWidth();
  if (frameWidth <= 0) return;
  const EdgePixel from = Rounded(a);
  const EdgePixel to = Rounded(b);
  // Multiplying before the integer division keeps the count fine: with a frame 500 wide, a length
  // of 95 gives 4750 / 500 = 9 pieces, and a length of 9 gives none.
  const std::int64_t pieces = (std::abs(to.x - from.x) + std::abs(to.y - from.y)) * kPiecesPerFrameWidth / frameWidth;
  if (pieces < 1) return;
  const Real dx = static_cast<Real>(to.x - from.x) / pieces;
  const Real dy = static_cast<Real>(to.y - from.y) / pieces;
  const Real dDepth = static_cast<Real>(to.depth - from.depth) / pieces;
  EdgePixel current = from;
  for (std::int64_t i = 1; i <= pieces; ++i) {
    const EdgePixel previous = current;
    // Each end is measured from the start, not from the previous end, so roundings don't build up
    // along the edge. Neighbouring pieces share their end pixel and leave no gap.
    current = {from.x + RoundToInteger(i * dx), from.y + RoundToInteger(i * dy),
               from.depth + RoundToInteger(i * dDepth)};
    if (MayCross(previous, current, metrics)) {
      drawer.DrawVisibleScreenSegment(previous.AsRealPoint(), current.AsRealPoint(), LinesSide::kBelow, mode);
    }
  }
}

void DrawScaffold(const CornerPoints& corners, VisibleSegmentDrawer& drawer, const ClientMetrics& metrics,
                  SurfaceMode mode) {
  const auto edge = [&](const std::optional<RealScreenPoint>& a, const std::optional<RealScreenPoint>& b) {
    if (a && b) DrawScaffoldEdge(*a, *b, drawer, metrics, mode);
  };
  const auto& floor = corners.floorCorners;
  // The remainder joins the last corner back to the first, closing the floor.
  for (std::size_t k = 0; k < floor.size(); ++k) edge(floor[k], floor[(k + 1) % floor.size()]);
  // A post joins corners of the same index, so both arrays must keep the same order.
  for (std::size_t k = 0; k < floor.size(); ++k) edge(floor[k], corners.surfaceCorners[k]);
}

}  // namespace tremolas
