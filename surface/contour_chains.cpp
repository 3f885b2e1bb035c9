#include "surface/contour_chains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>

namespace tremolas {

namespace {

// The ends of the pieces made into points: ends within the tolerance of each
// other are joined, and each point remembers the pieces that end there.
// The ends are sorted by the square of the tolerance's grid they fall in,
// so that those near an end are found in three runs of the sorted list.
class ChainPoints {
 public:
  explicit ChainPoints(const std::vector<ContourNode>& nodes) : nodes_(nodes), parent_(2 * nodes.size()) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    std::vector<GridEnd> sorted(parent_.size());
    for (std::size_t end = 0; end < sorted.size(); ++end) sorted[end] = {GridCell(At(end)), end};
    std::sort(sorted.begin(), sorted.end(), [](const GridEnd& a, const GridEnd& b) { return a.cell < b.cell; });
    for (const GridEnd& end : sorted) {
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        const Cell from{end.cell.x + dx, end.cell.y - 1};
        const Cell to{end.cell.x + dx, end.cell.y + 1};
        auto other = std::lower_bound(sorted.begin(), sorted.end(), from,
                                      [](const GridEnd& a, const Cell& c) { return a.cell < c; });
        for (; other != sorted.end() && !(to < other->cell); ++other) {
          if (other->end >= end.end) continue;  // each pair once
          const RealScreenPoint& a = At(end.end);
          const RealScreenPoint& b = At(other->end);
          if (TaxicabDistance(a, b) <= kChainJoinTolerance) Join(end.end, other->end);
        }
      }
    }
    // Each point's count of ends, and the first two of them.
    endCount_.assign(parent_.size(), 0);
    firstEnds_.assign(parent_.size(), {0, 0});
    for (std::size_t end = 0; end < parent_.size(); ++end) {
      const std::size_t root = Root(end);
      if (endCount_[root] < 2) firstEnds_[root][endCount_[root]] = end;
      ++endCount_[root];
    }
  }

  // The end of a piece: end 2i is the first of piece i, 2i + 1 its second.
  const RealScreenPoint& At(std::size_t end) const {
    const ContourNode& node = nodes_[end / 2];
    return end % 2 == 0 ? node.p1 : node.p2;
  }
  std::size_t Root(std::size_t end) {
    while (parent_[end] != end) end = parent_[end] = parent_[parent_[end]];
    return end;
  }
  // How many ends meet at the point of `end`.
  std::size_t EndCount(std::size_t end) { return endCount_[Root(end)]; }
  // Where two ends meet at the point of `end`, the other one.
  std::size_t OtherEnd(std::size_t end) {
    const std::array<std::size_t, 2>& ends = firstEnds_[Root(end)];
    return ends[0] == end ? ends[1] : ends[0];
  }

 private:
  struct Cell {
    std::int64_t x;
    std::int64_t y;
    bool operator<(const Cell& other) const { return x != other.x ? x < other.x : y < other.y; }
  };
  struct GridEnd {
    Cell cell;
    std::size_t end;
  };
  static Cell GridCell(const RealScreenPoint& p) {
    return {static_cast<std::int64_t>(std::floor(p.x / kChainJoinTolerance)),
            static_cast<std::int64_t>(std::floor(p.y / kChainJoinTolerance))};
  }
  void Join(std::size_t a, std::size_t b) {
    const std::size_t ra = Root(a);
    const std::size_t rb = Root(b);
    // The point keeps the position of its earliest end, whatever the order of the joins.
    if (ra < rb) {
      parent_[rb] = ra;
    } else {
      parent_[ra] = rb;
    }
  }

  const std::vector<ContourNode>& nodes_;
  std::vector<std::size_t> parent_;
  std::vector<std::size_t> endCount_;
  std::vector<std::array<std::size_t, 2>> firstEnds_;
};

}  // namespace

std::vector<ContourNode> ChainContourNodes(const std::vector<ContourNode>& pieces) {
  // A piece shorter than the tolerance is a point: its neighbours join there.
  std::vector<ContourNode> nodes;
  nodes.reserve(pieces.size());
  for (const ContourNode& node : pieces) {
    if (TaxicabDistance(node.p1, node.p2) > kChainJoinTolerance) {
      nodes.push_back(node);
    }
  }
  ChainPoints points(nodes);
  std::vector<bool> taken(nodes.size(), false);
  std::vector<ContourNode> chained;
  chained.reserve(nodes.size());
  // Follows the curve from the end `start` of its first piece on, while
  // exactly two pieces meet at each point.
  const auto follow = [&](std::size_t start) {
    std::size_t end = start;
    while (!taken[end / 2]) {
      taken[end / 2] = true;
      const std::size_t far = end ^ 1U;
      ContourNode node = nodes[end / 2];
      node.p1 = points.At(points.Root(end));
      node.p2 = points.At(points.Root(far));
      if (points.Root(end) != points.Root(far)) chained.push_back(node);
      if (points.EndCount(far) != 2) return;
      end = points.OtherEnd(far);
    }
  };
  for (std::size_t end = 0; end < 2 * nodes.size(); ++end) {
    if (!taken[end / 2] && points.EndCount(end) != 2) follow(end);
  }
  for (std::size_t end = 0; end < 2 * nodes.size(); end += 2) {
    if (!taken[end / 2]) follow(end);
  }
  return chained;
}

}  // namespace tremolas
