#include "surface/parametric_contour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "surface/contour_chains.h"
#include "surface/contour_refinement.h"

namespace tremolas {

namespace {
// A search for a zero ends when the images of its bracket's ends lie closer
// than this many pixels (|x| + |y|).
constexpr Real kZeroPrecision = 1e-3L;
constexpr int kZeroSteps = 40;
// A piece is split at most this many times over, and a chord shorter than
// this many pixels is not split.
constexpr int kMaxRefinements = 10;
constexpr Real kShortestSplitChord = 0.25L;
constexpr Real kLongestChord = 4;
// Where p_u x p_v vanishes on the rectangle's edges that are no seams, G is
// taken this part of a cell inside: all along an edge collapsed to a point
// (a pole) or along a cuspidal rim (the pseudosphere's) G would be zero. It
// vanishes where its square is below this share of |p_u|² |p_v|².
constexpr Real kEdgeInset = 1e-3L;
constexpr Real kDegenerateShare = 1e-16L;
// The step of the differences, as a share of the rectangle's longer side.
constexpr Real kFrameStepShare = 1e-6L;
constexpr Real kNotANumber = std::numeric_limits<Real>::quiet_NaN();

// A point of the parameter plane with the image of its surface point.
struct Zero {
  Vector2 uv;
  RealScreenPoint screen;
};

struct Sample {
  Real g = kNotANumber;
  Point3 p;
  std::optional<RealScreenPoint> screen;

  [[nodiscard]] bool Valid() const { return screen.has_value(); }
};

bool Positive(Real g) { return g > 0; }

bool IsSeam(EdgeJoin join) { return join == EdgeJoin::kSeam || join == EdgeJoin::kReversedSeam; }

// G(u, v) = (V − p)·(p_u × p_v) of one surface seen from one viewpoint.
class ContourG {
 public:
  ContourG(Surface& surface, const ViewSetup& view, const ParametricTracing& tracing)
      : surface_(surface), view_(view), step_(tracing.frameStep) {
    const ParameterDomain& d = surface.domain();
    insetU_ = kEdgeInset * (d.uMax - d.uMin) / tracing.cellsU;
    insetV_ = kEdgeInset * (d.vMax - d.vMin) / tracing.cellsV;
  }

  [[nodiscard]] Sample At(Vector2 uv) const {
    SurfaceFrame f = Frame(uv);
    if (Degenerate(f)) {
      const Vector2 inside = Inside(uv);
      if (inside != uv) f = Frame(inside);
    }
    Sample sample;
    sample.p = f.p;
    const Real g = surface_.ViewerSide(f, view_.viewpoint);
    const std::optional<RealScreenPoint> screen = view_.ProjectRealPoint(f.p);
    if (!std::isfinite(g) || !screen) return sample;
    sample.g = g;
    sample.screen = screen;
    return sample;
  }

 private:
  // The point with its tangent vectors by forward differences: two more
  // points of the surface.
  [[nodiscard]] SurfaceFrame Frame(Vector2 uv) const {
    return surface_.ForwardFrame(surface_.Lift(uv), {step_, step_});
  }

  // Whether p_u x p_v vanishes at the frame's point, as on a pole's edge.
  [[nodiscard]] static bool Degenerate(const SurfaceFrame& f) {
    const Point3 normal = Cross(f.pu, f.pv);
    return !(Dot(normal, normal) > kDegenerateShare * Dot(f.pu, f.pu) * Dot(f.pv, f.pv));
  }

  // The point moved off the rectangle's edges that are no seams.
  [[nodiscard]] Vector2 Inside(Vector2 uv) const {
    const ParameterDomain& d = surface_.domain();
    if (!IsSeam(d.uLow)) uv.x = std::max(uv.x, d.uMin + insetU_);
    if (!IsSeam(d.uHigh)) uv.x = std::min(uv.x, d.uMax - insetU_);
    if (!IsSeam(d.vLow)) uv.y = std::max(uv.y, d.vMin + insetV_);
    if (!IsSeam(d.vHigh)) uv.y = std::min(uv.y, d.vMax - insetV_);
    return uv;
  }

