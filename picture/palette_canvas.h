#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "picture/client_size.h"
#include "picture/drawing_context.h"
#include "picture/pixel_dashes.h"

namespace tremolas {

// A picture's pixels for a file: one byte per pixel, an index into a palette
// of the colours drawn, which a picture of lines has few of. The line rules,
// the drawing modes and the text are the screen canvas's (PixelCanvas), so
// both give the same colours pixel for pixel.
//
// At a scale N the canvas is N times the client size: every coordinate is
// multiplied by N, lines are drawn with an N x N square brush and each pixel
// of the font becomes an N x N block. A pixel ratio R (the screen's, see
// PixelCanvas::SetPixelRatio) makes the brush and the font's blocks R times
// wider again, and leaves the coordinates.
class PaletteCanvas final : public DrawingContext {
 public:
  static constexpr std::size_t kMostColours = 256;

  // A white canvas of `scale` times the client size; a negative side
  // counts as zero.
  PaletteCanvas(ClientSize clientSize, std::int32_t scale = 1, std::int32_t pixelRatio = 1);

  // In pixels of the canvas: the client size times the scale.
  [[nodiscard]] ClientSize Size() const { return size_; }
  [[nodiscard]] std::int32_t Scale() const { return scale_; }
  [[nodiscard]] std::int32_t PixelRatio() const { return pixelRatio_; }
  [[nodiscard]] Colour PixelAt(std::int32_t x, std::int32_t y) const;
  // The palette index of each pixel of row y, left to right.
  [[nodiscard]] std::span<const std::uint8_t> Row(std::int32_t y) const;
  // Every colour that pixels took, in the order they first appeared (white,
  // the background, first); a colour may no longer be on any pixel.
  [[nodiscard]] std::span<const Colour> Palette() const { return palette_; }
  // How many pixels have the palette's colour `index` now, counted as they
  // are drawn.
  [[nodiscard]] std::size_t PixelsOfColour(std::uint8_t index) const { return pixelCounts_[index]; }
  // More colours were drawn than a palette holds: the pixels are not the
  // picture's.
  [[nodiscard]] bool Overflowed() const { return overflowed_; }

  void SetMode(DrawMode mode) override;
  void SelectPen(Colour colour) override;
  void SetLineStyle(LineStyle style) override;
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  // Each point is drawn at the canvas pixel it lies in.
  void MoveTo(PicturePoint to) override;
  void LineTo(PicturePoint to) override;
  void TextOut(std::int16_t x, std::int16_t y, std::string_view text) override;

 private:
  // The palette index of a colour, added if new.
  std::uint8_t IndexOf(Colour colour);
  // Gives `pixel` the colour `index`, keeping the count of each colour.
  void Paint(std::uint8_t& pixel, std::uint8_t index) {
    if (pixel == index) return;
    --pixelCounts_[pixel];
    ++pixelCounts_[index];
    pixel = index;
  }
  // Fills combine_ for the current mode and pen: the index every palette
  // colour becomes under them. The colours they make join the palette, so
  // drawing never meets an index it has no entry for.
  void PrepareCombine();

  ClientSize size_;
  std::int32_t scale_;
  std::int32_t pixelRatio_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Colour> palette_;
  std::array<std::size_t, kMostColours> pixelCounts_{};
  bool overflowed_ = false;
  DrawMode mode_ = DrawMode::CopyPen;
  Colour pen_ = kBlack;
  LineStyle style_ = LineStyle::kSolid;
  PixelDashes dashes_;
  // In the canvas's pixels.
  std::int32_t positionX_ = 0;
  std::int32_t positionY_ = 0;
  std::array<std::uint8_t, kMostColours> combine_{};
  bool combineCurrent_ = false;
};

}  // namespace tremolas
