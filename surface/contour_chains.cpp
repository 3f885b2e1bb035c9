#include "surface/contour_chains.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace tremolas {

namespace {

// The ends of the pieces made into points: ends within the tolerance of each
// other are joined, and each point remembers the pieces that end there.
class ChainPoints {
 public:
  explicit ChainPoints(const std::vector<ContourNode>& nodes) : nodes_(nodes), parent_(2 * nodes.size()) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> grid;
    grid.reserve(2 * nodes.size());
    for (std::size_t end = 0; end < 2 * nodes.size(); ++end) {
      const auto [gx, gy] = GridCell(At(end));
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          const auto found = grid.find(Key(gx + dx, gy + dy));
          if (found == grid.end()) continue;
          for (const std::size_t other : found->second) {
            const RealScreenPoint& a = At(end);
            const RealScreenPoint& b = At(other);
            if (std::fabs(a.x - b.x) + std::fabs(a.y - b.y) <= kChainJoinTolerance) Join(end, other);
          }
        }
      }
      grid[Key(gx, gy)].push_back(end);
    }
    pieces_.resize(parent_.size());
    for (std::size_t end = 0; end < parent_.size(); ++end) pieces_[Root(end)].push_back(end);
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
  // The ends that meet at the point of `end`.
  const std::vector<std::size_t>& EndsAt(std::size_t end) { return pieces_[Root(end)]; }

 private:
  static std::array<std::int64_t, 2> GridCell(const RealScreenPoint& p) {
    return {static_cast<std::int64_t>(std::floor(p.x / kChainJoinTolerance)),
            static_cast<std::int64_t>(std::floor(p.y / kChainJoinTolerance))};
  }
  static std::uint64_t Key(std::int64_t gx, std::int64_t gy) {
    return (static_cast<std::uint64_t>(gx) << 32) ^ (static_cast<std::uint64_t>(gy) & 0xFFFFFFFFU);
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
  std::vector<std::vector<std::size_t>> pieces_;
};

}  // namespace

std::vector<ContourNode> ChainContourNodes(const std::vector<ContourNode>& pieces) {
  // A piece shorter than the tolerance is a point: its neighbours join there.
  std::vector<ContourNode> nodes;
  nodes.reserve(pieces.size());
  for (const ContourNode& node : pieces) {
    if (std::fabs(node.p1.x - node.p2.x) + std::fabs(node.p1.y - node.p2.y) > kChainJoinTolerance) {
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
      const std::vector<std::size_t>& next = points.EndsAt(far);
      if (next.size() != 2) return;
      end = next[0] == far ? next[1] : next[0];
    }
  };
  for (std::size_t end = 0; end < 2 * nodes.size(); ++end) {
    if (!taken[end / 2] && points.EndsAt(end).size() != 2) follow(end);
  }
  for (std::size_t end = 0; end < 2 * nodes.size(); end += 2) {
    if (!taken[end / 2]) follow(end);
  }
  return chained;
}

}  // namespace tremolas
