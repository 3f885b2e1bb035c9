// The outline against its ground truth: surfaces whose apparent contour is
// known in closed form, their true contour and border projected and sampled
// far finer than a pixel, and their visibility found by casting rays to the
// surface. The program's outline must lie on the true one, cover what of it
// is seen, hold no piece twice, and close where the true contour closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula/fixed_point_text.h"
#include "recording_canvas.h"
#include "surface/graph_surface.h"
#include "surface/surface_drawing.h"
#include "surface/surface_picture.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

using testing::MakeFormula;
using testing::TypedInputs;

// A figure for the test's report, with a decimal point under any locale.
std::string Decimals(Real value, int decimals) { return FixedPointText(value, 0, decimals); }

struct Flat {
  Real x = 0;
  Real y = 0;
};

Flat OnScreen(const RealScreenPoint& p) { return {p.x, p.y}; }

struct Chord {
  Flat a;
  Flat b;
  bool border = false;
  Real Length() const { return std::hypot(b.x - a.x, b.y - a.y); }
  Flat At(Real t) const { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
};

Real Distance(const Flat& p, const Chord& c) {
  const Real dx = c.b.x - c.a.x;
  const Real dy = c.b.y - c.a.y;
  const Real length2 = dx * dx + dy * dy;
  const Real t = length2 > 0 ? std::clamp(((p.x - c.a.x) * dx + (p.y - c.a.y) * dy) / length2, Real{0}, Real{1}) : 0;
  return std::hypot(p.x - (c.a.x + t * dx), p.y - (c.a.y + t * dy));
}

// Chords found by where they pass, in squares of one pixel: the distance to
// the nearest chord, when it is under a pixel.
class ChordIndex {
 public:
  explicit ChordIndex(std::vector<Chord> chords) : chords_(std::move(chords)) {
    for (std::size_t i = 0; i < chords_.size(); ++i) {
      const Chord& c = chords_[i];
      const std::int64_t xa = Square(c.a.x);
      const std::int64_t xb = Square(c.b.x);
      const std::int64_t ya = Square(c.a.y);
      const std::int64_t yb = Square(c.b.y);
      for (std::int64_t x = std::min(xa, xb); x <= std::max(xa, xb); ++x) {
        for (std::int64_t y = std::min(ya, yb); y <= std::max(ya, yb); ++y) squares_[Key(x, y)].push_back(i);
      }
    }
  }

  // The nearest distance below one pixel, skipping the chord `except` and,
  // with it, the chords of the other kind (contour or border); 1 when none is as near.
  Real NearestDistance(const Flat& p, std::optional<std::size_t> except = std::nullopt,
                       std::size_t* nearest = nullptr) const {
    Real best = 1;
    for (std::int64_t x = Square(p.x) - 1; x <= Square(p.x) + 1; ++x) {
      for (std::int64_t y = Square(p.y) - 1; y <= Square(p.y) + 1; ++y) {
        const auto found = squares_.find(Key(x, y));
        if (found == squares_.end()) continue;
        for (const std::size_t i : found->second) {
          if (except && (i == *except || chords_[i].border != chords_[*except].border)) continue;
          const Real d = Distance(p, chords_[i]);
          if (d < best && nearest != nullptr) *nearest = i;
          best = std::min(best, d);
        }
      }
    }
    return best;
  }

  const std::vector<Chord>& chords() const { return chords_; }

 private:
  static std::int64_t Square(Real v) { return static_cast<std::int64_t>(std::floor(v)); }
  static std::uint64_t Key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ (static_cast<std::uint64_t>(y) & 0xFFFFFFFFU);
  }

  std::vector<Chord> chords_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> squares_;
};

// A curve of the parameter plane, t from t0 to t1.
struct Branch {
  std::function<Vector2(Real)> at;
  Real t0;
  Real t1;
};

// A surface, its picture, and the true apparent contour for a viewpoint.
struct KnownSurface {
  const char* name;
  const char* formula;
  Real (*f)(Real, Real);
  SurfaceInputs inputs;
  ClientRect client;
  std::function<std::vector<Branch>(const Point3&)> contour;
};

