#pragma once

#include <cairo.h>

#include <new>
#include <optional>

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
// On paper the caption is set instead in the band of `paper`, whose points
// are `scale / paper->Scale()` units each, and the page is the layout's.
struct CairoPlacement {
  long double left = 0;
  long double top = 0;
  long double scale = 1;
  long double lineWidth = 1;
  long double penOffset = 0.5L;
  long double glyphScale = 1;
  // A dashed stroke's dashes and gaps, in the surface's units.
  long double dash = 0;
  long double dashGap = 0;
  std::optional<PaperLayout> paper{};
};

// Draws a picture's strokes and caption onto a cairo context: lines through
// the middle of their pixels, each in the colour it shows on white; each
// caption line in a monospaced outline font stretched to fill its cells
// exactly, on a white box of the cells it covers on the screen, or on paper
// in the caption's band.
class CairoDevice final : public VectorDevice {
 public:
  CairoDevice(cairo_t* context, CairoPlacement placement);

  void Begin(ClientSize size, CaptionExtent caption) override;
  void Draw(const Stroke& stroke) override;
  void Draw(const TextLine& line) override;

 private:
  void DrawOnPaper(const TextLine& line, const PaperLayout& paper);
  // The text stretched to `width` across, its baseline's left end at the
  // current origin.
  void ShowStretched(const std::string& text, double size, double width);

  cairo_t* context_;
  CairoPlacement placement_;
  int linesOnPaper_ = 0;
};

}  // namespace tremolas
