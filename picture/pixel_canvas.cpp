/*
 * Paints drawing calls into a buffer of blue, green, red and filler bytes, and keeps track of
 * where it changed. Lines and rectangles combine with the pixels through the operation
 * WithPixelOperation picks for the mode, while text is written directly. Changes are noted twice:
 * in tiles_, and in changed_ as one span of columns a row, touched since the last copy-pen
 * rectangle. Those spans let the same rectangle, drawn again, repaint just what was drawn over it,
 * so code that writes pixels must either note them there or reset lastFill_.
 */
#include "picture/pixel_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "picture/memory_room.h"
#include "picture/text_encoding.h"
#include "picture/text_raster.h"
#include "picture/thick_line_raster.h"

namespace tremolas {
namespace {

// A pixel's four bytes as one word, for spans combined a word at a time.
std::uint32_t PixelWord(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t fourth) {
  // Copied as bytes rather than shifted together, so the word has this order in memory whatever
  // the machine's byte order.
  const std::uint8_t bytes[PixelCanvas::kBytesPerPixel] = {blue, green, red, fourth};
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void StoreWords(std::uint8_t* p, std::size_t count, std::uint32_t word) {
  for (std::size_t i = 0; i < count; ++i) std::memcpy(p + i * sizeof word, &word, sizeof word);
}

void XorWords(std::uint8_t* p, std::size_t count, std::uint32_t mask) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t word;
    std::memcpy(&word, p + i * sizeof word, sizeof word);
    word ^= mask;
    std::memcpy(p + i * sizeof word, &word, sizeof word);
  }
}

// The drawing modes as operations on the blue, green and red bytes of a
// pixel, and on a span of `count` pixels at once (the fourth byte stays 255).
struct CopyPenPixel {
  void operator()(std::uint8_t* p, Colour colour) const {
    p[0] = Blue(colour);
    p[1] = Green(colour);
    p[2] = Red(colour);
  }
  void Span(std::uint8_t* p, std::size_t count, Colour colour) const {
    StoreWords(p, count, PixelWord(Red(colour), Green(colour), Blue(colour), 0xFF));
  }
};
// Applied twice it restores the pixel: 0x30 becomes 0xCF and then 0x30 again. The mask's zero
// fourth byte leaves the pixel's own alone.
struct NotPixel {
  void operator()(std::uint8_t* p, Colour /*colour*/) const {
    for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(~p[i]);
  }
  void Span(std::uint8_t* p, std::size_t count, Colour /*colour*/) const {
    XorWords(p, count, PixelWord(0xFF, 0xFF, 0xFF, 0));
  }
};
// Drawing the same thing twice in the same colour restores what was there.
struct XorPenPixel {
  void operator()(std::uint8_t* p, Colour colour) const {
    p[0] ^= Blue(colour);
    p[1] ^= Green(colour);
    p[2] ^= Red(colour);
  }
  void Span(std::uint8_t* p, std::size_t count, Colour colour) const {
    XorWords(p, count, PixelWord(Red(colour), Green(colour), Blue(colour), 0));
  }
};

ClientSize NonNegative(ClientSize size) { return {std::max(size.width, 0), std::max(size.height, 0)}; }

}  // namespace

PixelCanvas::PixelCanvas(ClientSize size, CanvasStorage storage) : storage_(storage) { Resize(size); }

void PixelCanvas::SetPixels(std::span<const std::uint8_t> bgrx) {
  // Pixels of another size are ignored. Accepted ones replace the whole canvas without going
  // through changed_, so the remembered rectangle no longer tells what is there.
  if (KeepsPixels() && bgrx.size() == bgrx_.size()) {
    std::copy(bgrx.begin(), bgrx.end(), bgrx_.begin());
    lastFill_.reset();
    tiles_.MarkAll();
  }
}

// The boxes are marked before the caller writes, and the span covers the whole buffer, so the
// caller must name every area it is going to change.
std::span<std::uint8_t> PixelCanvas::PixelsToWrite(std::span<const PixelBox> boxes) {
  lastFill_.reset();
  for (const PixelBox& box : boxes) tiles_.MarkBox(box);
  return bgrx_;
}

void PixelCanvas::Resize(ClientSize size) {
  const ClientSize fitted = NonNegative(size);
  // Without memory for the new size the canvas is left empty, never with a
  // size its pixels do not have.
  size_ = {};
  // A canvas that keeps no pixels still gets its size, with empty buffers.
  const std::size_t pixels = KeepsPixels() ? static_cast<std::size_t>(fitted.width) * fitted.height : 0;
  RequirePictureMemory(static_cast<std::uint64_t>(pixels) * kBytesPerPixel);
  // White, with the fourth byte at the 255 it keeps from then on.
  bgrx_.assign(pixels * kBytesPerPixel, 0xFF);
  lastFill_.reset();
  changed_.assign(KeepsPixels() ? static_cast<std::size_t>(fitted.height) : 0, RowSpan{0, 0});
  tiles_.Resize(KeepsPixels() ? fitted : ClientSize{});
  // Set after the allocations, any of which may throw.
  size_ = fitted;
  ResetAttributes();
}

