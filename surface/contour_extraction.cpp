#include "surface/contour_extraction.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "surface/cell_geometry.h"
#include "surface/contour_chains.h"
#include "surface/contour_function.h"
#include "surface/contour_refinement.h"
#include "surface/formula_per_worker.h"

namespace tremolas {

namespace {
constexpr int kCellsPerBlock = OutlineHeights::kCellsPerBlock;
// The border's pieces are shared out among the workers in runs of this many.
constexpr std::int32_t kBorderPiecesPerTask = 20;
// Cells whose pieces are gathered, or pieces listed, between two questions to the watch.
constexpr std::size_t kCellsBetweenLooks = 4096;

using BlockGrid = std::array<std::array<ContourSample, kCellsPerBlock + 1>, kCellsPerBlock + 1>;

// A cell's corner in units of the smallest part its halvings reach: the
// parts of a cell that share an edge name its ends alike, to the bit.
struct LatticePoint {
  std::int64_t x;
  std::int64_t y;
  bool operator==(const LatticePoint&) const = default;
};
// The side of a whole cell in those units; a part beyond 40 halvings has none.
constexpr std::int64_t kLatticeSide = std::int64_t{1} << 40;

struct Cell {
  Real x0;
  Real y0;
  Real wx;
  Real wy;
  std::array<ContourSample, 4> corners;  // in the order of kCornerOffset
  LatticePoint at{0, 0};                 // the corner of kCornerOffset[0]
  std::int64_t side = kLatticeSide;

  [[nodiscard]] LatticePoint Corner(int k) const {
    return {at.x + kCornerOffset[k][0] * side, at.y + kCornerOffset[k][1] * side};
  }
  // The part at offset (i, j) of the cell's halves, with the samples at its corners.
  [[nodiscard]] Cell Quarter(int i, int j, const std::array<ContourSample, 4>& quarterCorners) const {
    const Real hx = wx / 2;
    const Real hy = wy / 2;
    const std::int64_t half = side / 2;
    return {
        i == 0 ? x0 : x0 + hx, j == 0 ? y0 : y0 + hy, hx, hy, quarterCorners, {at.x + i * half, at.y + j * half}, half};
  }
};

// An edge of a part of a cell, the same from the parts on either side.
struct EdgeKey {
  LatticePoint a;
  LatticePoint b;
  bool operator==(const EdgeKey&) const = default;
  static EdgeKey Of(LatticePoint p, LatticePoint q) {
    return p.x < q.x || (p.x == q.x && p.y < q.y) ? EdgeKey{p, q} : EdgeKey{q, p};
  }
};
struct EdgeKeyHash {
  std::size_t operator()(const EdgeKey& e) const {
    std::uint64_t h = 0;
    for (const std::int64_t v : {e.a.x, e.a.y, e.b.x, e.b.y}) {
      h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ULL;
    }
    return h;
  }
};
// The zero found on an edge, and the evaluations of G its search could take.
struct EdgeZeroFound {
  std::optional<ContourZero> zero;
  int steps;
};

// Whether G is near enough linear over a cell for the curve between the
// zeros on its edges to be followed: not where the smallest cells still find
// it far from linear, as about a pole or a crease of f, whose zeros the edges
// find but whose course between them is left straight.
enum class Resolved : std::uint8_t { kNo, kYes };

// Where a part of a cell lies in the cell's tree of kept heights: the
// quarter of its parent part, or the whole cell when it has no parent.
struct Place {
  std::int32_t parent = -1;
  int quarter = 0;
};

class ContourTracer {
 public:
  // The cell's points take their heights from `kept` where it has them, and
  // keep there those evaluated.
  ContourTracer(Formula& formula, const ViewSetup& view, const TracingParameters& tracing, CellHeights::Tree& kept,
                std::vector<ContourNode>& nodes)
      : formula_(formula),
        view_(view),
        tracing_(tracing),
        g_(formula, view.viewpoint, tracing.fdStepX, tracing.fdStepY),
        kept_(kept),
        nodes_(nodes) {}

