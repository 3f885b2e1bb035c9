#pragma once

#include <cstdint>

#include "picture/picture.h"
#include "picture/pixel_canvas.h"

namespace tremolas {

// The picture's lines drawn in a mode that combines with the pixels (the
// XorPen and Not modes: the mesh), exactly, onto a canvas `scale` times the
// client size, combined with what it holds; its other lines and its text
// are left out.
void CombineExactLines(const Picture& picture, std::int32_t scale, PixelCanvas& canvas);

}  // namespace tremolas