void PixelCanvas::ResetAttributes() {
  mode_ = DrawMode::CopyPen;
  pen_ = kBlack;
  // Leaving the dashed style restarts the dashes, and so does returning to it, so the next dashed
  // line begins a fresh pattern.
  SetLineStyle(LineStyle::kSolid);
  positionX_ = 0;
  positionY_ = 0;
}

// The mode is looked at once a call, not once a pixel: `draw` is compiled for each operation. With
// Nop it is not called at all.
template <class Draw>
void PixelCanvas::WithPixelOperation(Draw&& draw) {
  switch (mode_) {
    case DrawMode::CopyPen: draw(CopyPenPixel{}); break;
    case DrawMode::Not: draw(NotPixel{}); break;
    case DrawMode::XorPen: draw(XorPenPixel{}); break;
    case DrawMode::Nop: break;
  }
}

Colour PixelCanvas::PixelAt(std::int32_t x, std::int32_t y) const {
  if (!KeepsPixels() || x < 0 || y < 0 || x >= size_.width || y >= size_.height) return kWhite;
  const std::uint8_t* p = bgrx_.data() + (static_cast<std::size_t>(y) * size_.width + x) * kBytesPerPixel;
  return Rgb(p[2], p[1], p[0]);
}

void PixelCanvas::SetLineStyle(LineStyle style) {
  // Setting the style already in use lets the dashes run on.
  if (style != style_) dashes_.Restart();
  style_ = style;
}

void PixelCanvas::MoveTo(PicturePoint to) {
  const PixelPoint pixel = to.Pixel();
  // Compared in whole pixels: from pixel 10, a move to 2660 units (10.39 pixels) stays in place,
  // and the dashes run on as along one line.
  if (pixel.x != positionX_ || pixel.y != positionY_) dashes_.Restart();
  positionX_ = pixel.x;
  positionY_ = pixel.y;
}

void PixelCanvas::LineTo(PicturePoint to) {
  const std::int16_t fromX = positionX_;
  const std::int16_t fromY = positionY_;
  const PixelPoint end = to.Pixel();
  // The position moves even when nothing is drawn, so a later line starts from the right place.
  positionX_ = end.x;
  positionY_ = end.y;
  const std::int16_t x = positionX_;
  const std::int16_t y = positionY_;
  if (mode_ == DrawMode::Nop || !KeepsPixels()) return;
  // The brush's square follows the thin line by its top-left corner; a
  // line no longer than a tile stays within its box.
  if (std::abs(x - fromX) <= TileChanges::kTileWidth && std::abs(y - fromY) <= TileChanges::kTileHeight) {
    // The far edges lie outside the box: a line from (10, 10) to (14, 12) with a brush of 2 marks
    // columns 10 to 15 and rows 10 to 13.
    tiles_.MarkBox(
        {std::min(fromX, x), std::min(fromY, y), std::max(fromX, x) + pixelRatio_, std::max(fromY, y) + pixelRatio_});
  } else {
    tiles_.MarkSegment(fromX, fromY, x, y, pixelRatio_);
  }
  // The whole box around the line is noted, more than it touches. A span too wide costs some
  // repainting; one too narrow would leave parts of the line under a repeated rectangle.
  MarkChanged(std::min(fromX, x), std::max(fromX, x) + pixelRatio_, std::min(fromY, y),
              std::max(fromY, y) + pixelRatio_);
  WithPixelOperation([&](auto combine) {
    const auto draw = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
      RasteriseThickLine(x0, y0, x1, y1, pixelRatio_, size_.width, size_.height,
                         [&](std::int32_t px, std::int32_t py) { combine(PixelBytes(px, py), pen_); });
    };
    if (style_ == LineStyle::kDashed) {
      dashes_.Line(fromX, fromY, x, y, pixelRatio_, draw);
    } else {
      draw(fromX, fromY, x, y);
    }
  });
}

