/*
 * Draws a line that follows the pointer by inverting pixels, with exactly one line on the screen
 * between two moves.
 */
#include "shell/rubber_band.h"

namespace tremolas {
namespace {

void DrawLine(PixelCanvas& screen, PixelPoint from, PixelPoint to) {
  screen.MoveTo(from.x, from.y);
  screen.LineTo(to.x, to.y);
}

}  // namespace

PixelPoint DragRubberBand(PixelCanvas& screen, HeldButtonInput& input, PixelPoint start) {
  PixelPoint end = start;
  screen.SetMode(DrawMode::Not);
  DrawLine(screen, start, end);
  while (input.NextWhileHeld()) {
    const PixelPoint p = input.CursorClientPosition();
    screen.SetMode(DrawMode::Not);
    if (p == end) continue;
    DrawLine(screen, start, end);
    DrawLine(screen, start, p);
    end = p;
  }
  // `end` is still the line on the screen, even if the pointer never moved, so one more inversion
  // removes it.
  screen.SetMode(DrawMode::Not);
  DrawLine(screen, start, end);
  screen.SetMode(DrawMode::CopyPen);
  return end - start;
}

}  // namespace tremolas
