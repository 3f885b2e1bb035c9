#include "surface/contour_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tremolas {

namespace {
// A search for a zero ends when its next step would move the point's image
// less than this many pixels.
constexpr Real kZeroPrecision = 4e-3L;
// A piece is split at most this many times over, and a chord shorter than
// this many pixels is not split: a curve cannot stray from it by more than
// the tolerance unless it turns on itself within a pixel.
constexpr int kMaxRefinements = 10;
constexpr Real kShortestSplitChord = 0.25L;
// The first step across a chord goes no farther than this part of its length.
constexpr Real kFirstStepReach = 0.5L;
constexpr Real kAcrossReach = 1;
// How many times its own length a Newton step along the cells' rough
// gradient may miss the zero by.
constexpr Real kNewtonSafety = 4;

bool Positive(Real g) { return g > 0; }

// Two samples of G along a line and the next step of the search: regula
// falsi between them when their signs differ, a secant step beyond them when
// they do not.
class Bracket {
 public:
  Bracket(LineSample a, LineSample b) : a_(a), b_(b) {}

  [[nodiscard]] Real NextStep() const {
    if (!Closed()) return b_.s - b_.g * (b_.s - a_.s) / (b_.g - a_.g);
    // Where G is far from linear, as across a pole or a jump, the bracket
    // is halved whenever two steps have not halved it.
    if (steps_ >= 2 && Width() > widthBefore_ / 2) return (a_.s + b_.s) / 2;
    return a_.s + (b_.s - a_.s) * a_.g / (a_.g - b_.g);
  }
  [[nodiscard]] bool Closed() const { return Positive(a_.g) != Positive(b_.g); }

  void Take(const LineSample& sample) {
    if (!Closed()) {
      // The newest two, or the bracket the new sample closes.
      if (Positive(sample.g) != Positive(b_.g)) {
        a_ = sample;
      } else {
        a_ = b_;
        b_ = sample;
      }
      return;
    }
    if (steps_ == 0 || Width() <= widthBefore_ / 2) {
      widthBefore_ = Width();
      steps_ = 0;
    }
    ++steps_;
    // The Illinois rule: an end kept twice in a row counts half, so that the
    // bracket closes from both sides.
    const bool replacesA = Positive(sample.g) == Positive(a_.g);
    if (replacesA && last_ == Replaced::kA) b_.g /= 2;
    if (!replacesA && last_ == Replaced::kB) a_.g /= 2;
    (replacesA ? a_ : b_) = sample;
    last_ = replacesA ? Replaced::kA : Replaced::kB;
  }

 private:
  enum class Replaced : std::uint8_t { kNone, kA, kB };
  Real Width() const { return std::fabs(b_.s - a_.s); }

  LineSample a_;
  LineSample b_;
  Replaced last_ = Replaced::kNone;
  Real widthBefore_ = 0;  // the width when the bracket last halved
  int steps_ = 0;         // the steps since
};
}  // namespace

Real ScreenDistanceToChord(const RealScreenPoint& p, const RealScreenPoint& a, const RealScreenPoint& b) {
  const Real dx = b.x - a.x;
  const Real dy = b.y - a.y;
  const Real length2 = dx * dx + dy * dy;
  Real t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, Real{0}, Real{1});
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Real ContourRefiner::PixelsPerUnit(const Vector2& at, const ContourHeights& heights, const Vector2& dir) const {
  const Vector2 slope = g_.Slope(heights);
  const Point3 rise{dir.x, dir.y, slope.x * dir.x + slope.y * dir.y};
  return view_.ProjectRaw({at.x, at.y, heights.z}).t * std::sqrt(Dot(view_.e1, view_.e1) * Dot(rise, rise));
}

std::optional<ContourZero> ContourRefiner::ZeroBetween(const Vector2& a, Real ga, const Vector2& b, Real gb,
                                                       int steps) const {
  return ZeroOnLine(a, b - a, {0, ga}, {1, gb}, 1, steps);
}

std::optional<ContourZero> ContourRefiner::ZeroOnLine(const Vector2& from, const Vector2& dir, LineSample a,
                                                      LineSample b, Real reach, int steps) const {
  Bracket bracket(a, b);
  Real s = bracket.NextStep();
  std::optional<ContourZero> last;
  for (int step = 0; step < steps; ++step) {
    if (!std::isfinite(s) || std::fabs(s) > reach) return std::nullopt;
    const Vector2 p = from + s * dir;
    const ContourHeights heights = g_.Heights(p.x, p.y);
    const Real g = g_.FromHeights(p.x, p.y, heights).g;
    const std::optional<RealScreenPoint> screen = view_.ProjectRealPoint({p.x, p.y, heights.z});
    if (!screen || !std::isfinite(g)) return std::nullopt;
    if (g == 0) return ContourZero{p, *screen};
    bracket.Take({s, g});
    const Real next = bracket.NextStep();
    // A next step whose image would be too short to matter ends the search here.
    if (std::fabs(next - s) * PixelsPerUnit(p, heights, dir) < kZeroPrecision) {
      return ContourZero{p, *screen};
    }
    last = ContourZero{p, *screen};
    s = next;
  }
  // A search that found a bracket but did not settle ends at its last point.
  if (last && bracket.Closed()) return last;
  return std::nullopt;
}

