#pragma once

#include "formula/real.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"

namespace tremolas {

// How a parameter point that has gone beyond seam edges of the rectangle is
// brought back into it, as a map of each coordinate, u ↦ uSign·u + uOffset
// and the same for v: a seam takes a period off (or adds one), a reversed
// seam also mirrors the other coordinate, uMin + uMax - u or vMin + vMax - v.
// A direction of travel keeps its size and turns with the mirror.
struct SeamCrossing {
  Real uSign = 1;
  Real uOffset = 0;
  Real vSign = 1;
  Real vOffset = 0;

  [[nodiscard]] bool Moves() const { return uSign != 1 || uOffset != 0 || vSign != 1 || vOffset != 0; }
  // A crossing that moves nothing gives p itself (even a -0 stays as it is).
  [[nodiscard]] Vector2 Point(Vector2 p) const {
    return Moves() ? Vector2{uSign * p.x + uOffset, vSign * p.y + vOffset} : p;
  }
  [[nodiscard]] Vector2 Direction(Vector2 d) const { return {uSign * d.x, vSign * d.y}; }
};

// What brings p back into the rectangle across the seams it has gone
// beyond; nothing moves a point inside the rectangle or one beyond a border
// or a collapsed edge (though a seam it has also crossed is undone).
SeamCrossing SeamCrossingOf(const ParameterDomain& domain, Vector2 p);

// Whether the edges u = uMin and u = uMax (or v = vMin and v = vMax) are
// joined as a seam, plain or reversed: a curve goes on across them.
bool JoinedAlongU(const ParameterDomain& domain);
bool JoinedAlongV(const ParameterDomain& domain);

}  // namespace tremolas
