#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "picture/client_size.h"
#include "picture/paper_length.h"
#include "picture/paper_style.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The picture as a TikZ picture for LaTeX (\usepackage{tikz}), laid out on
// paper in `style` (PaperLayout) but `width` wide, when given, with its
// proportions kept: a tikzpicture environment whose lines are \draw paths in
// the picture's colours on white, defined with \definecolor, and whose
// caption lines are text nodes set in the document's own font at the
// caption's size, one below the other under the picture.
// `title` (the formula) heads the file as a comment.
[[nodiscard]] std::string EncodeTikz(const Picture& picture, ClientSize size, const PaperStyle& style,
                                     const std::optional<TexWidth>& width = std::nullopt, std::string_view title = {});

WriteOutcome WriteTikzFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                           const PaperStyle& style, const std::optional<TexWidth>& width = std::nullopt,
                           std::string_view title = {});

}  // namespace tremolas
