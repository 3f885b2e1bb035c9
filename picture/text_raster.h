#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "picture/bitmap_font.h"

namespace tremolas {

// Calls plot(x, y, ink) for every pixel inside [0, width) x [0, height) of
// the cells of `codes` (Windows-1252) in the bitmap font, the first cell's
// top-left corner at (x, y); ink is true where the glyph is dark. Each pixel
// of the font is a `scale` x `scale` block.
template <class Plot>
void RasteriseText(std::int32_t x, std::int32_t y, std::string_view codes, std::int32_t scale, std::int32_t width,
                   std::int32_t height, Plot&& plot) {
  const std::int64_t cellWidth = std::int64_t{kGlyphWidth} * scale;
  const std::int64_t top = y;
  const std::int64_t rowFirst = std::max<std::int64_t>(0, -top);
  const std::int64_t rowEnd = std::min<std::int64_t>(std::int64_t{kGlyphHeight} * scale, height - top);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::int64_t cellX = x + static_cast<std::int64_t>(i) * cellWidth;
    if (cellX >= width) break;
    if (cellX + cellWidth <= 0) continue;
    const BitmapGlyph& glyph = kBitmapFontGlyphs[static_cast<std::uint8_t>(codes[i])];
    const std::int64_t colFirst = std::max<std::int64_t>(0, -cellX);
    const std::int64_t colEnd = std::min<std::int64_t>(cellWidth, width - cellX);
    for (std::int64_t row = rowFirst; row < rowEnd; ++row) {
      const std::uint8_t bits = glyph[row / scale];
      for (std::int64_t col = colFirst; col < colEnd; ++col) {
        const bool ink = (bits >> (7 - col / scale)) & 1;
        plot(static_cast<std::int32_t>(cellX + col), static_cast<std::int32_t>(top + row), ink);
      }
    }
  }
}

}  // namespace tremolas