constexpr Real kFar = 40;  // far enough along an open branch to have left any domain of these tests

// The contour of z = a·x² + b·y² seen from V: with X = x - Vx and Y = y - Vy,
// G = a·X² + b·Y² - K where K = a·Vx² + b·Vy² - Vz.
std::vector<Branch> QuadricContour(Real a, Real b, const Point3& v) {
  const Real k = a * v.x * v.x + b * v.y * v.y - v.z;
  std::vector<Branch> branches;
  const auto add = [&](std::function<Vector2(Real)> at, Real t0, Real t1) {
    branches.push_back({std::move(at), t0, t1});
  };
  if (b == 0) {
    for (const Real sign : {-1.0L, 1.0L}) {
      const Real x = v.x + sign * std::sqrt(k / a);
      add([=](Real t) { return Vector2{x, t}; }, -kFar, kFar);
    }
  } else if (b > 0) {
    const Real rx = std::sqrt(k / a);
    const Real ry = std::sqrt(k / b);
    add(
        [=](Real t) {
          return Vector2{v.x + rx * std::cos(t), v.y + ry * std::sin(t)};
        },
        0, 2 * std::numbers::pi_v<Real>);
  } else {
    // a·X² - |b|·Y² = K: branches opening along X when K > 0, along Y when K < 0.
    const Real sx = std::sqrt(std::fabs(k / a));
    const Real sy = std::sqrt(std::fabs(k / b));
    const Real reach = std::asinh(kFar / std::min(sx, sy));
    for (const Real sign : {-1.0L, 1.0L}) {
      if (k > 0) {
        add([=](Real t) { return Vector2{v.x + sign * sx * std::cosh(t), v.y + sy * std::sinh(t)}; }, -reach, reach);
      } else {
        add([=](Real t) { return Vector2{v.x + sx * std::sinh(t), v.y + sign * sy * std::cosh(t)}; }, -reach, reach);
      }
    }
  }
  return branches;
}

// The contour of the unit sphere's upper half seen from V: the circle of
// points P with P·V = 1, where it lies on the upper half.
std::vector<Branch> SphereContour(const Point3& v) {
  const Real v2 = Dot(v, v);
  const Point3 centre = v / v2;
  const Real r = std::sqrt(1 - 1 / v2);
  // Two unit vectors at right angles to V and to each other.
  const Point3 u = Point3{-v.y, v.x, 0} / std::hypot(v.x, v.y);
  const Point3 w = Point3{v.y * u.z - v.z * u.y, v.z * u.x - v.x * u.z, v.x * u.y - v.y * u.x} / std::sqrt(v2);
  return {{[=](Real t) {
             const Point3 p = centre + r * std::cos(t) * u + r * std::sin(t) * w;
             // Below the equator the circle lies on the lower half, not on this surface.
             return p.z > 0 ? Vector2{p.x, p.y} : Vector2{kFar, kFar};
           },
           0, 2 * std::numbers::pi_v<Real>}};
}