  Surface& surface_;
  const ViewSetup& view_;
  Real step_;
  Real insetU_ = 0;
  Real insetV_ = 0;
};

// The zero of G between a and b, where G takes signs that differ: regula
// falsi by the Illinois rule until the images of the bracket's ends lie
// within kZeroPrecision; none when a point on the way has no image.
std::optional<Zero> ZeroBetween(const ContourG& g, Vector2 a, Real ga, const RealScreenPoint& sa, Vector2 b, Real gb,
                                const RealScreenPoint& sb) {
  Real s0 = 0;
  Real s1 = 1;
  RealScreenPoint at0 = sa;
  RealScreenPoint at1 = sb;
  int kept = 0;  // which end was kept last: -1 the first, +1 the second
  std::optional<Zero> last;
  for (int step = 0; step < kZeroSteps && TaxicabDistance(at0, at1) >= kZeroPrecision; ++step) {
    Real s = (s0 * gb - s1 * ga) / (gb - ga);
    if (!std::isfinite(s) || s <= std::min(s0, s1) || s >= std::max(s0, s1)) s = (s0 + s1) / 2;
    const Vector2 uv = a + s * (b - a);
    const Sample x = g.At(uv);
    if (!x.Valid()) return std::nullopt;
    last = Zero{uv, *x.screen};
    if (x.g == 0) return last;
    if (Positive(x.g) == Positive(gb)) {
      s1 = s;
      gb = x.g;
      at1 = *x.screen;
      if (kept == -1) ga /= 2;
      kept = -1;
    } else {
      s0 = s;
      ga = x.g;
      at0 = *x.screen;
      if (kept == 1) gb /= 2;
      kept = 1;
    }
  }
  if (last) return last;
  return std::fabs(ga) <= std::fabs(gb) ? Zero{a, sa} : Zero{b, sb};
}

// The parameter rectangle of one cell, a piece's zeros lie in.
struct CellBounds {
  Vector2 low;
  Vector2 high;
  // How far from p, within the cell, the line p + s·dir goes for s >= 0.
  [[nodiscard]] Real Reach(Vector2 p, Vector2 dir) const {
    const auto along = [](Real at, Real d, Real lo, Real hi) {
      if (d > 0) return (hi - at) / d;
      if (d < 0) return (lo - at) / d;
      return std::numeric_limits<Real>::infinity();
    };
    return std::max<Real>(0, std::min(along(p.x, dir.x, low.x, high.x), along(p.y, dir.y, low.y, high.y)));
  }
};

class PieceRefiner {
 public:
  PieceRefiner(const ContourG& g, const ViewSetup& view) : g_(g), view_(view) {}

  // Appends the zeros after `from` up to and including `to` that split the
  // piece until each chord lies within kChordTolerance of the curve.
  void Refine(const Zero& from, const Zero& to, const CellBounds& cell, int depth, std::vector<Zero>& points) const {
    if (depth < kMaxRefinements && TaxicabDistance(from.screen, to.screen) > kShortestSplitChord &&
        !view_.FarOffTheClientArea(from.screen, to.screen)) {
      const std::optional<Zero> middle = ZeroAcross(from, to, cell);
      if (middle) {
        const Real off = ScreenDistanceToChord(middle->screen, from.screen, to.screen);
        // A zero farther from the chord than the chord is long belongs to
        // another branch of the curve. A long chord is split whatever its
        // middle's distance: the curve may wind about it.
        const Real length = TaxicabDistance(from.screen, to.screen);
        if ((off > kChordTolerance || length > kLongestChord) && off <= length) {
          Refine(from, *middle, cell, depth + 1, points);
          Refine(*middle, to, cell, depth + 1, points);
          return;
        }
      }
    }
    points.push_back(to);
  }

 private:
  // The zero of G on the line across the chord's middle, up to a chord's
  // length away and within the cell.
  [[nodiscard]] std::optional<Zero> ZeroAcross(const Zero& a, const Zero& b, const CellBounds& cell) const {
    const Vector2 middle = (a.uv + b.uv) / 2;
    const Vector2 across{a.uv.y - b.uv.y, b.uv.x - a.uv.x};
    const Sample m = g_.At(middle);
    if (!m.Valid()) return std::nullopt;
    if (m.g == 0) return Zero{middle, *m.screen};
    for (const Real reach : {Real{0.5L}, Real{1}}) {
      std::optional<Zero> best;
      Real bestShare = 2;
      for (const Real sign : {Real{1}, Real{-1}}) {
        const Real within = std::min(reach, cell.Reach(middle, sign * across));
        if (!(within > 0)) continue;
        const Vector2 end = middle + sign * within * across;
        const Sample e = g_.At(end);
        if (!e.Valid() || Positive(e.g) == Positive(m.g)) continue;
        const Real share = m.g / (m.g - e.g);  // where G taken as linear crosses zero
        if (share >= bestShare) continue;
        bestShare = share;
        best = ZeroBetween(g_, middle, m.g, *m.screen, end, e.g, *e.screen);
      }
      if (best) return best;
    }
    return std::nullopt;
  }

