#include "tools/surface_point_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "surface/seam_crossing.h"
#include "surface/sight_meeting.h"
#include "surface/sight_span.h"

namespace tremolas {
namespace {

// A point found at most this many pixels beyond the border, across and
// down, lies on it.
constexpr int kBorderReach = 1;

// What a pick that met the surface at `met` gives: a point of the closed
// rectangle is a hit, and one beyond a seam is brought back across it. Near
// the border the search along the line of sight can end just beyond it (or,
// seen at a grazing angle, well beyond): the nearest point of the rectangle
// is the hit when the picture shows the two within a pixel of each other,
// else the pick is a miss.
PickOutcome InsideTheRectangle(ToolSurface& surface, Vector2 met) {
  const PickOutcome miss{PickResult::kMiss, {}};
  if (!std::isfinite(met.x) || !std::isfinite(met.y)) return miss;  // a point of the ray at the horizon row
  const Vector2 p = SeamCrossingOf(surface.surface.domain(), met).Point(met);
  const DomainSample& domain = surface.picture.sample;
  const Vector2 nearest{std::clamp(p.x, domain.xmin, domain.xmin + domain.sideX),
                        std::clamp(p.y, domain.ymin, domain.ymin + domain.sideY)};
  if (nearest.x == p.x && nearest.y == p.y) return {PickResult::kHit, p};
  const auto seen = [&](Vector2 q) { return surface.picture.view.ProjectPoint(surface.surface.PointAt(q)); };
  const std::optional<ScreenPoint> found = seen(p);
  const std::optional<ScreenPoint> border = seen(nearest);
  if (!found || !border || std::abs(found->x - border->x) > kBorderReach ||
      std::abs(found->y - border->y) > kBorderReach) {
    return miss;
  }
  return {PickResult::kHit, nearest};
}

}  // namespace

std::int16_t PrepareColumn(ColumnRecord& record, ExtremeRow mode) {
  if (record.prepared) return record.extremeRow;
  const int n = record.count;
  std::int16_t extreme = record.entries[0].row;
  for (int i = 1; i < n; ++i) {
    const std::int16_t row = record.entries[i].row;
    if (mode == ExtremeRow::kSmallest ? row < extreme : row > extreme) extreme = row;
  }
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (record.entries[j].depth < record.entries[i].depth) std::swap(record.entries[i], record.entries[j]);
    }
  }
  record.extremeRow = extreme;
  record.prepared = true;
  return extreme;
}

namespace {

// The two edge points that bound the `layer`-th sheet crossed at `row`: the
// list whose first entry is nearer advances first, then the two advance in
// turn. None when fewer sheets cross the row.
struct SheetEdges {
  const EdgePoint* upper = nullptr;
  const EdgePoint* lower = nullptr;
};
std::optional<SheetEdges> FindSheetEdges(const ColumnRecord& a, const ColumnRecord& b, std::int16_t row,
                                         std::int16_t layer) {
  int iA = 0;
  int iB = 0;
  int hits = 0;
  bool advanceB = a.entries[0].depth >= b.entries[0].depth;
  while (iA < a.count && iB < b.count && hits < layer) {
    const std::int32_t above = std::int32_t{a.entries[iA].row} - row;
    const std::int32_t below = std::int32_t{row} - b.entries[iB].row;
    if (above * below >= 0) ++hits;
    if (advanceB) {
      ++iB;
    } else {
      ++iA;
    }
    advanceB = !advanceB;
  }
  if (hits < layer) return std::nullopt;
  if (advanceB) {
    --iA;
  } else {
    --iB;
  }
  return SheetEdges{&a.entries[iA], &b.entries[iB]};
}

// The direction D of the line of sight through the pixel, with |D| = 1 in
// the L1 norm.
Point3 SightDirection(const ViewSetup& view, std::int16_t col, std::int16_t row) {
  const Point3& e1 = view.e1;
  const Point3& e2 = view.e2;
  const Point3& n = view.n;
  const Real t = Dot(Horizontal(e1), Horizontal(e1));
  const Real u = (col + view.offU) / view.k0;
  const Real w = (row + view.offV) / view.k0;
  const Point3 d = -(u * e1 + w * e2) - t * n;
  const Real length = L1Length(d);
  return d / length;
}

// The layer-th meeting of the pixel's line of sight with the surface.
PickOutcome PickAlongTheSight(ToolSurface& surface, std::int16_t col, std::int16_t row, std::int16_t layer) {
  const ViewSetup& view = surface.picture.view;
  const std::vector<SightMeeting> meetings =
      SightMeetings(surface.surface, view.viewpoint, SightDirection(view, col, row));
  if (layer < 1 || static_cast<std::size_t>(layer) > meetings.size()) return {PickResult::kMiss, {}};
  return InsideTheRectangle(surface, meetings[static_cast<std::size_t>(layer) - 1].uv);
}

}  // namespace

PickOutcome PickSurfacePoint(ToolSurface& surface, std::int16_t col, std::int16_t row, std::int16_t layer) {
  if (surface.sheets == SheetSearch::kLineOfSight) {
    if (col < 1 || col >= surface.clientW) return {};
    return PickAlongTheSight(surface, col, row, layer);
  }
  VisibilityMap& map = surface.picture.map;
  // Columns beyond those the map was built for hold no records at all.
  if (col < 1 || col >= surface.clientW || !map.HasColumn(col)) return {};
  ColumnRecord& a = map.upper(col);
  ColumnRecord& b = map.lower(col);
  const std::int16_t minA = PrepareColumn(a, ExtremeRow::kSmallest);
  const std::int16_t maxB = PrepareColumn(b, ExtremeRow::kLargest);
  const PickOutcome miss{PickResult::kMiss, {}};
  if (a.count == 0 || b.count == 0 || row < minA || row > maxB) return miss;
  const std::optional<SheetEdges> edges = FindSheetEdges(a, b, row, layer);
  if (!edges) return miss;
  const EdgePoint& edgeA = *edges->upper;
  const EdgePoint& edgeB = *edges->lower;

  const ViewSetup& view = surface.picture.view;
  const Point3& v = view.viewpoint;
  const Point3& n = view.n;
  const Point3 d = SightDirection(view, col, row);
  const Real q = -view.depthScale * Dot(Horizontal(d), Horizontal(n));
  const Real sA = (edgeA.depth - view.depthOffset) / q;
  const Real sB = (edgeB.depth - view.depthOffset) / q;
  const SightSpan span{v, d, sA, sB};
  // On an edge's own row the sight meets the surface at the edge point.
  const std::optional<Vector2> p = edgeA.row == row || edgeB.row == row
                                       ? surface.surface.ParameterOf(span.At(edgeB.row == row ? sB : sA))
                                       : surface.surface.SightMeets(span);
  return p ? InsideTheRectangle(surface, *p) : miss;
}

}  // namespace tremolas