const KnownSurface kSurfaces[] = {
    {"paraboloid",
     "x^2+y^2",
     [](Real x, Real y) { return x * x + y * y; },
     TypedInputs(0, 0, 2, 2, {3.5L, 1.5L, 1.5L}),
     {0, 0, 640, 452},
     [](const Point3& v) { return QuadricContour(1, 1, v); }},
    {"saddle seen low",
     "x^2-y^2",
     [](Real x, Real y) { return x * x - y * y; },
     TypedInputs(0, 0, 2, 2, {4, 3, 0.8L}),
     {0, 0, 1920, 1080},
     [](const Point3& v) { return QuadricContour(1, -1, v); }},
    {"sphere cap",
     "sqrt(1-x^2-y^2)",
     [](Real x, Real y) { return std::sqrt(1 - x * x - y * y); },
     TypedInputs(0, 0, 1.4L, 1.4L, {2.5L, 1.5L, 2}),
     {0, 0, 3840, 2160},
     SphereContour},
    {"parabolic cylinder",
     "x^2",
     [](Real x, Real) { return x * x; },
     TypedInputs(0, 0, 1.5L, 1.5L, {3, 0.2L, 3.5L}),
     {0, 0, 3840, 2160},
     [](const Point3& v) { return QuadricContour(1, 0, v); }},
    {"elliptic paraboloid grazing",
     "0.5*x^2+2*y^2",
     [](Real x, Real y) { return 0.5L * x * x + 2 * y * y; },
     TypedInputs(0, 0, 2, 2, {3, -2, 1}),
     {0, 0, 1920, 1080},
     [](const Point3& v) { return QuadricContour(0.5L, 2, v); }},
    // The faces of this pyramid are planes, G constant on each: the contour is
    // the crease x = 0, between the faces seen from above and from below.
    {"crease",
     "abs(x)+abs(y)",
     [](Real x, Real y) { return std::fabs(x) + std::fabs(y); },
     TypedInputs(0, 0, 2, 2, {4, 0.5L, 1.3L}),
     {0, 0, 1920, 1080},
     [](const Point3&) {
       return std::vector<Branch>{{[](Real t) { return Vector2{0, t}; }, -kFar, kFar}};
     }},
};

// The true outline of a picture: the projected contour and border as chords
// far shorter than a pixel, each with whether the viewer sees it.
struct TrueOutline {
  std::vector<Chord> chords;
  std::vector<bool> seen;
  std::vector<Real> closedLengths;  // the lengths of the contour's closed curves
};

constexpr Real kTrueChordLength = 0.05L;  // pixels

class GroundTruth {
 public:
  // With a window, only what is drawn within it: a magnified picture's
  // outline runs far beyond it.
  GroundTruth(const KnownSurface& s, const SurfacePicture& p, const ClientMetrics* window = nullptr)
      : s_(s), p_(p), window_(window) {}

  TrueOutline Outline() {
    TrueOutline truth;
    const DomainSample& d = p_.sample;
    for (const Branch& branch : s_.contour(p_.view.viewpoint)) AddCurve(branch, truth, true);
    const Real x1 = d.xmin + d.sideX;
    const Real y1 = d.ymin + d.sideY;
    AddCurve({[&](Real t) { return Vector2{t, d.ymin}; }, d.xmin, x1}, truth, false);
    AddCurve({[&](Real t) { return Vector2{x1, t}; }, d.ymin, y1}, truth, false);
    AddCurve({[&](Real t) { return Vector2{t, y1}; }, d.xmin, x1}, truth, false);
    AddCurve({[&](Real t) { return Vector2{d.xmin, t}; }, d.ymin, y1}, truth, false);
    return truth;
  }

 private:
  bool Inside(const Vector2& q) const {
    const DomainSample& d = p_.sample;
    return q.x >= d.xmin && q.x <= d.xmin + d.sideX && q.y >= d.ymin && q.y <= d.ymin + d.sideY;
  }
  Point3 Lift(const Vector2& q) const { return {q.x, q.y, s_.f(q.x, q.y)}; }
  Flat Project(const Vector2& q) const { return OnScreen(*p_.view.ProjectRealPoint(Lift(q))); }
  bool InWindow(const Flat& f) const {
    return window_ == nullptr || (f.x >= -1 && f.x <= window_->clientW + 1 && f.y >= -1 && f.y <= window_->clientH + 1);
  }

