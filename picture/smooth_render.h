#pragma once

#include <cstdint>
#include <optional>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"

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

}  // namespace tremolas
