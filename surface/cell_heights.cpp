/*
 * Stores each cell's subdivision as a tree laid out in a vector, where parts refer to their
 * quarters by index and part 0 is the whole cell. An outline calls StartOutline, then ForCell for
 * the cells it traces, then EndOutline, whose counter tells how long a tree has gone unused.
 */
#include "surface/cell_heights.h"

namespace tremolas {
namespace {

// Every this many outlines the parts of cells that none of them looked into
// are forgotten.
constexpr std::uint32_t kOutlinesKept = 8;

std::uint8_t Bit(CellHeights::PartPoint point) { return static_cast<std::uint8_t>(1U << static_cast<int>(point)); }

}  // namespace

std::int32_t CellHeights::Tree::Whole() {
  // Only this call marks the cell as used; ForCell alone does not keep its parts from being
  // forgotten.
  if (parts_.empty()) parts_.emplace_back();
  lastUsed_ = outline_;
  return 0;
}

std::int32_t CellHeights::Tree::Quarter(std::int32_t part, int quarter) {
  const std::int32_t known = parts_[static_cast<std::size_t>(part)].quarters[static_cast<std::size_t>(quarter)];
  if (known >= 0) return known;
  const auto added = static_cast<std::int32_t>(parts_.size());
  // Appending may move the parts, so the parent is indexed afresh below.
  parts_.emplace_back();
  parts_[static_cast<std::size_t>(part)].quarters[static_cast<std::size_t>(quarter)] = added;
  return added;
}

// The pointer holds only until a part is added.
const ContourHeights* CellHeights::Tree::Find(std::int32_t part, PartPoint point) const {
  const Part& p = parts_[static_cast<std::size_t>(part)];
  return (p.known & Bit(point)) != 0 ? &p.heights[static_cast<std::size_t>(point)] : nullptr;
}

void CellHeights::Tree::Keep(std::int32_t part, PartPoint point, const ContourHeights& heights) {
  Part& p = parts_[static_cast<std::size_t>(part)];
  p.heights[static_cast<std::size_t>(point)] = heights;
  p.known = static_cast<std::uint8_t>(p.known | Bit(point));
}

void CellHeights::StartOutline(std::size_t cells) {
  if (trees_.size() != cells) trees_.assign(cells, Tree{});
}

CellHeights::Tree& CellHeights::ForCell(std::size_t cell) {
  Tree& tree = trees_[cell];
  tree.outline_ = outline_;
  return tree;
}

void CellHeights::EndOutline() {
  ++outline_;
  if (outline_ % kOutlinesKept != 0) return;
  for (Tree& tree : trees_) {
    // When outline_ reaches 16, trees last used in outline 7 or earlier are emptied.
    if (tree.lastUsed_ + kOutlinesKept < outline_) tree.parts_ = {};
  }
}

std::size_t CellHeights::PartCount() const {
  std::size_t parts = 0;
  for (const Tree& tree : trees_) parts += tree.parts_.size();
  return parts;
}

}  // namespace tremolas
