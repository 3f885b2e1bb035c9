#pragma once

#include "picture/pixel_canvas.h"
#include "picture/pixel_point.h"
#include "shell/held_button_input.h"

namespace tremolas {

// The drag of the geodesic tool: while the button pressed at `start` is
// held, a line from `start` to the pointer is drawn on the screen alone in
// the inverting mode, so that drawing it again erases it. On the release the
// last line is erased and the screen is back in copy mode. Returns the drag
// vector: the last pointer position drawn minus `start`.
PixelPoint DragRubberBand(PixelCanvas& screen, HeldButtonInput& input, PixelPoint start);

}  // namespace tremolas
