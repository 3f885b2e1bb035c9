#pragma once

#include "picture/pixel_point.h"
#include "platform/status_display.h"
#include "shell/program.h"

namespace tremolas {

// The status line of the program: the click tool, the side of the curves and
// the depth in force, and x, y and z of the point of the nearest sheet under
// the client pixel `pointer`, blank where no sheet covers it.
[[nodiscard]] StatusFields StatusOf(Program& program, PixelPoint pointer);

}  // namespace tremolas
