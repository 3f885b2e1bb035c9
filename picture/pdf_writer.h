#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "picture/client_size.h"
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
// an embedded font), its page the client area at 96 pixels per inch with
// lines one pixel wide; `title` (none when empty) goes into its information.
// Empty where cairo fails; throws std::bad_alloc, as the PDFs below do, when
// memory runs out.
[[nodiscard]] std::vector<std::uint8_t> EncodePdf(const Picture& picture, ClientSize size, std::string_view title = {});

// The picture as a one-page PDF for printing on the sheet `portrait`: the
// page is the sheet, turned across when the picture is wider than tall, and
// the picture fills its printable area with its proportions kept, in thin
// lines.
[[nodiscard]] std::vector<std::uint8_t> EncodePrintPdf(const Picture& picture, ClientSize size,
                                                       const PaperSheet& portrait);

}  // namespace tremolas