  const ContourG& g_;
  const ViewSetup& view_;
};

// The surfaces the workers evaluate: the caller's for the first, copies for the others.
class SurfacePerWorker {
 public:
  SurfacePerWorker(Surface& surface, const WorkerPool& pool) : first_(surface) {
    for (unsigned w = 1; w < pool.size(); ++w) copies_.push_back(surface.ForAnotherThread());
  }
  Surface& operator[](unsigned worker) { return worker == 0 ? first_ : *copies_[worker - 1]; }

 private:
  Surface& first_;
  std::vector<std::unique_ptr<Surface>> copies_;
};

int CellsFor(Real longestPixels) {
  const Real wanted = std::ceil(ParametricSample::kSteps * longestPixels / ParametricTracing::kCellPixels);
  if (!(wanted > ParametricTracing::kFewestCells)) return ParametricTracing::kFewestCells;
  if (wanted > ParametricTracing::kMostCells) return ParametricTracing::kMostCells;
  return static_cast<int>(wanted);
}

void AppendChords(const std::vector<Zero>& points, bool border, std::vector<ContourNode>& nodes) {
  for (std::size_t k = 1; k < points.size(); ++k) {
    const RealScreenPoint& a = points[k - 1].screen;
    const RealScreenPoint& b = points[k].screen;
    if (a.x != b.x || a.y != b.y) nodes.push_back({a, b, false, border});
  }
}
}  // namespace

ParametricTracing ParametricTracing::For(const ParametricSample& sample, const ViewSetup& view,
                                         const ParameterDomain& domain) {
  constexpr int kSteps = ParametricSample::kSteps;
  Real longestU = 0;
  Real longestV = 0;
  const auto image = [&](int i, int j) { return view.ProjectRealPoint(sample.points[j * (kSteps + 1) + i]); };
  for (int j = 0; j <= kSteps; ++j) {
    for (int i = 0; i <= kSteps; ++i) {
      const std::optional<RealScreenPoint> p = image(i, j);
      if (!p) continue;
      if (i < kSteps) {
        if (const std::optional<RealScreenPoint> q = image(i + 1, j))
          longestU = std::max(longestU, TaxicabDistance(*p, *q));
      }
      if (j < kSteps) {
        if (const std::optional<RealScreenPoint> q = image(i, j + 1))
          longestV = std::max(longestV, TaxicabDistance(*p, *q));
      }
    }
  }
  ParametricTracing t;
  t.cellsU = CellsFor(longestU);
  t.cellsV = CellsFor(longestV);
  t.frameStep = kFrameStepShare * std::max(domain.uMax - domain.uMin, domain.vMax - domain.vMin);
  return t;
}

std::optional<ParametricGrid> EvaluateParametricGrid(Surface& surface, const ViewSetup& view,
                                                     const ParametricTracing& tracing, WorkerPool& pool,
                                                     const std::function<bool(std::size_t)>& keepGoing) {
  ParametricGrid grid;
  grid.cellsU = tracing.cellsU;
  grid.cellsV = tracing.cellsV;
  const std::size_t count = static_cast<std::size_t>(grid.cellsU + 1) * (grid.cellsV + 1);
  grid.points.resize(count);
  grid.g.resize(count);
  const ParameterDomain& d = surface.domain();
  SurfacePerWorker surfaces(surface, pool);
  const bool complete = pool.Run(
      static_cast<std::size_t>(grid.cellsV) + 1,
      [&](std::size_t row, unsigned worker) {
        const ContourG g(surfaces[worker], view, tracing);
        const int j = static_cast<int>(row);
        const Real v = j == grid.cellsV ? d.vMax : d.vMin + j * (d.vMax - d.vMin) / grid.cellsV;
        for (int i = 0; i <= grid.cellsU; ++i) {
          const Real u = i == grid.cellsU ? d.uMax : d.uMin + i * (d.uMax - d.uMin) / grid.cellsU;
          const Sample s = g.At({u, v});
          grid.points[grid.Index(i, j)] = s.p;
          grid.g[grid.Index(i, j)] = s.g;
        }
      },
      keepGoing);
  if (!complete) return std::nullopt;
  return grid;
}

namespace {
// The grid's cells and edges, and the zero G has on each edge whose ends'
// signs differ, found once for both cells that share it.
class GridContour {
 public:
  GridContour(const ParameterDomain& domain, const ViewSetup& view, const ParametricGrid& grid)
      : d_(domain),
        view_(view),
        grid_(grid),
        alongU_(static_cast<std::size_t>(grid.cellsU) * (grid.cellsV + 1)),
        alongV_(static_cast<std::size_t>(grid.cellsU + 1) * grid.cellsV) {}

