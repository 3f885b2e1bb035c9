#include "surface/visibility_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tremolas {

namespace {
constexpr int kMergeDepthBand = 2;        // points nearer in depth than this are one edge point
constexpr int kReplaceDepthMargin = 2;    // a full column takes a point this much nearer than its farthest
constexpr Real kHidingDepthMargin = 1;    // a hidden point is deeper by more than this
constexpr Real kHidingRowMargin = 0.95L;  // ... and beyond the edge by more than this many rows
// For a whole depth and row the margins come down to whole numbers: a row
// beyond the edge by more than a fraction of a row is beyond it by one.
constexpr int kWholeHidingDepthMargin = 1;
static_assert(kHidingDepthMargin == kWholeHidingDepthMargin && kHidingRowMargin > 0 && kHidingRowMargin < 1);
// Segments rasterised between two questions to the watch.
constexpr std::size_t kSegmentsBetweenLooks = 4096;
}  // namespace

void InsertEdgePoint(ColumnRecord& record, std::int16_t row, std::int16_t depth, bool upper) {
  const int n = record.count;
  if (n < ColumnRecord::kCapacity) {
    bool merged = false;
    for (int i = 0; i < n; ++i) {
      EdgePoint& entry = record.entries[i];
      if (std::abs(depth - entry.depth) < kMergeDepthBand) {
        merged = true;
        if (upper ? entry.row < row : entry.row > row) entry = {row, depth};
      }
    }
    if (!merged) {
      record.entries[n] = {row, depth};
      record.count = static_cast<std::int8_t>(n + 1);
    }
    return;
  }
  int farthest = 0;
  for (int i = 1; i < n; ++i) {
    if (record.entries[i].depth > record.entries[farthest].depth) farthest = i;
  }
  if (record.entries[farthest].depth > depth + kReplaceDepthMargin) record.entries[farthest] = {row, depth};
}

void VisibilityMap::Clear(std::int32_t clientW) {
  // One record beyond the last column, as the program has always kept.
  const std::size_t records = static_cast<std::size_t>(std::max(clientW, std::int32_t{-1}) + 2);
  // Each on its own: memory may run out after the first has grown.
  if (upper_.size() < records) upper_.resize(records);
  if (lower_.size() < records) lower_.resize(records);
  clientW_ = clientW;
  for (std::int32_t column = 0; column <= clientW_; ++column) {
    upper(column).prepared = false;
    upper(column).count = 0;
    lower(column).prepared = false;
    lower(column).count = 0;
  }
}

const ColumnRecord* VisibilityMap::RecordAt(const std::vector<ColumnRecord>& block, std::int64_t column) const {
  if (!(column >= 0 && column <= clientW_)) return nullptr;
  return &block[static_cast<std::size_t>(column)];
}

// A real column is rounded; NaN and the far beyond give the lowest integer.
bool VisibilityMap::VisibleAgainstUpper(Real x, Real y, Real depth) const {
  const ColumnRecord* record = RecordAt(upper_, RoundToInteger(x));
  if (record == nullptr) return true;
  for (int i = 0; i < record->count; ++i) {
    const EdgePoint& e = record->entries[i];
    if (depth > e.depth + kHidingDepthMargin && y > e.row + kHidingRowMargin) return false;
  }
  return true;
}

bool VisibilityMap::VisibleAgainstLower(Real x, Real y, Real depth) const {
  const ColumnRecord* record = RecordAt(lower_, RoundToInteger(x));
  if (record == nullptr) return true;
  for (int i = 0; i < record->count; ++i) {
    const EdgePoint& e = record->entries[i];
    if (depth > e.depth + kHidingDepthMargin && y + kHidingRowMargin < e.row) return false;
  }
  return true;
}

