#pragma once

#include "formula/real.h"
#include "surface/client_metrics.h"

namespace tremolas {

// How much larger than fitted to the frame the picture is drawn, and where:
// a point the fitted picture draws at p is drawn at c + factor·(p − c) + pan,
// c being the point the fitted picture is centred on (FittedCentre).
struct Magnification {
  static constexpr Real kSmallest = 1;  // the picture fitted to the frame
  static constexpr Real kLargest = 64;

  Real factor = 1;
  Real panX = 0;  // client pixels to the right
  Real panY = 0;  // client pixels downwards

  bool operator==(const Magnification&) const = default;
};

// A magnification as a move left it, and whether a limit held the move
// short of what was asked: the factor at kSmallest or kLargest, or the pan
// at the edge of the figure's frame.
struct LimitedMagnification {
  Magnification magnification;
  bool stoppedAtLimit = false;
};

// The client point on which the fitted picture is centred: the middle of
// the frame across, half the client height down.
struct FittedCentre {
  Real x = 0;
  Real y = 0;

  static FittedCentre Of(const ClientMetrics& metrics);
};

// `from` magnified `by` times more (less, below 1) about the client point
// (x, y), which keeps the point of the picture under it; the factor held
// within its limits, and the pan as Panned holds it.
[[nodiscard]] LimitedMagnification MagnifiedAbout(const Magnification& from, Real by, Real x, Real y,
                                                  const ClientMetrics& metrics);

// `from` with the picture moved dx pixels right and dy down, held so that
// the fitted picture's centre c always shows a point of the fitted frame:
// the picture never leaves the window wholly.
[[nodiscard]] LimitedMagnification Panned(const Magnification& from, Real dx, Real dy, const ClientMetrics& metrics);

}  // namespace tremolas