  // The zeros on the edges of row j along u, and those between rows j and j + 1 along v.
  void FindEdgeZeros(const ContourG& g, int j) {
    const int nu = grid_.cellsU;
    for (int i = 0; i < nu; ++i) alongU_[static_cast<std::size_t>(j) * nu + i] = EdgeZero(g, i, j, i + 1, j);
    if (j == grid_.cellsV) return;
    for (int i = 0; i <= nu; ++i) alongV_[static_cast<std::size_t>(j) * (nu + 1) + i] = EdgeZero(g, i, j, i, j + 1);
  }

  // The pieces of the cell from the corner (i, j) to (i + 1, j + 1);
  // `points` holds the piece being refined.
  void TraceCell(const ContourG& g, const PieceRefiner& refiner, int i, int j, std::vector<Zero>& points,
                 std::vector<ContourNode>& nodes) const {
    if (!Valid(i, j) || !Valid(i + 1, j) || !Valid(i + 1, j + 1) || !Valid(i, j + 1)) return;
    const int nu = grid_.cellsU;
    // The edges round the cell from its corner (i, j), counter-clockwise.
    const std::array<const std::optional<Zero>*, 4> edges{
        &alongU_[static_cast<std::size_t>(j) * nu + i], &alongV_[static_cast<std::size_t>(j) * (nu + 1) + i + 1],
        &alongU_[static_cast<std::size_t>(j + 1) * nu + i], &alongV_[static_cast<std::size_t>(j) * (nu + 1) + i]};
    const std::array<bool, 4> crossed{
        Positive(i, j) != Positive(i + 1, j), Positive(i + 1, j) != Positive(i + 1, j + 1),
        Positive(i + 1, j + 1) != Positive(i, j + 1), Positive(i, j + 1) != Positive(i, j)};
    std::array<std::array<int, 2>, 2> pairs{};
    int pieces = 0;
    const auto count = std::count(crossed.begin(), crossed.end(), true);
    if (count == 2) {
      const auto first = std::find(crossed.begin(), crossed.end(), true);
      const auto second = std::find(first + 1, crossed.end(), true);
      pairs[0] = {static_cast<int>(first - crossed.begin()), static_cast<int>(second - crossed.begin())};
      pieces = 1;
    } else if (count == 4) {
      // A saddle of G: the centre tells which corners its sign joins.
      const Sample centre = g.At({(U(i) + U(i + 1)) / 2, (V(j) + V(j + 1)) / 2});
      if (!centre.Valid()) return;
      if (tremolas::Positive(centre.g) == Positive(i, j)) {
        pairs = {{{0, 1}, {2, 3}}};  // round the corners (i + 1, j) and (i, j + 1)
      } else {
        pairs = {{{3, 0}, {1, 2}}};  // round the corners (i, j) and (i + 1, j + 1)
      }
      pieces = 2;
    }
    const CellBounds cell{{U(i), V(j)}, {U(i + 1), V(j + 1)}};
    for (int k = 0; k < pieces; ++k) {
      const std::optional<Zero>& from = *edges[pairs[k][0]];
      const std::optional<Zero>& to = *edges[pairs[k][1]];
      if (!from || !to) continue;
      points.assign(1, *from);
      refiner.Refine(*from, *to, cell, 0, points);
      AppendChords(points, false, nodes);
    }
  }

 private:
  [[nodiscard]] Real U(int i) const {
    return i == grid_.cellsU ? d_.uMax : d_.uMin + i * (d_.uMax - d_.uMin) / grid_.cellsU;
  }
  [[nodiscard]] Real V(int j) const {
    return j == grid_.cellsV ? d_.vMax : d_.vMin + j * (d_.vMax - d_.vMin) / grid_.cellsV;
  }
  [[nodiscard]] bool Valid(int i, int j) const { return !std::isnan(grid_.g[grid_.Index(i, j)]); }
  [[nodiscard]] bool Positive(int i, int j) const { return tremolas::Positive(grid_.g[grid_.Index(i, j)]); }

  std::optional<Zero> EdgeZero(const ContourG& g, int i0, int j0, int i1, int j1) const {
    if (!Valid(i0, j0) || !Valid(i1, j1) || Positive(i0, j0) == Positive(i1, j1)) return std::nullopt;
    const std::optional<RealScreenPoint> s0 = view_.ProjectRealPoint(grid_.points[grid_.Index(i0, j0)]);
    const std::optional<RealScreenPoint> s1 = view_.ProjectRealPoint(grid_.points[grid_.Index(i1, j1)]);
    if (!s0 || !s1) return std::nullopt;
    return ZeroBetween(g, {U(i0), V(j0)}, grid_.g[grid_.Index(i0, j0)], *s0, {U(i1), V(j1)},
                       grid_.g[grid_.Index(i1, j1)], *s1);
  }

