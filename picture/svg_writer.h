#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "picture/client_size.h"
#include "picture/paper_style.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as SVG laid out on paper in `style` (PaperLayout): its width
// and height in millimetres, its viewBox in client pixels, on a white
// background. Lines in the Not and XorPen modes are drawn with the
// "difference" blend, which gives the same colours over black and white.
// Each caption line fills the width of its cells in any font; the document's
// <title> is `title`, none when it is empty.
[[nodiscard]] std::string EncodeSvg(const Picture& picture, ClientSize size, const PaperStyle& style,
                                    std::string_view title = {});

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          const PaperStyle& style, std::string_view title = {});

}  // namespace tremolas
