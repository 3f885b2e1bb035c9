#include "surface/magnification.h"

#include <algorithm>

namespace tremolas {

FittedCentre FittedCentre::Of(const ClientMetrics& metrics) {
  return {static_cast<Real>(metrics.frameLeft + metrics.frameRight) / 2, static_cast<Real>(metrics.clientH) / 2};
}

LimitedMagnification Panned(const Magnification& from, Real dx, Real dy, const ClientMetrics& metrics) {
  const FittedCentre c = FittedCentre::Of(metrics);
  // The fitted picture's point shown at c is c − pan/factor: it stays
  // within the frame when the pan stays within these bounds.
  const Real f = from.factor;
  // A window too small for its caption has a frame whose ends cross; the
  // bounds are then taken in their order, so the pan stays between them.
  const auto held = [f](Real pan, Real centre, Real low, Real high) {
    const Real a = f * (centre - high);
    const Real b = f * (centre - low);
    return std::clamp(pan, std::min(a, b), std::max(a, b));
  };
  LimitedMagnification to{from, false};
  const Real wantedX = from.panX + dx;
  const Real wantedY = from.panY + dy;
  to.magnification.panX = held(wantedX, c.x, metrics.frameLeft, metrics.frameRight);
  to.magnification.panY = held(wantedY, c.y, metrics.frameTop, metrics.frameBottom);
  to.stoppedAtLimit = to.magnification.panX != wantedX || to.magnification.panY != wantedY;
  return to;
}

LimitedMagnification MagnifiedAbout(const Magnification& from, Real by, Real x, Real y, const ClientMetrics& metrics) {
  const Real wanted = from.factor * by;
  const Real factor = std::clamp(wanted, Magnification::kSmallest, Magnification::kLargest);
  // The point under (x, y) stays there: its offset from c + pan grows with the factor.
  const FittedCentre c = FittedCentre::Of(metrics);
  const Real growth = factor / from.factor;
  const Real panX = (x - c.x) - growth * (x - c.x - from.panX);
  const Real panY = (y - c.y) - growth * (y - c.y - from.panY);
  LimitedMagnification to = Panned({factor, panX, panY}, 0, 0, metrics);
  to.stoppedAtLimit = factor != wanted;
  return to;
}

}  // namespace tremolas