void PixelCanvas::Rectangle(std::int16_t cornerX, std::int16_t cornerY, std::int16_t oppositeX,
                            std::int16_t oppositeY) {
  if (!KeepsPixels()) return;
  // The corners may come in any order. The right and bottom edges lie outside: (2, 2) to (6, 5)
  // covers columns 2 to 5 and rows 2 to 4.
  const std::int32_t left = std::min(cornerX, oppositeX);
  const std::int32_t right = std::max(cornerX, oppositeX);
  const std::int32_t top = std::min(cornerY, oppositeY);
  const std::int32_t bottom = std::max(cornerY, oppositeY);
  const std::int32_t x0 = std::max(left, 0);
  const std::int32_t x1 = std::min(right, size_.width);
  const std::int32_t y0 = std::max(top, 0);
  const std::int32_t y1 = std::min(bottom, size_.height);
  if (x0 >= x1) return;
  // The other modes depend on what is already there, so a repeat cannot be shortened; their pixels
  // count as changes to the remembered rectangle.
  if (mode_ != DrawMode::CopyPen) {
    DrawRectangleRows(left, right, top, bottom, y0, y1, [&](std::int32_t) { return RowSpan{x0, x1}; });
    MarkChanged(x0, x1, y0, y1);
    tiles_.MarkBox({x0, y0, x1, y1});
    return;
  }
  const Fill fill{left, top, right, bottom, pen_};
  if (lastFill_ == fill) {
    // If a line has since touched columns 10 to 20 of row 5, that row is repainted from 10 up to
    // 21; rows with the empty span {0, 0} are skipped.
    DrawRectangleRows(left, right, top, bottom, y0, y1, [&](std::int32_t y) {
      const RowSpan& changed = changed_[static_cast<std::size_t>(y)];
      return RowSpan{std::max(changed.first, x0), std::min(changed.end, x1)};
    });
    // It changes only pixels changed since it was drawn.
    tiles_.MarkChangedAfter(filledAt_);
  } else {
    DrawRectangleRows(left, right, top, bottom, y0, y1, [&](std::int32_t) { return RowSpan{x0, x1}; });
    tiles_.MarkBox({x0, y0, x1, y1});
  }
  lastFill_ = fill;
  // Taken after the rectangle's own marks. The spans are then cleared in every row, as they serve
  // only to repeat this rectangle.
  filledAt_ = tiles_.Now();
  std::fill(changed_.begin(), changed_.end(), RowSpan{0, 0});
}

// `window` gives the columns to paint in a row. The edges come unclipped, so a border beyond the
// canvas is not drawn at the canvas's edge instead.
template <class Window>
void PixelCanvas::DrawRectangleRows(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom,
                                    std::int32_t y0, std::int32_t y1, const Window& window) {
  // The inside of each row is one span of white; the border's pixels take the pen.
  WithPixelOperation([&](auto combine) {
    const auto span = [&](std::int32_t from, std::int32_t to, std::int32_t y, Colour colour) {
      if (from < to) combine.Span(PixelBytes(from, y), static_cast<std::size_t>(to - from), colour);
    };
    for (std::int32_t y = y0; y < y1; ++y) {
      const RowSpan w = window(y);
      if (w.first >= w.end) continue;
      if (y == top || y == bottom - 1) {
        span(w.first, w.end, y, pen_);
        continue;
      }
      if (left >= w.first && left < w.end) combine(PixelBytes(left, y), pen_);
      span(std::max(left + 1, w.first), std::min(right - 1, w.end), y, kWhite);
      // In a rectangle one pixel wide both borders are the same pixel; combining it twice would
      // undo it in the Not and XorPen modes.
      if (right - 1 > left && right - 1 >= w.first && right - 1 < w.end) combine(PixelBytes(right - 1, y), pen_);
    }
  });
}

void PixelCanvas::MarkChanged(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, size_.width);
  if (x0 >= x1) return;
  for (std::int32_t y = std::max(y0, 0); y < std::min(y1, size_.height); ++y) {
    RowSpan& changed = changed_[static_cast<std::size_t>(y)];
    // An empty span is replaced, not joined: joining {0, 0} with {10, 21} would give {0, 21}.
    if (changed.first >= changed.end) {
      changed = {x0, x1};
    } else {
      // One span a row also takes in the gap: {5, 8} and {20, 22} become {5, 22}.
      changed = {std::min(changed.first, x0), std::max(changed.end, x1)};
    }
  }
}

void PixelCanvas::TextOut(std::int16_t x, std::int16_t y, std::string_view text) {
  if (!KeepsPixels()) return;
  // Both spans start reversed, so the first pixel sets both ends. If no pixel is drawn they stay
  // so, and MarkChanged does nothing.
  RowSpan columns{size_.width, 0};
  RowSpan rows{size_.height, 0};
  RasteriseText(x, y, Utf8ToWindows1252(text), pixelRatio_, size_.width, size_.height,
                [&](std::int32_t px, std::int32_t py, bool ink) {
                  // Text is black on white whatever the pen and mode; the pixels between the
                  // strokes are written too.
                  const std::uint8_t value = ink ? 0x00 : 0xFF;
                  std::uint8_t* p = PixelBytes(px, py);
                  p[0] = p[1] = p[2] = value;
                  columns = {std::min(columns.first, px), std::max(columns.end, px + 1)};
                  rows = {std::min(rows.first, py), std::max(rows.end, py + 1)};
                });
  MarkChanged(columns.first, columns.end, rows.first, rows.end);
  tiles_.MarkBox({columns.first, rows.first, columns.end, rows.end});
}

}  // namespace tremolas
