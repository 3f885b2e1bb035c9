#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/pixel_canvas.h"

namespace tremolas {

// The canvas as an 8-bit RGB PNG; empty when the canvas has no pixels or the
// compression fails.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const PixelCanvas& canvas);

// The picture played onto a fresh white canvas of the client size.
[[nodiscard]] PixelCanvas RenderPicture(const Picture& picture, ClientSize size);

[[nodiscard]] bool WritePngFile(const Picture& picture, ClientSize size,
                                const std::filesystem::path& path);

}  // namespace tremolas
