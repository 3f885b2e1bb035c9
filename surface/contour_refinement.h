#pragma once

#include <optional>
#include <vector>

#include "formula/formula.h"
#include "surface/contour_function.h"
#include "surface/point3.h"
#include "surface/screen_point.h"
#include "surface/view_setup.h"

namespace tremolas {

// A point of the parameter plane and the unrounded projection of the
// surface point over it.
struct ProjectedPoint {
  Vector2 at;
  RealScreenPoint screen;
};

// A point of the apparent contour: a zero of G.
using ContourZero = ProjectedPoint;

// G at the point from + s·dir of a line the search for a zero follows.
struct LineSample {
  Real s;
  Real g;
};

// The evaluations of G a search for a zero takes at most, where G is near
// enough linear for a few to settle it and where it is not.
inline constexpr int kZeroSteps = 12;
inline constexpr int kZeroStepsWhereFarFromLinear = 5;

// How far a chord of the outline may stray from the curve it stands for, in
// pixels; a refined piece is split until its chord is this close.
inline constexpr Real kChordTolerance = 0.02L;

// Finds zeros of G where the cells found its sign change, and refines the
// piece of contour between two of them into chords that follow the curve.
class ContourRefiner {
 public:
  ContourRefiner(const ContourFunction& g, const ViewSetup& view) : g_(g), view_(view) {}

  // The zero of G between a and b, where G takes ga and gb of different
  // signs, found in at most `steps` evaluations of G; none when no zero with
  // an image is found.
  [[nodiscard]] std::optional<ContourZero> ZeroBetween(const Vector2& a, Real ga, const Vector2& b, Real gb,
                                                       int steps) const;

  // Appends to `points` the zeros after `from` up to and including `to` that
  // split the piece from `from` to `to` until each chord lies within
  // kChordTolerance of the curve: each split point is the zero of G across
  // the chord's middle. `gradient` is a rough ∇G over the piece, for the
  // first step of each search.
  void Refine(const ContourZero& from, const ContourZero& to, const Vector2& gradient,
              std::vector<ContourZero>& points) const;

 private:
  // The zero of G on the line from + s·dir, starting from two samples: found
  // between them when their signs differ, else sought beyond them by secant
  // steps no farther than |s| = reach; at most `steps` evaluations of G.
  [[nodiscard]] std::optional<ContourZero> ZeroOnLine(const Vector2& from, const Vector2& dir, LineSample a,
                                                      LineSample b, Real reach, int steps) const;
  // About how many pixels the image of the surface point over `at` moves
  // per unit of s along dir: the tangent of the surface the heights give,
  // in the view's scale at that depth.
  [[nodiscard]] Real PixelsPerUnit(const Vector2& at, const ContourHeights& heights, const Vector2& dir) const;
  [[nodiscard]] std::optional<ContourZero> ZeroAcross(const ContourZero& a, const ContourZero& b,
                                                      const Vector2& gradient) const;
  void RefinePiece(const ContourZero& from, const ContourZero& to, const Vector2& gradient, int depth,
                   std::vector<ContourZero>& points) const;

  const ContourFunction& g_;
  const ViewSetup& view_;
};

// A straight piece of the parameter plane from a to b lifted to the surface,
// as the projections of points along it: appends to `points` those after a
// up to and including b, halving each piece until the projection of its
// middle lies within kChordTolerance of its chord. `middleHeight` is the
// height of the surface over the middle of a and b, already at hand.
void RefineSurfacePiece(Formula& formula, const ViewSetup& view, const ProjectedPoint& a, const ProjectedPoint& b,
                        Real middleHeight, std::vector<RealScreenPoint>& points);

// The distance on the screen (x and y) from p to the segment from a to b.
[[nodiscard]] Real ScreenDistanceToChord(const RealScreenPoint& p, const RealScreenPoint& a, const RealScreenPoint& b);

}  // namespace tremolas