  // Whether the segment from the viewer to the surface point over q meets
  // the surface before it: the height above the surface along the ray
  // changes sign over the part of the ray above the domain.
  bool Seen(const Vector2& q) const {
    const Point3 v = p_.view.viewpoint;
    const Point3 target = Lift(q);
    const DomainSample& d = p_.sample;
    Real in = 0;
    Real out = 1;
    const Real lows[2] = {d.xmin, d.ymin};
    const Real highs[2] = {d.xmin + d.sideX, d.ymin + d.sideY};
    const Real from[2] = {v.x, v.y};
    const Real to[2] = {target.x, target.y};
    for (int c = 0; c < 2; ++c) {
      const Real dir = to[c] - from[c];
      if (dir == 0) continue;
      const Real t0 = (lows[c] - from[c]) / dir;
      const Real t1 = (highs[c] - from[c]) / dir;
      in = std::max(in, std::min(t0, t1));
    }
    constexpr int kSteps = 3000;
    constexpr Real kShortOfTheTarget = 1e-5L;
    out -= kShortOfTheTarget;
    std::optional<bool> above;
    for (int i = 0; i <= kSteps; ++i) {
      const Real t = in + (out - in) * i / kSteps;
      const Point3 r = v + t * (target - v);
      if (!Inside({r.x, r.y})) continue;
      const bool now = r.z > s_.f(r.x, r.y);
      if (above && *above != now) return false;
      above = now;
    }
    return true;
  }

  void AddCurve(const Branch& branch, TrueOutline& truth, bool contour) {
    constexpr int kCoarseSteps = 4096;
    constexpr int kEdgeSteps = 1 << 14;
    std::optional<Vector2> last;
    Real length = 0;
    bool closed = contour;
    std::size_t since = truth.chords.size();
    const auto addPoint = [&](const Vector2& q) {
      if (!Inside(q) || !p_.view.ProjectRealPoint(Lift(q)) || !InWindow(Project(q))) {
        closed = false;
        last.reset();
        return;
      }
      if (last) {
        const Chord c{Project(*last), Project(q)};
        length += c.Length();
        truth.chords.push_back(c);
        truth.seen.push_back(truth.chords.size() % kSeenEvery == 1 || truth.seen.empty() ? Seen(q) : truth.seen.back());
      }
      last = q;
    };
    Real t = branch.t0;
    for (int i = 1; i <= kCoarseSteps; ++i) {
      const Real next = branch.t0 + (branch.t1 - branch.t0) * i / kCoarseSteps;
      const Vector2 a = branch.at(t);
      const Vector2 b = branch.at(next);
      // A step that crosses the domain's edge is cut as finely as any could need.
      int steps = Inside(a) != Inside(b) ? kEdgeSteps : 1;
      if (Inside(a) && Inside(b)) {
        const Flat pa = Project(a);
        const Flat pb = Project(b);
        steps = std::max(1, static_cast<int>(std::ceil(std::hypot(pb.x - pa.x, pb.y - pa.y) / kTrueChordLength)));
        if (!InWindow(pa) && !InWindow(pb)) steps = std::min(steps, kEdgeSteps);
      }
      for (int j = i == 1 ? 0 : 1; j <= steps; ++j) addPoint(branch.at(t + (next - t) * j / steps));
      t = next;
    }
    if (closed && truth.chords.size() > since) truth.closedLengths.push_back(length);
  }

  static constexpr std::size_t kSeenEvery = 8;  // rays are cast every this many chords, about 0.4 pixel
  const KnownSurface& s_;
  const SurfacePicture& p_;
  const ClientMetrics* window_;
};

struct Traced {
  Formula formula;
  ClientMetrics metrics;
  SurfacePicture picture;
};

Traced Trace(const KnownSurface& s, const Magnification& magnification = {}) {
  Traced t{MakeFormula(s.formula), ClientMetrics::FromClientRect(s.client), {}};
  SurfacePicture& p = t.picture;
  p.sample = SampleDomain(t.formula, s.inputs);
  p.view = ComputeViewSetup(t.formula, p.sample, ViewpointOf(p.sample, s.inputs), t.metrics, magnification);
  EXPECT_TRUE(p.view.proportionOk) << s.name;
  OutlineHeights heights;
  ComputeOutline(t.formula, t.metrics, p, testing::TestWorkers(), heights);
  return t;
}

Flat InPixels(const PicturePoint& p) { return {PicturePoint::InPixels(p.x), PicturePoint::InPixels(p.y)}; }