std::optional<ContourZero> ContourRefiner::ZeroAcross(const ContourZero& a, const ContourZero& b,
                                                      const Vector2& gradient) const {
  const Vector2 middle = (a.at + b.at) / 2;
  const Vector2 across{a.at.y - b.at.y, b.at.x - a.at.x};  // the chord turned a right angle
  const ContourHeights heights = g_.Heights(middle.x, middle.y);
  const Real gMiddle = g_.FromHeights(middle.x, middle.y, heights).g;
  const std::optional<RealScreenPoint> screen = view_.ProjectRealPoint({middle.x, middle.y, heights.z});
  if (!screen || !std::isfinite(gMiddle)) return std::nullopt;
  if (gMiddle == 0) return ContourZero{middle, *screen};
  // A Newton step along the rough gradient; the search corrects it.
  Real s = -gMiddle / Dot(gradient, across);
  // Where the step would move the middle's image far less than the tolerance
  // and the middle already lies near the chord, the middle stands for the
  // zero: the chord is close enough, and no search is needed.
  if (kNewtonSafety * std::fabs(s) * PixelsPerUnit(middle, heights, across) +
          ScreenDistanceToChord(*screen, a.screen, b.screen) <
      kChordTolerance) {
    return ContourZero{middle, *screen};
  }
  if (!std::isfinite(s) || s == 0) s = kFirstStepReach / 8;
  s = std::clamp(s, -kFirstStepReach, kFirstStepReach);
  const Vector2 p = middle + s * across;
  const Real gStep = g_(p.x, p.y).g;
  if (!std::isfinite(gStep)) return std::nullopt;
  return ZeroOnLine(middle, across, {0, gMiddle}, {s, gStep}, kAcrossReach, kZeroSteps);
}

void ContourRefiner::Refine(const ContourZero& from, const ContourZero& to, const Vector2& gradient,
                            std::vector<ContourZero>& points) const {
  RefinePiece(from, to, gradient, 0, points);
}

void ContourRefiner::RefinePiece(const ContourZero& from, const ContourZero& to, const Vector2& gradient, int depth,
                                 std::vector<ContourZero>& points) const {
  if (depth < kMaxRefinements && TaxicabDistance(from.screen, to.screen) > kShortestSplitChord &&
      !view_.FarOffTheClientArea(from.screen, to.screen)) {
    const std::optional<ContourZero> middle = ZeroAcross(from, to, gradient);
    if (middle && ScreenDistanceToChord(middle->screen, from.screen, to.screen) > kChordTolerance) {
      RefinePiece(from, *middle, gradient, depth + 1, points);
      RefinePiece(*middle, to, gradient, depth + 1, points);
      return;
    }
  }
  points.push_back(to);
}

namespace {
void RefineSurfacePieceFrom(Formula& formula, const ViewSetup& view, const ProjectedPoint& a, const ProjectedPoint& b,
                            Real middleHeight, int depth, std::vector<RealScreenPoint>& points) {
  if (depth < kMaxRefinements && TaxicabDistance(a.screen, b.screen) > kShortestSplitChord &&
      !view.FarOffTheClientArea(a.screen, b.screen)) {
    const Vector2 at = (a.at + b.at) / 2;
    const std::optional<RealScreenPoint> screen = view.ProjectRealPoint({at.x, at.y, middleHeight});
    if (screen && ScreenDistanceToChord(*screen, a.screen, b.screen) > kChordTolerance) {
      const ProjectedPoint middle{at, *screen};
      const Vector2 first = (a.at + at) / 2;
      const Vector2 second = (at + b.at) / 2;
      RefineSurfacePieceFrom(formula, view, a, middle, formula.EvalSurface(first.x, first.y), depth + 1, points);
      RefineSurfacePieceFrom(formula, view, middle, b, formula.EvalSurface(second.x, second.y), depth + 1, points);
      return;
    }
  }
  points.push_back(b.screen);
}
}  // namespace

void RefineSurfacePiece(Formula& formula, const ViewSetup& view, const ProjectedPoint& a, const ProjectedPoint& b,
                        Real middleHeight, std::vector<RealScreenPoint>& points) {
  RefineSurfacePieceFrom(formula, view, a, b, middleHeight, 0, points);
}

}  // namespace tremolas