  void SubdivideCell(const Cell& cell, Place place = {}) {
    const auto& c = cell.corners;
    if (c[0].positive == c[1].positive && c[1].positive == c[2].positive && c[2].positive == c[3].positive) {
      return;
    }
    const std::int32_t part = place.parent < 0 ? kept_.Whole() : kept_.Quarter(place.parent, place.quarter);
    const auto G = [&](Real x, Real y, CellHeights::PartPoint point) {
      if (const ContourHeights* heights = kept_.Find(part, point)) return g_.FromHeights(x, y, *heights);
      const ContourHeights heights = g_.Heights(x, y);
      kept_.Keep(part, point, heights);
      return g_.FromHeights(x, y, heights);
    };
    using enum CellHeights::PartPoint;
    const Real hx = cell.wx / 2;
    const Real hy = cell.wy / 2;
    const ContourSample centre = G(cell.x0 + hx, cell.y0 + hy, kCentre);
    const Real deviation = std::fabs(c[0].g + c[1].g + c[2].g + c[3].g - 4 * centre.g);
    if (deviation < tracing_.nonlinearityThreshold || cell.wx + cell.wy < tracing_.minCellSize) {
      CellSegment(cell, deviation < tracing_.nonlinearityThreshold ? Resolved::kYes : Resolved::kNo);
      return;
    }
    const ContourSample south = G(cell.x0 + hx, cell.y0, kSouth);
    const ContourSample east = G(cell.x0 + cell.wx, cell.y0 + hy, kEast);
    const ContourSample north = G(cell.x0 + hx, cell.y0 + cell.wy, kNorth);
    const ContourSample west = G(cell.x0, cell.y0 + hy, kWest);
    SubdivideCell(cell.Quarter(0, 0, {c[0], south, centre, west}), {part, 0});
    SubdivideCell(cell.Quarter(1, 0, {south, c[1], east, centre}), {part, 1});
    SubdivideCell(cell.Quarter(1, 1, {centre, east, c[2], north}), {part, 2});
    SubdivideCell(cell.Quarter(0, 1, {west, centre, north, c[3]}), {part, 3});
  }

 private:
  // The piece of contour between the first two sign changes on the cell's
  // edges: its ends are the zeros of G on those edges, and it is refined
  // into chords that follow the curve. Its classification takes G as linear
  // along each edge.
  void CellSegment(const Cell& cell, Resolved resolved) {
    const auto& c = cell.corners;
    Vector2 ends[2];
    int edges[2] = {0, 0};
    int found = 0;
    bool upperEdge = false;
    for (int k = 0; k < 4 && found < 2; ++k) {
      const int k2 = NextCorner(k);
      if (c[k].positive == c[k2].positive) continue;
      const Real gk = c[k].g;
      const Real gk2 = c[k2].g;
      const Real dg = gk - gk2;
      ends[found] = {cell.x0 + cell.wx * (kCornerOffset[k2][0] * gk - kCornerOffset[k][0] * gk2) / dg,
                     cell.y0 + cell.wy * (kCornerOffset[k2][1] * gk - kCornerOffset[k][1] * gk2) / dg};
      edges[found] = k;
      if (found == 1) {
        const Vector2& p1 = ends[0];
        const Vector2& p2 = ends[1];
        const Vector2 m{p1.y - p2.y, p2.x - p1.x};  // p2 - p1 turned a right angle counter-clockwise
        // The sign of (V - p2)·∇G: whether the viewer's foot lies where G grows.
        const Real growth = (kEdgeDir[k][0] * cell.wx * m.x + kEdgeDir[k][1] * cell.wy * m.y) / dg;
        const Real side = Dot(p2 - Horizontal(view_.viewpoint), m);
        upperEdge = growth * side >= 0;
      }
      ++found;
    }
    if (found < 2) return;
    const int steps = resolved == Resolved::kYes ? kZeroSteps : kZeroStepsWhereFarFromLinear;
    const std::optional<ContourZero> first = EdgeZero(cell, edges[0], ends[0], steps);
    const std::optional<ContourZero> second = EdgeZero(cell, edges[1], ends[1], steps);
    if (!first || !second) return;
    // ∇G of the bilinear G through the corners, at the cell's centre.
    const Vector2 gradient{(c[1].g - c[0].g + c[2].g - c[3].g) / (2 * cell.wx),
                           (c[3].g - c[0].g + c[2].g - c[1].g) / (2 * cell.wy)};
    points_.assign(1, *first);
    if (resolved == Resolved::kYes) {
      refiner_.Refine(*first, *second, gradient, points_);
    } else {
      points_.push_back(*second);
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
      const RealScreenPoint& a = points_[i - 1].screen;
      const RealScreenPoint& b = points_[i].screen;
      if (a.x != b.x || a.y != b.y) nodes_.push_back({a, b, upperEdge, false});
    }
  }

