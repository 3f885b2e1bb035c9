#pragma once

#include "picture/pixel_point.h"
#include "platform/window_system.h"
#include "shell/program.h"
#include "tools/curve_log.h"
#include "tools/surface_point_pick.h"

namespace tremolas {

// A left-button press on the picture: the pick under the pointer and the run
// of the click tool chosen in the menu, with the drag of the geodesic and
// the press-and-hold loop of the curvature readout.
class ToolClicks {
 public:
  // With a log, every pass of a curve tool is also written into it.
  ToolClicks(Program& program, WindowSystem& window, CurveLog* log = nullptr)
      : program_(program), window_(window), log_(log) {}

  // The press at `messagePoint`, the screen position its message carried;
  // what the pick found under it (kOutside where there is no surface).
  PickResult OnButtonDown(PixelPoint messagePoint);

 private:
  Program& program_;
  WindowSystem& window_;
  CurveLog* log_;
};

}  // namespace tremolas