// The opaque picture's lines, as the vector files receive them, each marked
// with the kind of the outline node it was drawn for: the node it lies on.
std::vector<Chord> DrawnChords(Traced& t) {
  const SurfacePicture& p = t.picture;
  testing::RecordingCanvas canvas;
  GraphSurface graph(t.formula, p.sample);
  VisibleSegmentDrawer drawer(graph, p.view, p.map, canvas);
  DrawSurface(p.contour, drawer, SurfaceMode::kOpaque);
  std::vector<Chord> nodes;
  for (const ContourNode& node : p.contour.nodes())
    nodes.push_back({OnScreen(node.p1), OnScreen(node.p2), node.border});
  const ChordIndex nodeIndex(nodes);
  std::vector<Chord> chords;
  for (const testing::RecordedPictureLine& line : canvas.pictureLines) {
    Chord c{InPixels(line.from), InPixels(line.to)};
    std::size_t nearest = 0;
    (void)nodeIndex.NearestDistance(c.At(0.5L), std::nullopt, &nearest);
    c.border = nodes[nearest].border;
    chords.push_back(c);
  }
  return chords;
}

// What of the drawn length lies within `tolerance` of the truth.
Real ShareNear(const std::vector<Chord>& drawn, const ChordIndex& truth, Real tolerance, Real* worst) {
  constexpr Real kSampleSpacing = 0.05L;
  Real total = 0;
  Real near = 0;
  *worst = 0;
  for (const Chord& c : drawn) {
    const Real length = c.Length();
    const int n = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
    for (int i = 0; i < n; ++i) {
      const Real d = truth.NearestDistance(c.At((i + 0.5L) / n));
      *worst = std::max(*worst, d);
      total += length / n;
      if (d <= tolerance) near += length / n;
    }
  }
  return total > 0 ? near / total : 0;
}

// What of the seen true outline lies within `tolerance` of a drawn chord.
Real ShareCovered(const TrueOutline& truth, const ChordIndex& drawn, Real tolerance) {
  Real total = 0;
  Real covered = 0;
  for (std::size_t i = 0; i < truth.chords.size(); ++i) {
    if (!truth.seen[i]) continue;
    const Chord& c = truth.chords[i];
    total += c.Length();
    if (drawn.NearestDistance(c.At(0.5L)) <= tolerance) covered += c.Length();
  }
  return total > 0 ? covered / total : 0;
}

// What of the drawn length another drawn chord of the same kind passes over
// again. Where the contour meets the border the two touch on the screen, as
// the line of sight grazes the surface there: that is not a piece drawn twice.
Real ShareDoubled(const ChordIndex& drawn) {
  constexpr Real kSampleSpacing = 0.1L;
  constexpr Real kSamePlace = 0.01L;
  Real total = 0;
  Real doubled = 0;
  const std::vector<Chord>& chords = drawn.chords();
  for (std::size_t k = 0; k < chords.size(); ++k) {
    const Real length = chords[k].Length();
    const int n = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
    for (int i = 0; i < n; ++i) {
      total += length / n;
      if (drawn.NearestDistance(chords[k].At((i + 0.5L) / n), k) < kSamePlace) doubled += length / n;
    }
  }
  return total > 0 ? doubled / total : 0;
}

// The opaque picture's lines, as a vector file receives them: on the true
// outline, covering what of it the rays see, and never over each other.
TEST(OutlineExactness, TheOutlineLiesOnTheTrueContourAndBorderCoversThemAndHoldsNothingTwice) {
  for (const KnownSurface& s : kSurfaces) {
    SCOPED_TRACE(s.name);
    Traced t = Trace(s);
    const TrueOutline truth = GroundTruth(s, t.picture).Outline();
    ASSERT_GT(truth.chords.size(), 0u);
    const ChordIndex trueIndex(truth.chords);
    const ChordIndex drawn(DrawnChords(t));
    Real worst = 0;
    const Real onTruth = ShareNear(drawn.chords(), trueIndex, 0.05L, &worst);
    const Real covered = ShareCovered(truth, drawn, 0.25L);
    const Real doubled = ShareDoubled(drawn);
    std::printf(
        "%-28s on the truth within 0.05 px: %s (worst %s px); seen truth covered within 0.25 px: %s; doubled: %s\n",
        s.name, Decimals(onTruth, 4).c_str(), Decimals(worst, 3).c_str(), Decimals(covered, 4).c_str(),
        Decimals(doubled, 4).c_str());
    EXPECT_GE(onTruth, 0.99L);
    EXPECT_GE(covered, 0.99L);
    EXPECT_LE(doubled, 0.01L);
  }
}