  const ParameterDomain& d_;
  const ViewSetup& view_;
  const ParametricGrid& grid_;
  std::vector<std::optional<Zero>> alongU_;  // edge (i, j)-(i + 1, j) at j * cellsU + i
  std::vector<std::optional<Zero>> alongV_;  // edge (i, j)-(i, j + 1) at j * (cellsU + 1) + i
};
}  // namespace

std::vector<ContourNode> TraceParametricContour(Surface& surface, const ViewSetup& view,
                                                const ParametricTracing& tracing, const ParametricGrid& grid,
                                                WorkerPool& pool) {
  SurfacePerWorker surfaces(surface, pool);
  GridContour contour(surface.domain(), view, grid);
  pool.Run(static_cast<std::size_t>(grid.cellsV) + 1, [&](std::size_t row, unsigned worker) {
    contour.FindEdgeZeros(ContourG(surfaces[worker], view, tracing), static_cast<int>(row));
  });
  std::vector<std::vector<ContourNode>> rows(static_cast<std::size_t>(grid.cellsV));
  pool.Run(rows.size(), [&](std::size_t row, unsigned worker) {
    const ContourG g(surfaces[worker], view, tracing);
    const PieceRefiner refiner(g, view);
    std::vector<Zero> points;
    for (int i = 0; i < grid.cellsU; ++i) contour.TraceCell(g, refiner, i, static_cast<int>(row), points, rows[row]);
  });
  std::vector<ContourNode> pieces;
  for (const std::vector<ContourNode>& row : rows) pieces.insert(pieces.end(), row.begin(), row.end());
  return ChainContourNodes(pieces);
}

namespace {
// Halves the straight piece of the parameter plane from a to b until the
// image of its middle lies within kChordTolerance of its chord.
void RefineEdgePiece(Surface& surface, const ViewSetup& view, const Zero& a, const Zero& b, int depth,
                     std::vector<Zero>& points) {
  if (depth < kMaxRefinements && TaxicabDistance(a.screen, b.screen) > kShortestSplitChord &&
      !view.FarOffTheClientArea(a.screen, b.screen)) {
    const Vector2 at = (a.uv + b.uv) / 2;
    const std::optional<RealScreenPoint> screen = view.ProjectRealPoint(surface.PointAt(at));
    if (screen && ScreenDistanceToChord(*screen, a.screen, b.screen) > kChordTolerance) {
      const Zero middle{at, *screen};
      RefineEdgePiece(surface, view, a, middle, depth + 1, points);
      RefineEdgePiece(surface, view, middle, b, depth + 1, points);
      return;
    }
  }
  points.push_back(b);
}
}  // namespace

std::vector<ContourNode> TraceParametricBorder(Surface& surface, const ViewSetup& view,
                                               const ParametricTracing& tracing) {
  const ParameterDomain& d = surface.domain();
  struct Edge {
    EdgeJoin join;
    Vector2 from;
    Vector2 to;
    int pieces;
  };
  const std::array<Edge, 4> edges{Edge{d.vLow, {d.uMin, d.vMin}, {d.uMax, d.vMin}, tracing.cellsU},
                                  Edge{d.uHigh, {d.uMax, d.vMin}, {d.uMax, d.vMax}, tracing.cellsV},
                                  Edge{d.vHigh, {d.uMax, d.vMax}, {d.uMin, d.vMax}, tracing.cellsU},
                                  Edge{d.uLow, {d.uMin, d.vMax}, {d.uMin, d.vMin}, tracing.cellsV}};
  std::vector<ContourNode> nodes;
  std::vector<Zero> points;
  for (const Edge& edge : edges) {
    if (edge.join != EdgeJoin::kBorder) continue;
    const auto at = [&](int k) {
      if (k == edge.pieces) return edge.to;
      return edge.from + (static_cast<Real>(k) / edge.pieces) * (edge.to - edge.from);
    };
    std::optional<RealScreenPoint> last = view.ProjectRealPoint(surface.PointAt(at(0)));
    for (int k = 0; k < edge.pieces; ++k) {
      const std::optional<RealScreenPoint> next = view.ProjectRealPoint(surface.PointAt(at(k + 1)));
      if (last && next) {
        points.assign(1, Zero{at(k), *last});
        RefineEdgePiece(surface, view, points.front(), Zero{at(k + 1), *next}, 0, points);
        AppendChords(points, true, nodes);
      }
      last = next;
    }
  }
  return ChainContourNodes(nodes);
}

}  // namespace tremolas
