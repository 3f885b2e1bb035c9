#pragma once

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"

namespace tremolas {

// The picture on a white canvas of the client size with its lines and
// caption anti-aliased (through cairo, the caption in an outline font
// filling its cells), except the lines drawn in the XorPen and Not modes,
// the mesh, which are then combined with the pixels exactly as the screen
// combines them.
[[nodiscard]] PixelCanvas RenderSmoothPicture(const Picture& picture, ClientSize size);

}  // namespace tremolas
