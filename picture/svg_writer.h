#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as SVG in client-pixel coordinates on a white background of
// the client size. Lines in the Not and XorPen modes are drawn with the
// "difference" blend, which gives the same colours over black and white.
// Each caption line keeps the width of its screen cells in any font; the
// document's <title> is `title`, none when it is empty.
[[nodiscard]] std::string EncodeSvg(const Picture& picture, ClientSize size, std::string_view title = {});

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          std::string_view title = {});

}  // namespace tremolas
