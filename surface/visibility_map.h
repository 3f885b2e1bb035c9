#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/real.h"
#include "surface/computation_watch.h"
#include "surface/contour_list.h"

namespace tremolas {

// An edge point of the outline in one screen column.
struct EdgePoint {
  std::int16_t row = 0;
  std::int16_t depth = 0;

  bool operator==(const EdgePoint&) const = default;
};

// The edge points of one screen column of one block of the map.
struct ColumnRecord {
  static constexpr int kCapacity = 20;

  bool prepared = false;        // set by picking once it has sorted the column
  std::int16_t extremeRow = 0;  // cached by picking
  std::int8_t count = 0;        // valid entries, 0..kCapacity
  std::array<EdgePoint, kCapacity> entries{};
};

// Merges an edge point into a column: within a depth band an upper-edge column
// keeps the lowest point on the screen and a lower-edge column the highest; a
// full column keeps the nearest points.
void InsertEdgePoint(ColumnRecord& record, std::int16_t row, std::int16_t depth, bool upper);

// The outline rasterised per screen column, upper edges and lower edges apart;
// a point of a later drawing is hidden when a clearly nearer edge point of its
// column lies on the hiding side of it.
class VisibilityMap {
 public:
  // Makes room for columns 0..clientW (growing when the client area has
  // grown) and empties them.
  void Clear(std::int32_t clientW);

  // The last column served; -1 before the first Clear.
  std::int32_t clientW() const { return clientW_; }
  bool HasColumn(std::int32_t column) const { return column >= 0 && column <= clientW_; }

  // Column records for picking; `column` must satisfy HasColumn.
  ColumnRecord& upper(std::int32_t column) { return upper_[static_cast<std::size_t>(column)]; }
  ColumnRecord& lower(std::int32_t column) { return lower_[static_cast<std::size_t>(column)]; }
  const ColumnRecord& upper(std::int32_t column) const { return upper_[static_cast<std::size_t>(column)]; }
  const ColumnRecord& lower(std::int32_t column) const { return lower_[static_cast<std::size_t>(column)]; }

  // Whether no nearer upper edge of the column hides the point from above.
  // Columns outside the map hold no edges, so every point there is visible.
  bool VisibleAgainstUpper(Real x, Real y, Real depth) const;
  // Whether no nearer lower edge of the column hides the point from below.
  bool VisibleAgainstLower(Real x, Real y, Real depth) const;
  // The same tests for a point at a whole pixel and depth, done in integers.
  bool VisibleAgainstUpper(const ScreenPoint& p) const;
  bool VisibleAgainstLower(const ScreenPoint& p) const;

 private:
  const ColumnRecord* RecordAt(const std::vector<ColumnRecord>& block, std::int64_t column) const;

  std::int32_t clientW_ = -1;
  std::vector<ColumnRecord> upper_;
  std::vector<ColumnRecord> lower_;
};

// Rasterises every segment of the list into the block its classification
// names. `watch`, when given, is asked now and then whether to go on: false
// when it abandoned the map half-way.
bool BuildVisibilityMap(const ContourList& list, VisibilityMap& map, ComputationWatch* watch = nullptr);

}  // namespace tremolas
