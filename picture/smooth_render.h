#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"
#include "picture/tile_changes.h"

namespace tremolas {

// The largest side of a smooth picture, in pixels: cairo draws no larger
// image.
inline constexpr std::int32_t kLargestSmoothSide = 32767;

// The picture on a white canvas `scale` times the client size, its lines
// and caption anti-aliased (through cairo, the caption in an outline font
// filling its cells), except the lines drawn in the XorPen and Not modes,
// the mesh, which are then combined with the pixels exactly as the screen
// combines them. Lines and caption are as thick as a screen of
// `pixelRatio` device pixels per pixel draws them, times the scale; the
// canvas's pixel ratio is their product. None when the canvas would be wider
// or taller than kLargestSmoothSide or cairo cannot draw it; throws
// std::bad_alloc when memory runs out.
[[nodiscard]] std::optional<PixelCanvas> RenderSmoothPicture(const Picture& picture, ClientSize size,
                                                             std::int32_t scale = 1, std::int32_t pixelRatio = 1);

// The same picture onto `canvas`, which is `scale` times the client size,
// its pixel ratio set, and kept from an earlier picture: within `repaint`
// the canvas is white again before it is drawn on, elsewhere it keeps its
// pixels, so `repaint` must hold every pixel where the earlier picture or
// this one is not white (MarkSmoothFootprint). The fourth byte of each
// pixel drawn is as cairo leaves it, 255 on every machine tried but not
// promised. False where cairo cannot draw; throws std::bad_alloc when
// memory runs out.
[[nodiscard]] bool PaintSmoothPicture(const Picture& picture, ClientSize client, std::int32_t scale,
                                      std::int32_t pixelRatio, PixelCanvas& canvas, std::span<const PixelBox> repaint);

// PaintSmoothPicture's part through cairo, onto the rows [top, bottom) of
// the pixels of a canvas of size `drawn` only (the lines of the modes that
// combine are then drawn with CombineExactLines), so that parts of one
// canvas can be painted at once; the canvas's PixelsToWrite(repaint) gives
// `pixels`, and `repaint` may hold only the boxes within the rows.
[[nodiscard]] bool PaintSmoothLines(const Picture& picture, ClientSize client, std::int32_t scale,
                                    std::int32_t pixelRatio, std::span<std::uint8_t> pixels, ClientSize drawn,
                                    std::span<const PixelBox> repaint, std::int32_t top, std::int32_t bottom);

}  // namespace tremolas
