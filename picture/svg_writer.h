#pragma once

#include <filesystem>
#include <string>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as SVG in client-pixel coordinates on a white background of
// the client size. Lines in the Not and XorPen modes are drawn with the
// "difference" blend, which gives the same colours over black and white.
[[nodiscard]] std::string EncodeSvg(const Picture& picture, ClientSize size);

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size,
                          const std::filesystem::path& path);

}  // namespace tremolas