  // The zero of G on edge k of the cell; where none is found, the zero of G
  // taken as linear along the edge. The part across the edge, when traced
  // here too, takes the same zero rather than searching again.
  std::optional<ContourZero> EdgeZero(const Cell& cell, int k, const Vector2& linear, int steps) {
    const int k2 = NextCorner(k);
    if (cell.side == 0) return SearchEdgeZero(cell, k, linear, steps);
    const EdgeKey key = EdgeKey::Of(cell.Corner(k), cell.Corner(k2));
    const auto known = edgeZeros_.find(key);
    if (known != edgeZeros_.end() && known->second.steps >= steps) return known->second.zero;
    std::optional<ContourZero> zero = SearchEdgeZero(cell, k, linear, steps);
    edgeZeros_.insert_or_assign(key, EdgeZeroFound{zero, steps});
    return zero;
  }

  std::optional<ContourZero> SearchEdgeZero(const Cell& cell, int k, const Vector2& linear, int steps) {
    const int k2 = NextCorner(k);
    const Vector2 a{cell.x0 + kCornerOffset[k][0] * cell.wx, cell.y0 + kCornerOffset[k][1] * cell.wy};
    const Vector2 b{cell.x0 + kCornerOffset[k2][0] * cell.wx, cell.y0 + kCornerOffset[k2][1] * cell.wy};
    if (std::optional<ContourZero> zero = refiner_.ZeroBetween(a, cell.corners[k].g, b, cell.corners[k2].g, steps)) {
      return zero;
    }
    const std::optional<RealScreenPoint> screen =
        view_.ProjectRealPoint({linear.x, linear.y, formula_.EvalSurface(linear.x, linear.y)});
    if (!screen) return std::nullopt;
    return ContourZero{linear, *screen};
  }

