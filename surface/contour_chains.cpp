#include "surface/contour_chains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

namespace tremolas {

namespace {

// Steps of the chaining (pieces, ends, sorted runs) between two questions to the watch.
constexpr std::size_t kStepsBetweenLooks = 1 << 15;

// The parts of the whole chaining its stages take, for the watch: leaving
// out points, placing the ends on the grid, sorting them, joining them,
// following the curves.
constexpr Real kPointsShare = 0.1L;
constexpr Real kGridStart = kPointsShare;
constexpr Real kGridShare = 0.1L;
constexpr Real kSortStart = kGridStart + kGridShare;
constexpr Real kSortShare = 0.3L;
constexpr Real kJoinStart = kSortStart + kSortShare;
constexpr Real kJoinShare = 0.4L;
constexpr Real kFollowStart = kJoinStart + kJoinShare;
constexpr Real kFollowShare = 1 - kFollowStart;

// The watch asked every kStepsBetweenLooks steps of a stage, with the part
// done of the whole chaining; once it says no, it answers no from then on.
class ChainWatch {
 public:
  explicit ChainWatch(ComputationWatch* watch) : watch_(watch) {}
  // Step `step` of `steps` in the stage that takes the part [start, start + share].
  bool Step(std::size_t step, std::size_t steps, Real start, Real share) {
    if (step % kStepsBetweenLooks != 0) return !abandoned_;
    return Look(start + share * static_cast<Real>(step) / static_cast<Real>(steps));
  }
  // Asks the watch at once, `done` being the part done of the whole chaining.
  bool Look(Real done) {
    if (!abandoned_ && watch_ != nullptr) abandoned_ = !watch_->KeepGoing(done);
    return !abandoned_;
  }
  [[nodiscard]] bool abandoned() const { return abandoned_; }

 private:
  ComputationWatch* watch_;
  bool abandoned_ = false;
};

// Sorts in runs of kStepsBetweenLooks, then merges the runs pairwise,
// asking the watch between runs and between merges: so a long sort can be
// abandoned too. Equal elements may end in any order.
template <class T, class Less>
bool SortWatched(std::vector<T>& items, Less less, ChainWatch& watch, Real start, Real share) {
  const std::size_t n = items.size();
  const auto at = [&items](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
  std::size_t done = 0;
  // Each element is sorted once in its run and merged once at each level.
  std::size_t levels = 1;
  for (std::size_t width = kStepsBetweenLooks; width < n; width *= 2) ++levels;
  const auto steps = static_cast<Real>(n * levels);
  for (std::size_t first = 0; first < n; first += kStepsBetweenLooks) {
    if (!watch.Look(start + share * static_cast<Real>(done) / steps)) return false;
    done = std::min(first + kStepsBetweenLooks, n);
    std::sort(at(first), at(done), less);
  }
  for (std::size_t width = kStepsBetweenLooks; width < n; width *= 2) {
    for (std::size_t first = 0; first + width < n; first += 2 * width) {
      if (!watch.Look(start + share * static_cast<Real>(done) / steps)) return false;
      const std::size_t last = std::min(first + 2 * width, n);
      std::inplace_merge(at(first), at(first + width), at(last), less);
      done += last - first;
    }
  }
  return true;
}

// The ends of the pieces made into points: ends within the tolerance of each
// other are joined, and each point remembers the pieces that end there.
// The ends are sorted by the square of the tolerance's grid they fall in,
// so that those near an end are found in three runs of the sorted list.
class ChainPoints {
 public:
  // The points of the ends; incomplete when the watch abandoned them.
  ChainPoints(const std::vector<ContourNode>& nodes, ChainWatch& watch) : nodes_(nodes), parent_(2 * nodes.size()) {
    std::iota(parent_.begin(), parent_.end(), std::size_t{0});
    std::vector<GridEnd> sorted(parent_.size());
    for (std::size_t end = 0; end < sorted.size(); ++end) {
      if (!watch.Step(end, sorted.size(), kGridStart, kGridShare)) return;
      sorted[end] = {GridCell(At(end)), end};
    }
    if (!SortWatched(
            sorted, [](const GridEnd& a, const GridEnd& b) { return a.cell < b.cell; }, watch, kSortStart,
            kSortShare)) {
      return;
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      if (!watch.Step(i, sorted.size(), kJoinStart, kJoinShare)) return;
      const GridEnd& end = sorted[i];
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
    // Each point's count of ends, and the first two of them: quick, not watched.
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

// The pieces longer than the tolerance: a shorter one is a point, where its
// neighbours join.
std::vector<ContourNode> LeaveOutPoints(const std::vector<ContourNode>& pieces, ChainWatch& looks) {
  std::vector<ContourNode> nodes;
  nodes.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!looks.Step(i, pieces.size(), 0, kPointsShare)) break;
    const ContourNode& node = pieces[i];
    if (TaxicabDistance(node.p1, node.p2) > kChainJoinTolerance) nodes.push_back(node);
  }
  return nodes;
}

// The nodes' pieces in curve order, from the points their ends make.
std::vector<ContourNode> FollowCurves(const std::vector<ContourNode>& nodes, ChainPoints& points, ChainWatch& looks) {
  std::vector<bool> taken(nodes.size(), false);
  std::vector<ContourNode> chained;
  chained.reserve(nodes.size());
  std::size_t followed = 0;
  // Follows the curve from the end `start` of its first piece on, while
  // exactly two pieces meet at each point.
  const auto follow = [&](std::size_t start) {
    std::size_t end = start;
    while (!taken[end / 2]) {
      if (!looks.Step(followed++, nodes.size(), kFollowStart, kFollowShare)) return;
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
  for (std::size_t end = 0; end < 2 * nodes.size() && !looks.abandoned(); ++end) {
    if (!taken[end / 2] && points.EndCount(end) != 2) follow(end);
  }
  for (std::size_t end = 0; end < 2 * nodes.size() && !looks.abandoned(); end += 2) {
    if (!taken[end / 2]) follow(end);
  }
  return chained;
}

}  // namespace

std::vector<ContourNode> ChainContourNodes(const std::vector<ContourNode>& pieces, ComputationWatch* watch,
                                           bool* abandoned) {
  ChainWatch looks(watch);
  std::vector<ContourNode> chained;
  const std::vector<ContourNode> nodes = LeaveOutPoints(pieces, looks);
  if (!looks.abandoned()) {
    ChainPoints points(nodes, looks);
    if (!looks.abandoned()) chained = FollowCurves(nodes, points, looks);
  }
  if (abandoned != nullptr) *abandoned = looks.abandoned();
  if (looks.abandoned()) chained.clear();
  return chained;
}

}  // namespace tremolas
