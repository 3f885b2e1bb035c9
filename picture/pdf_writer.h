#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "picture/client_size.h"
#include "picture/paper_style.h"
#include "picture/picture.h"

namespace tremolas {

// A sheet of paper in points: its size, and the margins at its edges that
// the printer cannot print on.
struct PaperSheet {
  long double width = 0;
  long double height = 0;
  long double left = 0;
  long double top = 0;
  long double right = 0;
  long double bottom = 0;
};

// The picture as a one-page PDF of vector lines and real text (the caption in
// an embedded font), its page laid out on paper in `style` (PaperLayout);
// `title` (none when empty) goes into its information. Empty where cairo
// fails; throws std::bad_alloc, as the PDFs below do, when memory runs out.
[[nodiscard]] std::vector<std::uint8_t> EncodePdf(const Picture& picture, ClientSize size, const PaperStyle& style,
                                                  std::string_view title = {});

// The same page for printing on the sheet `portrait`: the page is the sheet,
// turned across when the picture's page is wider than tall, with the
// picture's page at its size in the middle of the printable area, or made
// smaller to fit it.
[[nodiscard]] std::vector<std::uint8_t> EncodePrintPdf(const Picture& picture, ClientSize size,
                                                       const PaperSheet& portrait, const PaperStyle& style = {});

}  // namespace tremolas