// A bump seen from low beside it: the far side of its flank faces away from
// the viewer in an island of the domain, so the contour is one closed curve.
// Its true course is traced by continuation along the zero set of the exact
// G, a method the program does not use.
struct Bump {
  static Real F(Real x, Real y) { return std::exp(-4 * (x * x + y * y)); }
  static Real G(const Point3& v, Real x, Real y) {
    const Real f = F(x, y);
    return v.z - f + (x - v.x) * (-8 * x * f) + (y - v.y) * (-8 * y * f);
  }
};

// The length on the screen of the closed zero curve of the bump's G through
// the first zero met going from the top away from the viewer.
Real TrueClosedContourLength(const ViewSetup& view) {
  const Point3 v = view.viewpoint;
  const auto g = [&](const Vector2& p) { return Bump::G(v, p.x, p.y); };
  const auto screen = [&](const Vector2& p) { return OnScreen(*view.ProjectRealPoint({p.x, p.y, Bump::F(p.x, p.y)})); };
  const auto gradient = [&](const Vector2& p) {
    constexpr Real kH = 1e-7L;
    return Vector2{(g({p.x + kH, p.y}) - g({p.x - kH, p.y})) / (2 * kH),
                   (g({p.x, p.y + kH}) - g({p.x, p.y - kH})) / (2 * kH)};
  };
  const auto correct = [&](Vector2 p) {
    for (int i = 0; i < 6; ++i) {
      const Vector2 d = gradient(p);
      p = p - (g(p) / Dot(d, d)) * d;
    }
    return p;
  };
  // Away from the viewer's foot, from the top, to the first sign change.
  const Vector2 away = Vector2{-v.x, -v.y} / std::hypot(v.x, v.y);
  Real lo = 0;
  Real hi = 0;
  for (int i = 1; i <= 1000; ++i) {
    hi = i / 1000.0L;
    if ((g(hi * away) > 0) != (g(lo * away) > 0)) break;
    lo = hi;
  }
  for (int i = 0; i < 100; ++i) {
    const Real mid = (lo + hi) / 2;
    ((g(mid * away) > 0) == (g(lo * away) > 0) ? lo : hi) = mid;
  }
  const Vector2 start = correct(lo * away);
  Vector2 p = start;
  Real length = 0;
  Real travelled = 0;
  for (int step = 0; step < 2000000; ++step) {
    const Vector2 d = gradient(p);
    const Vector2 tangent = Vector2{-d.y, d.x} / std::hypot(d.x, d.y);
    const Flat here = screen(p);
    const Flat ahead = screen(p + 1e-6L * tangent);
    const Real ds = kTrueChordLength * 1e-6L / std::hypot(ahead.x - here.x, ahead.y - here.y);
    const Vector2 next = correct(p + ds * tangent);
    const Flat there = screen(next);
    length += std::hypot(there.x - here.x, there.y - here.y);
    travelled += ds;
    p = next;
    if (travelled > 10 * ds && std::hypot(p.x - start.x, p.y - start.y) < ds) {
      const Flat end = screen(start);
      return length + std::hypot(end.x - there.x, end.y - there.y);
    }
  }
  return 0;  // not closed
}

// The contour's pieces from the list, split into curves where a piece does
// not start where the previous one ended.
std::vector<std::vector<ContourNode>> ContourCurves(const ContourList& list) {
  std::vector<std::vector<ContourNode>> curves;
  for (const ContourNode& node : list.nodes()) {
    if (node.border) continue;
    if (curves.empty() || !(curves.back().back().p2 == node.p1)) curves.emplace_back();
    curves.back().push_back(node);
  }
  return curves;
}

