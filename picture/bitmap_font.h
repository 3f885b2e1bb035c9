#pragma once

#include <array>
#include <cstdint>

namespace tremolas {

// The canvas text font: fixed cells of 8 x 13 pixels with the baseline
// 11 rows below the top.
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 13;
constexpr int kGlyphAscent = 11;

// One glyph: a byte per row, top row first, bit 7 the leftmost pixel.
using BitmapGlyph = std::array<std::uint8_t, kGlyphHeight>;

// Indexed by Windows-1252 code; codes without a character show a box.
extern const std::array<BitmapGlyph, 256> kBitmapFontGlyphs;

}  // namespace tremolas
