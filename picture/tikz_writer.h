#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The width a TikZ picture is set to when none is given: the text's.
inline constexpr std::string_view kDefaultTexWidth = "\\linewidth";

// Whether `text` is a TeX width the picture can be scaled to: a length with
// its unit ("8cm", "3.5in", "120pt") or a length command with an optional
// factor ("\linewidth", "0.5\textwidth").
[[nodiscard]] bool IsTexWidth(std::string_view text);

// The picture as a TikZ picture for LaTeX (\usepackage{tikz}), `width` wide
// with its proportions kept: a tikzpicture environment whose lines are \draw
// paths in the picture's colours on white, defined with \definecolor, and
// whose caption lines are text nodes set in the document's own font, as high
// as the screen's cells in the picture's scale.
// `title` (the formula) heads the file as a comment.
[[nodiscard]] std::string EncodeTikz(const Picture& picture, ClientSize size, std::string_view width,
                                     std::string_view title = {});

WriteOutcome WriteTikzFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                           std::string_view width, std::string_view title = {});

}  // namespace tremolas