TEST(OutlineExactness, AClosedContourIsOneClosedCurveOfItsTrueLength) {
  for (const ClientRect client : {ClientRect{0, 0, 640, 452}, ClientRect{0, 0, 3840, 2160}}) {
    const KnownSurface bump{"bump", "exp(-4*(x^2+y^2))", Bump::F, TypedInputs(0, 0, 2, 2, {4, 0.5L, 1.5L}), client, {}};
    SCOPED_TRACE(client.right);
    const Traced t = Trace(bump);
    const std::vector<std::vector<ContourNode>> curves = ContourCurves(t.picture.contour);
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<ContourNode>& curve = curves.front();
    EXPECT_EQ(curve.back().p2, curve.front().p1) << "the curve closes";
    Real length = 0;
    for (const ContourNode& node : curve) length += Chord{OnScreen(node.p1), OnScreen(node.p2)}.Length();
    const Real truth = TrueClosedContourLength(t.picture.view);
    std::printf("bump at %d px: closed contour %s px long, the true one %s px\n", client.right,
                Decimals(length, 3).c_str(), Decimals(truth, 3).c_str());
    EXPECT_NEAR(length, truth, 1e-3L * truth);
  }
}

// Magnified 8 times about a seen point of the contour, the part of the
// outline the window shows is as exact as the fitted picture's.
TEST(OutlineExactness, MagnifiedTheOutlineInTheWindowLiesOnTheTrueOneAndCoversIt) {
  constexpr Real kFactor = 8;
  for (const KnownSurface& s : kSurfaces) {
    SCOPED_TRACE(s.name);
    const Traced fitted = Trace(s);
    const TrueOutline fittedTruth = GroundTruth(s, fitted.picture).Outline();
    std::optional<Flat> about;
    for (std::size_t i = fittedTruth.chords.size() / 3; i < fittedTruth.chords.size() && !about; ++i) {
      if (fittedTruth.seen[i] && !fittedTruth.chords[i].border) about = fittedTruth.chords[i].At(0.5L);
    }
    ASSERT_TRUE(about);
    const Magnification m = MagnifiedAbout({}, kFactor, about->x, about->y, fitted.metrics).magnification;
    Traced t = Trace(s, m);
    const TrueOutline truth = GroundTruth(s, t.picture, &t.metrics).Outline();
    ASSERT_GT(truth.chords.size(), 0u);
    const auto inWindow = [&](const Chord& c) {
      const auto in = [&](const Flat& f) {
        return f.x >= 0 && f.x <= t.metrics.clientW && f.y >= 0 && f.y < t.metrics.clientH;
      };
      return in(c.a) && in(c.b);
    };
    // On the truth: the drawn chords wholly in the window, where the truth is
    // known; covering it: every drawn chord, those that cross the window's edge too.
    const std::vector<Chord> allDrawn = DrawnChords(t);
    std::vector<Chord> drawnInWindow;
    for (const Chord& c : allDrawn) {
      if (inWindow(c)) drawnInWindow.push_back(c);
    }
    TrueOutline truthInWindow;
    for (std::size_t i = 0; i < truth.chords.size(); ++i) {
      if (!inWindow(truth.chords[i])) continue;
      truthInWindow.chords.push_back(truth.chords[i]);
      truthInWindow.seen.push_back(truth.seen[i]);
    }
    ASSERT_GT(drawnInWindow.size(), 10u);
    const ChordIndex trueIndex(truth.chords);
    Real worst = 0;
    const Real onTruth = ShareNear(drawnInWindow, trueIndex, 0.05L, &worst);
    const Real covered = ShareCovered(truthInWindow, ChordIndex(allDrawn), 0.25L);
    std::printf("%-28s magnified %d times: on the truth within 0.05 px: %s (worst %s px); covered: %s\n", s.name,
                static_cast<int>(kFactor), Decimals(onTruth, 4).c_str(), Decimals(worst, 3).c_str(),
                Decimals(covered, 4).c_str());
    EXPECT_GE(onTruth, 0.99L);
    EXPECT_GE(covered, 0.99L);
  }
}

}  // namespace
}  // namespace tremolas
