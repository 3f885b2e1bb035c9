/*
 * Moves a viewpoint about a target by turning its offset into angles and a distance, changing
 * those and converting back. The limited turn splits the request into single-movement steps built
 * on the plain turn. Each step starts where the one before ended, so later steps still run after a
 * refused one is cut short.
 */
#include "surface/view_turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tremolas {
namespace {

constexpr Real kRadiansPerDegree = std::numbers::pi_v<Real> / 180;
// Below 90° the cosine of the elevation stays positive, so a later step can still read the
// direction around from the horizontal offset.
constexpr Real kHighestElevation = 89.9L * kRadiansPerDegree;
// Halvings of a refused step: its stop lies within 2^-30 of the step from
// the last allowed position.
constexpr int kStopHalvings = 30;

// The viewpoint about the target: horizontal direction, elevation and distance.
struct Spherical {
  Real around;
  Real up;
  Real distance;
};

Spherical ToSpherical(const Point3& offset) {
  const Real horizontal = std::hypot(offset.x, offset.y);
  return {std::atan2(offset.y, offset.x), std::atan2(offset.z, horizontal),
          std::sqrt(horizontal * horizontal + offset.z * offset.z)};
}

Point3 FromSpherical(const Point3& target, const Spherical& s) {
  const Real horizontal = s.distance * std::cos(s.up);
  return target + Point3{horizontal * std::cos(s.around), horizontal * std::sin(s.around), s.distance * std::sin(s.up)};
}

}  // namespace

Point3 TurnViewpoint(const Point3& viewpoint, const Point3& target, const ViewTurn& turn) {
  Spherical s = ToSpherical(viewpoint - target);
  s.around += turn.aroundDegrees * kRadiansPerDegree;
  s.up = std::clamp(s.up + turn.upDegrees * kRadiansPerDegree, -kHighestElevation, kHighestElevation);
  s.distance *= turn.distanceFactor;
  return FromSpherical(target, s);
}

LimitedTurn TurnViewpointWithin(const Point3& viewpoint, const Point3& target, const ViewTurn& turn,
                                const std::function<bool(const Point3&)>& allowed) {
  bool stopped = false;
  // One step, as a fraction t of its whole: 0 is where it starts.
  const auto stepped = [&](const Point3& from, const ViewTurn& whole, Real t) {
    // The factor is raised to t because distances multiply: a factor of 4 at t = 0.5 gives 2.
    return TurnViewpoint(from, target,
                         {whole.aroundDegrees * t, whole.upDegrees * t, std::pow(whole.distanceFactor, t)});
  };
  const auto step = [&](const Point3& from, const ViewTurn& whole) {
    const Point3 to = stepped(from, whole, 1);
    if (allowed(to)) return to;
    stopped = true;
    // lo is the untested start or an accepted fraction; hi is a refused one.
    Real lo = 0;
    Real hi = 1;
    for (int i = 0; i < kStopHalvings; ++i) {
      const Real mid = (lo + hi) / 2;
      (allowed(stepped(from, whole, mid)) ? lo : hi) = mid;
    }
    // Even a step of t = 0 would clamp the elevation and round the coordinates, so the start is
    // returned untouched.
    return lo == 0 ? from : stepped(from, whole, lo);
  };
  Point3 v = viewpoint;
  // Parts that ask for nothing are skipped, without calling allowed.
  if (turn.aroundDegrees != 0) v = step(v, {turn.aroundDegrees, 0, 1});
  if (turn.upDegrees != 0) v = step(v, {0, turn.upDegrees, 1});
  if (turn.distanceFactor != 1) v = step(v, {0, 0, turn.distanceFactor});
  return {v, stopped};
}

}  // namespace tremolas
