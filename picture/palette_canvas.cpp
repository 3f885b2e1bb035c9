/*
 * Draws lines and text as palette indices, one byte per pixel. For lines, combine_ maps each
 * palette index to the one it becomes under the current mode and pen, so a pixel costs one lookup.
 * A change of mode or pen, or a new colour, marks that table stale, and LineTo rebuilds it before
 * it draws. Text bypasses the table. Both write through Paint, which keeps the colour counts in
 * step with the pixels.
 */
#include "picture/palette_canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "picture/memory_room.h"
#include "picture/text_encoding.h"
#include "picture/text_raster.h"
#include "picture/thick_line_raster.h"

namespace tremolas {
namespace {

constexpr Colour kColourBits = 0xFFFFFF;

// A pixel's colour after the pen is drawn over it in the mode.
Colour Combine(DrawMode mode, Colour pixel, Colour pen) {
  switch (mode) {
    case DrawMode::CopyPen: return pen;
    // The complement also sets the top byte; without the mask the result would match no 24-bit
    // colour in the palette.
    case DrawMode::Not: return ~pixel & kColourBits;
    case DrawMode::XorPen: return (pixel ^ pen) & kColourBits;
    case DrawMode::Nop: return pixel;
  }
  return pixel;
}

// A negative side is made zero before it can become a huge size_t in the pixel count.
std::int32_t Scaled(std::int32_t side, std::int32_t scale) { return std::max(side, 0) * scale; }

// The pixels of a canvas of `size`, once they are known to fit in memory.
std::size_t PixelsWithinMemory(ClientSize size) {
  const std::size_t pixels = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
  RequirePictureMemory(pixels);
  return pixels;
}

// A coordinate of the picture in the pixels of a canvas `scale` times the
// client size; a point far off a canvas of a large scale is held at the edge
// of 32 bits.
std::int32_t CanvasCoordinate(std::int32_t units, std::int32_t scale) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(PicturePoint::ScaledPixel(units, scale),
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The members are initialised in the order they are declared: size_ must come before pixels_,
// whose length is computed from it. The memory check throws before the vector allocates. Pixels
// filled with 0 are white because white is palette entry 0.
PaletteCanvas::PaletteCanvas(ClientSize clientSize, std::int32_t scale, std::int32_t pixelRatio)
    : size_{Scaled(clientSize.width, scale), Scaled(clientSize.height, scale)},
      scale_(scale),
      pixelRatio_(std::max(pixelRatio, 1)),
      pixels_(PixelsWithinMemory(size_), 0),
      palette_{kWhite} {
  pixelCounts_[0] = pixels_.size();
}

Colour PaletteCanvas::PixelAt(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return kWhite;
  return palette_[pixels_[static_cast<std::size_t>(y) * size_.width + x]];
}

std::span<const std::uint8_t> PaletteCanvas::Row(std::int32_t y) const {
  // The row is not checked, unlike in PixelAt: y must lie in [0, height).
  return {pixels_.data() + static_cast<std::size_t>(y) * size_.width, static_cast<std::size_t>(size_.width)};
}

std::uint8_t PaletteCanvas::IndexOf(Colour colour) {
  const auto found = std::find(palette_.begin(), palette_.end(), colour);
  if (found != palette_.end()) return static_cast<std::uint8_t>(found - palette_.begin());
  // With 256 colours in use a new one gets index 0, white, and the canvas stays marked as
  // overflowed.
  if (palette_.size() == kMostColours) {
    overflowed_ = true;
    return 0;
  }
  palette_.push_back(colour);
  // The new colour has no entry in combine_ yet.
  combineCurrent_ = false;
  return static_cast<std::uint8_t>(palette_.size() - 1);
}

// With only white in the palette, XorPen and pen 0x0000FF, entry 0 adds 0xFFFF00 as index 1, and
// entry 1 then maps back to 0. The loop ends because IndexOf stops adding at 256 colours.
void PaletteCanvas::PrepareCombine() {
  // The palette may grow while this runs; its new colours are mapped too.
  for (std::size_t i = 0; i < palette_.size(); ++i) combine_[i] = IndexOf(Combine(mode_, palette_[i], pen_));
  // Set after the loop, since IndexOf clears it whenever it adds a colour.
  combineCurrent_ = true;
}

void PaletteCanvas::SetMode(DrawMode mode) {
  mode_ = mode;
  combineCurrent_ = false;
}

void PaletteCanvas::SelectPen(Colour colour) {
  pen_ = colour;
  combineCurrent_ = false;
  SetLineStyle(LineStyle::kSolid);
}

void PaletteCanvas::SetLineStyle(LineStyle style) {
  if (style != style_) dashes_.Restart();
  style_ = style;
}

void PaletteCanvas::MoveTo(PicturePoint to) {
  const std::int32_t x = CanvasCoordinate(to.x, scale_);
  const std::int32_t y = CanvasCoordinate(to.y, scale_);
  // A move to the pixel where the pen already stands keeps the dash pattern running through joined
  // lines.
  if (x != positionX_ || y != positionY_) dashes_.Restart();
  positionX_ = x;
  positionY_ = y;
}

void PaletteCanvas::LineTo(PicturePoint to) {
  const std::int32_t fromX = positionX_;
  const std::int32_t fromY = positionY_;
  positionX_ = CanvasCoordinate(to.x, scale_);
  positionY_ = CanvasCoordinate(to.y, scale_);
  // The position has already moved, so the next line starts at the right point even when this one
  // draws nothing.
  if (mode_ == DrawMode::Nop) return;
  if (!combineCurrent_) PrepareCombine();
  std::uint8_t* const pixels = pixels_.data();
  const std::size_t rowLength = static_cast<std::size_t>(size_.width);
  const std::int32_t brush = scale_ * pixelRatio_;
  const auto draw = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    RasteriseThickLine(x0, y0, x1, y1, brush, size_.width, size_.height, [&](std::int32_t px, std::int32_t py) {
      std::uint8_t& pixel = pixels[static_cast<std::size_t>(py) * rowLength + px];
      Paint(pixel, combine_[pixel]);
    });
  };
  if (style_ == LineStyle::kDashed) {
    dashes_.Line(fromX, fromY, positionX_, positionY_, brush, draw);
  } else {
    draw(fromX, fromY, positionX_, positionY_);
  }
}

void PaletteCanvas::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  // Text ignores pen and mode. If either colour is new, the next LineTo rebuilds combine_.
  const std::uint8_t ink = IndexOf(kBlack);
  const std::uint8_t paper = IndexOf(kWhite);
  RasteriseText(x * scale_, y * scale_, Utf8ToWindows1252(text), scale_ * pixelRatio_, size_.width, size_.height,
                [&](std::int32_t px, std::int32_t py, bool dark) {
                  Paint(pixels_[static_cast<std::size_t>(py) * size_.width + px], dark ? ink : paper);
                });
}

}  // namespace tremolas
