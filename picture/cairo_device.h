#pragma once

#include <cairo.h>

#include <new>

#include "picture/vector_device.h"

namespace tremolas {

// Whether cairo has done its part; throws std::bad_alloc when it ran out of memory.
inline bool Succeeded(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  return status == CAIRO_STATUS_SUCCESS;
}

// Where the client area lands on a cairo surface: client pixel (x, y) goes to
// (left + x * scale, top + y * scale) in the surface's units, and lines are
// `lineWidth` units wide, through the points moved `penOffset` client pixels
// right and down (the middle of the square the screen's pen covers from each
// point). Each pixel of the caption's font covers `glyphScale` client pixels
// across and down, as on a screen of that many device pixels per pixel.
struct CairoPlacement {
  long double left = 0;
  long double top = 0;
  long double scale = 1;
  long double lineWidth = 1;
  long double penOffset = 0.5L;
  long double glyphScale = 1;
};

// Draws a picture's strokes and caption onto a cairo context: lines through
// the middle of their pixels, each in the colour it shows on white; each
// caption line in a monospaced outline font on a white box of the cells it
// covers on the screen, stretched to fill them exactly.
class CairoDevice final : public VectorDevice {
 public:
  CairoDevice(cairo_t* context, CairoPlacement placement);

  void Begin(ClientSize size) override;
  void Draw(const Stroke& stroke) override;
  void Draw(const TextLine& line) override;

 private:
  cairo_t* context_;
  CairoPlacement placement_;
};

}  // namespace tremolas
