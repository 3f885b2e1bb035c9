#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "picture/client_size.h"
#include "picture/drawing_context.h"
#include "picture/pixel_dashes.h"
#include "picture/tile_changes.h"

namespace tremolas {

// Whether a canvas keeps its pixels, or only its size and attributes for a
// program that draws on it but reads only its recording (nothing is drawn).
enum class CanvasStorage : std::uint8_t { kPixels, kSizeOnly };

// The client-area pixels, and the one rasteriser of the program: the window
// shows this canvas and the PNG file is written from it.
//
// Lines follow the old platform's rules: the end pixel is not drawn and the
// drawing mode combines the pen with the pixels exactly, so a line drawn
// twice in the Not or XorPen mode leaves the pixels as they were. Text is
// black on an opaque white background and ignores the mode.
class PixelCanvas final : public DrawingContext {
 public:
  static constexpr int kBytesPerPixel = 4;

  // A white canvas; a negative side counts as zero.
  explicit PixelCanvas(ClientSize size, CanvasStorage storage = CanvasStorage::kPixels);

  [[nodiscard]] ClientSize Size() const { return size_; }
  // White everywhere on a canvas of size only.
  [[nodiscard]] Colour PixelAt(std::int32_t x, std::int32_t y) const;
  // Rows from the top, each pixel as the bytes blue, green, red, 255: the
  // word 0xFFRRGGBB on a little-endian machine, the layout of Qt's
  // Format_RGB32 (the screen's own, so that showing it converts nothing).
  [[nodiscard]] std::span<const std::uint8_t> Bgrx() const { return bgrx_; }

  // Every pixel from `bgrx`, laid out as Bgrx() gives them; a canvas of
  // size only, or bytes of another size, are left as they are.
  void SetPixels(std::span<const std::uint8_t> bgrx);
  // The pixels laid out as Bgrx() gives them, for writing other than by
  // drawing, and only within `boxes`, which count as changed. The fourth
  // byte of each pixel must be left 255. Empty on a canvas of size only.
  [[nodiscard]] std::span<std::uint8_t> PixelsToWrite(std::span<const PixelBox> boxes);
  // Where the pixels have changed: every drawing, new size and new pixels
  // stamps the tiles it may have touched.
  [[nodiscard]] const TileChanges& Changes() const { return tiles_; }

  // A new white canvas of the given size, with the default attributes and
  // the same storage.
  void Resize(ClientSize size);
  // Back to the attributes of a newly acquired context: CopyPen, black pen,
  // position (0, 0). The pixels stay.
  void ResetAttributes();
  [[nodiscard]] DrawMode Mode() const { return mode_; }
  [[nodiscard]] Colour Pen() const { return pen_; }

  // Pixels of the canvas to a pixel of the picture's drawing, across: the
  // screen's device pixel ratio, a whole number. Lines are drawn with a
  // square brush that wide and each pixel of the font as a square block;
  // coordinates stay the canvas's own. 1 at first, kept by Resize and
  // ResetAttributes.
  void SetPixelRatio(std::int32_t ratio) { pixelRatio_ = ratio < 1 ? 1 : ratio; }
  [[nodiscard]] std::int32_t PixelRatio() const { return pixelRatio_; }

  // The clearing rectangle between two opposite corners, in either order,
  // to just before the larger row and column: border in the pen, inside in
  // white, both combined with the pixels by the drawing mode as a line is.
  // The same rectangle again in CopyPen with the same pen touches only the
  // pixels drawn since: the others already hold what it would give them.
  void Rectangle(std::int16_t cornerX, std::int16_t cornerY, std::int16_t oppositeX, std::int16_t oppositeY);

  void SetMode(DrawMode mode) override { mode_ = mode; }
  void SelectPen(Colour colour) override {
    pen_ = colour;
    SetLineStyle(LineStyle::kSolid);
  }
  void SetLineStyle(LineStyle style) override;
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  // Each point is drawn at the pixel it lies in.
  void MoveTo(PicturePoint to) override;
  void LineTo(PicturePoint to) override;
  void TextOut(std::int16_t x, std::int16_t y, std::string_view text) override;

  bool operator==(const PixelCanvas& other) const { return size_ == other.size_ && bgrx_ == other.bgrx_; }

 private:
  // Inline: it is reached for every pixel drawn.
  std::uint8_t* PixelBytes(std::int32_t x, std::int32_t y) {
    return bgrx_.data() + (static_cast<std::size_t>(y) * size_.width + x) * kBytesPerPixel;
  }
  // Calls draw with the operation that combines a colour with a pixel's
  // bytes in the current mode (not at all in the Nop mode): the mode is
  // looked at once for a whole line or rectangle, not at every pixel.
  template <class Draw>
  void WithPixelOperation(Draw&& draw);

  [[nodiscard]] bool KeepsPixels() const { return storage_ == CanvasStorage::kPixels; }

  // The columns [first, end) of a row; empty when first >= end.
  struct RowSpan {
    std::int32_t first;
    std::int32_t end;
  };
  // A rectangle's rows [y0, y1), each drawn within the columns `window` gives it.
  template <class Window>
  void DrawRectangleRows(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom, std::int32_t y0,
                         std::int32_t y1, const Window& window);
  // Counts the pixels in [x0, x1) x [y0, y1), clipped to the canvas, as drawn
  // since the last CopyPen rectangle.
  void MarkChanged(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);

  // The last rectangle drawn in CopyPen, its corners in order and its pen.
  struct Fill {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    Colour pen;
    bool operator==(const Fill&) const = default;
  };

  ClientSize size_;
  CanvasStorage storage_;
  std::vector<std::uint8_t> bgrx_;
  DrawMode mode_ = DrawMode::CopyPen;
  Colour pen_ = kBlack;
  LineStyle style_ = LineStyle::kSolid;
  PixelDashes dashes_;
  std::int32_t pixelRatio_ = 1;
  std::int16_t positionX_ = 0;
  std::int16_t positionY_ = 0;
  // Inside lastFill_, every pixel outside its row's span of changed_ holds
  // what lastFill_ left there.
  std::optional<Fill> lastFill_;
  std::vector<RowSpan> changed_;
  TileChanges tiles_;
  TileChanges::Stamp filledAt_ = 0;  // the stamp of lastFill_
};

}  // namespace tremolas