bool VisibilityMap::VisibleAgainstUpper(const ScreenPoint& p) const {
  const ColumnRecord* record = RecordAt(upper_, p.x);
  if (record == nullptr) return true;
  for (int i = 0; i < record->count; ++i) {
    const EdgePoint& e = record->entries[i];
    if (p.depth > e.depth + kWholeHidingDepthMargin && p.y > e.row) return false;
  }
  return true;
}

bool VisibilityMap::VisibleAgainstLower(const ScreenPoint& p) const {
  const ColumnRecord* record = RecordAt(lower_, p.x);
  if (record == nullptr) return true;
  for (int i = 0; i < record->count; ++i) {
    const EdgePoint& e = record->entries[i];
    if (p.depth > e.depth + kWholeHidingDepthMargin && p.y < e.row) return false;
  }
  return true;
}

namespace {
// The edge points one run of joined segments leaves in the columns it
// crosses, one per column: where the run passes a column more than once (a
// stretch steeper than a row per column, through a vertical segment), its
// lowest point there for an upper edge and its highest for a lower edge. An
// edge that recedes as it runs down a column hides no part of itself.
class RunRaster {
 public:
  explicit RunRaster(VisibilityMap& map) : map_(map) {}

  void Add(std::int32_t column, std::int16_t row, std::int16_t depth, bool upper) {
    if (pending_ && column_ == column && upper_ == upper) {
      if (upper ? row > point_.row : row < point_.row) point_ = {row, depth};
      return;
    }
    Flush();
    pending_ = true;
    column_ = column;
    upper_ = upper;
    point_ = {row, depth};
  }

  void Flush() {
    if (pending_ && map_.HasColumn(column_)) {
      InsertEdgePoint(upper_ ? map_.upper(column_) : map_.lower(column_), point_.row, point_.depth, upper_);
    }
    pending_ = false;
  }

 private:
  VisibilityMap& map_;
  bool pending_ = false;  // whether the point below waits for the run to leave its column
  std::int32_t column_ = 0;
  bool upper_ = false;
  EdgePoint point_;
};
}  // namespace

bool BuildVisibilityMap(const ContourList& list, VisibilityMap& map, ComputationWatch* watch) {
  RunRaster raster(map);
  const ContourNode* previous = nullptr;
  ScreenPoint previousEnd;
  int runDir = 0;  // the way the run goes across the columns; 0 before its first slanted segment
  const std::vector<ContourNode>& nodes = list.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (watch != nullptr && i % kSegmentsBetweenLooks == 0 &&
        !watch->KeepGoing(static_cast<Real>(i) / static_cast<Real>(nodes.size()))) {
      return false;
    }
    const ContourNode& node = nodes[i];
    const ScreenPoint a = RoundToScreenPoint(node.p1);
    const ScreenPoint b = RoundToScreenPoint(node.p2);
    const int dir = a.x == b.x ? 0 : (a.x < b.x ? 1 : -1);
    // A run goes on while its segments join end to start, keep their kind and
    // do not turn back across the columns.
    const bool joined = previous != nullptr && previousEnd == a && previous->upperEdge == node.upperEdge &&
                        (dir == 0 || runDir == 0 || dir == runDir);
    if (!joined) {
      raster.Flush();
      runDir = 0;
    }
    previous = &node;
    previousEnd = b;
    if (dir == 0) continue;  // a vertical segment adds nothing of its own
    runDir = dir;
    const ScreenOffset ab = b - a;
    const Real columns = std::abs(ab.x);
    const Real dRow = ab.y / columns;
    const Real dDepth = ab.depth / columns;
    Real rowReal = a.y;
    Real depthReal = a.depth;
    for (std::int32_t x = a.x; x != b.x + dir; x += dir) {
      raster.Add(x, static_cast<std::int16_t>(RoundToInteger(rowReal)),
                 static_cast<std::int16_t>(RoundToInteger(depthReal)), node.upperEdge);
      rowReal += dRow;
      depthReal += dDepth;
    }
  }
  raster.Flush();
  return true;
}

}  // namespace tremolas