  Formula& formula_;
  const ViewSetup& view_;
  const TracingParameters& tracing_;
  ContourFunction g_;
  ContourRefiner refiner_{g_, view_};
  CellHeights::Tree& kept_;
  std::vector<ContourNode>& nodes_;
  std::vector<ContourZero> points_;                                    // the refined piece of the cell being traced
  std::unordered_map<EdgeKey, EdgeZeroFound, EdgeKeyHash> edgeZeros_;  // of the cell's parts traced so far
};

// Whether the surface lies below the border piece a..b on the screen, so
// that the piece hides deeper things below it: where the surface just across
// the side from the piece's middle is seen, beside the piece's image. The
// point across is the one of the middle's heights a step along the side's
// normal (`across`, x or y), on the inside when `inward` is +1, on the
// surface's continuation outside when -1.
bool SurfaceBelowOnScreen(const ViewSetup& view, const TracingParameters& tracing, const Point3& a, const Point3& b,
                          const std::array<Real, 2>& mid, const ContourHeights& heights, int across, int inward) {
  const Point3 middle{mid[0], mid[1], heights.z};
  const Point3 beside = across == 0 ? Point3{mid[0] + tracing.fdStepX, mid[1], heights.east}
                                    : Point3{mid[0], mid[1] + tracing.fdStepY, heights.north};
  const RawProjection pa = view.ProjectRaw(a);
  const RawProjection pb = view.ProjectRaw(b);
  const RawProjection pm = view.ProjectRaw(middle);
  const RawProjection pq = view.ProjectRaw(beside);
  const Real du = pb.u - pa.u;
  // Rows grow downwards: the point beside lies below the piece's line when
  // this cross product has the sign of the piece's run across the columns.
  const Real cross = du * (pq.v - pm.v) - (pb.v - pa.v) * (pq.u - pm.u);
  return cross * du * inward > 0;
}

void AppendAll(const std::vector<std::vector<ContourNode>>& parts, ContourList& list) {
  std::size_t count = 0;
  for (const std::vector<ContourNode>& part : parts) count += part.size();
  list.Reserve(list.size() + count);
  for (const std::vector<ContourNode>& part : parts) {
    for (const ContourNode& node : part) list.AppendContourNode(node);
  }
}
}  // namespace

TracingParameters ExtractContour(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                                 const ClientMetrics& metrics, VisibilityMap& map, ContourList& list, WorkerPool& pool,
                                 OutlineHeights& heights, ComputationWatch* watch, bool* abandoned) {
  list.Clear();
  const TracingParameters tracing = TracingParameters::For(sample, view, metrics);
  map.Clear(metrics.clientW);
  heights.KeepFor(sample, tracing);
  const bool gridKept = heights.gridKept;
  const Real cellW = tracing.cellW;
  const Real cellH = tracing.cellH;
  // Blocks in the order bi, then bj; first every block's grid of G, then
  // its cells, each cell's segments kept apart and joined in order.
  const std::size_t blocks = static_cast<std::size_t>(sample.blocksX) * sample.blocksY;
  const auto blockCorner = [&](std::size_t block) {
    const auto bi = static_cast<std::int32_t>(block / sample.blocksY);
    const auto bj = static_cast<std::int32_t>(block % sample.blocksY);
    return Vector2{sample.xmin + bi * kCellsPerBlock * cellW, sample.ymin + bj * kCellsPerBlock * cellH};
  };
  FormulaPerWorker formulas(formula, pool);
  std::vector<BlockGrid> grids(blocks);
  // The watch's progress through a stage of `count` tasks that starts at `start` and takes `share`.
  const auto watched = [&](Real start, Real share, std::size_t count) -> std::function<bool(std::size_t)> {
    if (watch == nullptr) return {};
    return [=](std::size_t done) { return watch->KeepGoing(start + share * done / count); };
  };
  const std::size_t gridTasks = blocks * (kCellsPerBlock + 1);
  bool complete = pool.Run(
      gridTasks,
      [&](std::size_t index, unsigned worker) {
        const std::size_t block = index / (kCellsPerBlock + 1);
        const int a = static_cast<int>(index % (kCellsPerBlock + 1));
        const Vector2 corner = blockCorner(block);
        const ContourFunction g(formulas[worker], view.viewpoint, tracing.fdStepX, tracing.fdStepY);
        OutlineHeights::BlockGrid& kept = heights.grids[block];
        for (int b = 0; b <= kCellsPerBlock; ++b) {
          const Real x = corner.x + a * cellW;
          const Real y = corner.y + b * cellH;
          if (!gridKept) kept[a][b] = g.Heights(x, y);
          grids[block][a][b] = g.FromHeights(x, y, kept[a][b]);
        }
      },
      watched(0, kGridShare, gridTasks));
  heights.gridKept = complete;
  constexpr int kCellsInBlock = kCellsPerBlock * kCellsPerBlock;
  std::vector<std::vector<ContourNode>> cells(blocks * kCellsInBlock);
  heights.cells.StartOutline(cells.size());
  complete = complete &&
             pool.Run(
                 cells.size(),
                 [&](std::size_t index, unsigned worker) {
                   const std::size_t block = index / kCellsInBlock;
                   const int a = static_cast<int>(index % kCellsInBlock) / kCellsPerBlock;
                   const int b = static_cast<int>(index % kCellsPerBlock);
                   const Vector2 corner = blockCorner(block);
                   const BlockGrid& grid = grids[block];
                   ContourTracer tracer(formulas[worker], view, tracing, heights.cells.ForCell(index), cells[index]);
                   tracer.SubdivideCell({corner.x + a * cellW,
                                         corner.y + b * cellH,
                                         cellW,
                                         cellH,
                                         {grid[a][b], grid[a + 1][b], grid[a + 1][b + 1], grid[a][b + 1]}});
                 },
                 watched(kGridShare, kCellsShare, cells.size()));
  heights.cells.EndOutline();
  WatchedShare chaining(watch, kGridShare + kCellsShare, kChainShare);
  // Room made at once: a long list that grows as it goes is copied to its
  // new place each time it does, and no watch is asked meanwhile.
  std::size_t pieceCount = 0;
  for (const std::vector<ContourNode>& cell : cells) pieceCount += cell.size();
  std::vector<ContourNode> pieces;
  pieces.reserve(pieceCount);
  for (std::size_t i = 0; complete && i < cells.size(); ++i) {
    if (i % kCellsBetweenLooks == 0) complete = chaining.KeepGoing(0);
    pieces.insert(pieces.end(), cells[i].begin(), cells[i].end());
  }
  bool chainAbandoned = false;
  if (complete) {
    const std::vector<ContourNode> chained = ChainContourNodes(pieces, &chaining, &chainAbandoned);
    complete = !chainAbandoned;
    // With room for a border as long as an eighth of the contour.
    list.Reserve(chained.size() + chained.size() / 8);
    for (std::size_t i = 0; complete && i < chained.size(); ++i) {
      if (i % kCellsBetweenLooks == 0) complete = chaining.KeepGoing(1);
      list.AppendContourNode(chained[i]);
    }
  }
  if (abandoned != nullptr) *abandoned = !complete;
  return tracing;
}

bool AddBorderSegments(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                       const TracingParameters& tracing, ContourList& list, WorkerPool& pool, OutlineHeights& heights,
                       ComputationWatch* watch) {
  heights.KeepFor(sample, tracing);
  const bool kept = heights.borderKept;
  const std::int32_t pieces = OutlineHeights::BorderPieces(sample);
  const std::int32_t tasksPerSide = (pieces + kBorderPiecesPerTask - 1) / kBorderPiecesPerTask;
  const std::array<Real, 2> side{sample.sideX, sample.sideY};
  const std::array<Real, 2> step{sample.sideX / pieces, sample.sideY / pieces};
  FormulaPerWorker formulas(formula, pool);
  std::vector<std::vector<ContourNode>> runs(4 * static_cast<std::size_t>(tasksPerSide));
  const auto border = [&](std::size_t index, unsigned worker) {
    Formula& f = formulas[worker];
    const ContourFunction g(f, view.viewpoint, tracing.fdStepX, tracing.fdStepY);
    const int k = static_cast<int>(index / tasksPerSide);
    const std::int32_t first = static_cast<std::int32_t>(index % tasksPerSide) * kBorderPiecesPerTask;
    const std::int32_t last = std::min(first + kBorderPiecesPerTask, pieces);
    const int m = k % 2;  // the coordinate that varies along side k: x for sides 0 and 2
    const int o = 1 - m;
    const std::array<Real, 2> start{sample.xmin + kCornerOffset[k][0] * side[0],
                                    sample.ymin + kCornerOffset[k][1] * side[1]};
    const Real d = kEdgeDir[k][m] * step[m];
    const int inward = kEdgeDir[NextCorner(k)][o];
    // Piece i runs from point i to point i + 1; each point is evaluated once
    // for both pieces that meet there.
    const auto point = [&](std::int32_t i) {
      std::array<Real, 2> p = start;
      p[m] = start[m] + i * d;
      return p;
    };
    std::vector<Real>& pointHeights = heights.borderPoints[k];
    std::vector<ContourHeights>& middleHeights = heights.borderMiddles[k];
    // The point after the last piece is kept by the run that starts there.
    const auto height = [&](std::int32_t i, const std::array<Real, 2>& p) {
      if (kept) return pointHeights[i];
      const Real z = f.EvalSurface(p[0], p[1]);
      if (i < last || last == pieces) pointHeights[i] = z;
      return z;
    };
    // Most pieces need no cut: one node each.
    runs[index].reserve(static_cast<std::size_t>(last - first));
    std::array<Real, 2> b = point(first);
    Real zb = height(first, b);
    std::optional<RealScreenPoint> pb = view.ProjectRealPoint({b[0], b[1], zb});
    std::vector<RealScreenPoint> points;
    for (std::int32_t i = first; i < last; ++i) {
      const std::array<Real, 2> a = b;
      const Real za = zb;
      const std::optional<RealScreenPoint> pa = pb;
      b = point(i + 1);
      zb = height(i + 1, b);
      pb = view.ProjectRealPoint({b[0], b[1], zb});
      std::array<Real, 2> mid = start;
      mid[m] = start[m] + i * d + d / 2;
      if (!kept) middleHeights[i] = g.Heights(mid[0], mid[1]);
      const bool upperEdge =
          SurfaceBelowOnScreen(view, tracing, {a[0], a[1], za}, {b[0], b[1], zb}, mid, middleHeights[i], o, inward);
      if (!pa || !pb) continue;
      // The side is straight in the parameter plane but not on the screen:
      // the piece is cut until its chords follow the projected side.
      points.assign(1, *pa);
      RefineSurfacePiece(f, view, {{a[0], a[1]}, *pa}, {{b[0], b[1]}, *pb}, middleHeights[i].z, points);
      for (std::size_t j = 1; j < points.size(); ++j) {
        runs[index].push_back({points[j - 1], points[j], upperEdge, true});
      }
    }
  };
  std::function<bool(std::size_t)> keepGoing;
  if (watch != nullptr) {
    keepGoing = [&](std::size_t done) { return watch->KeepGoing(static_cast<Real>(done) / runs.size()); };
  }
  const bool whole = pool.Run(runs.size(), border, keepGoing);
  // Abandoned, only some of the heights are new: those kept before still hold.
  heights.borderKept = kept || whole;
  if (!whole) return false;
  std::size_t nodes = list.size();
  for (const std::vector<ContourNode>& run : runs) nodes += run.size();
  list.Reserve(nodes);
  AppendAll(runs, list);
  return true;
}

}  // namespace tremolas
