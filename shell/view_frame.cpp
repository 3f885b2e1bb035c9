#include "shell/view_frame.h"

#include <cmath>

namespace tremolas {

// The set-up's screen x axis is the plane's right axis scaled to pixels, so
// its length is the scale; its offsets are subtracted from the image.
ViewFrame ViewFrameOf(const ViewSetup& view, const Point3& target) {
  return {target, std::sqrt(Dot(view.e1, view.e1)), -view.offU, -view.offV};
}

}  // namespace tremolas
