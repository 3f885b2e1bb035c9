#pragma once

#include <cstdint>
#include <string_view>

#include "picture/picture_point.h"

namespace tremolas {

// A 24-bit colour with red in the low byte: 0x00BBGGRR.
using Colour = std::uint32_t;
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
// A colour's three bytes.
constexpr std::uint8_t Red(Colour c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t Green(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t Blue(Colour c) { return static_cast<std::uint8_t>(c >> 16); }

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// The line raster operations, numbered as the metafile format numbers them.
enum class DrawMode : std::uint8_t { Not = 6, XorPen = 7, Nop = 11, CopyPen = 13 };

// How the pen draws a line: whole, or in dashes (for what lies hidden).
enum class LineStyle : std::uint8_t { kSolid, kDashed };

// Anything lines and text can be drawn onto: the screen canvas, a recording,
// or both at once. Coordinates are client pixels, rows growing downwards;
// lines run between points of a 256th of a pixel, which the pixel canvases
// round to whole pixels and the vector files keep.
class DrawingContext {
 public:
  virtual ~DrawingContext() = default;
  virtual void SetMode(DrawMode mode) = 0;
  // A solid pen one pixel wide.
  virtual void SelectPen(Colour colour) = 0;
  // The pen's lines from now on whole or dashed, until the next SelectPen,
  // which makes it solid again. Setting the style it has changes nothing:
  // dashes go on from one line to the next that starts where it ended.
  virtual void SetLineStyle(LineStyle style) = 0;
  virtual void MoveTo(PicturePoint to) = 0;
  // Draws from the current position to `to`; on pixels the end pixel is not drawn.
  virtual void LineTo(PicturePoint to) = 0;
  // The same at whole pixels.
  void MoveTo(std::int16_t x, std::int16_t y) { MoveTo(PicturePoint::AtPixel(x, y)); }
  void LineTo(std::int16_t x, std::int16_t y) { LineTo(PicturePoint::AtPixel(x, y)); }
  // Black text on white, its top-left corner at (x, y); `text` is UTF-8.
  virtual void TextOut(std::int16_t x, std::int16_t y, std::string_view text) = 0;
};

}  // namespace tremolas
