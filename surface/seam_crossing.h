#pragma once

#include <cstdint>

#include "formula/real.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"

namespace tremolas {

// How a parameter point that has gone beyond seam edges of the rectangle is
// brought back into it, as a map of each coordinate, u ↦ uSign·u + uOffset
// and the same for v: a seam takes a period off (or adds one), a reversed
// seam also mirrors the other coordinate, uMin + uMax - u or vMin + vMax - v.
// A pole (a collapsed edge, v = vMax say, while u goes round a seam) is
// crossed over: v ↦ 2·vMax - v, half a turn round in u. A direction of
// travel keeps its size and turns with the mirrors.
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

// What brings p back into the rectangle across the seams and poles it has
// gone beyond; nothing moves a point inside the rectangle or one beyond a
// border or another collapsed edge (though a seam it has also crossed is
// undone).
SeamCrossing SeamCrossingOf(const ParameterDomain& domain, Vector2 p);

// Whether the edges u = uMin and u = uMax (or v = vMin and v = vMax) are
// joined as a seam, plain or reversed: a curve goes on across them.
bool JoinedAlongU(const ParameterDomain& domain);
bool JoinedAlongV(const ParameterDomain& domain);

enum class DomainEdge : std::uint8_t { kULow, kUHigh, kVLow, kVHigh };

// Whether a curve ends at the edge: at a border, or at a collapsed edge that
// is no pole of a turn round a seam (a cone's apex with its sides apart).
bool EndsCurves(const ParameterDomain& domain, DomainEdge edge);

}  // namespace tremolas
