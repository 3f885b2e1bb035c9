#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/print_support.h"

namespace tremolas {

// The CUPS print system's default destination (as lpstat -d names it, or
// the PRINTER variable), with its default paper; none when there is none or
// no print server answers.
[[nodiscard]] std::optional<PrintDestination> CupsDefaultPrinter();

// The picture as a PDF page on the destination's paper, handed to CUPS as a
// job, or written into the destination's file; true when CUPS accepted the
// job or the file was written.
[[nodiscard]] bool PrintThroughCups(const Picture& picture, ClientSize size, const PrintDestination& destination,
                                    std::string_view documentName);

// A print support on CUPS alone, with no print dialog.
[[nodiscard]] std::unique_ptr<PrintSupport> CupsPrintSupport();

}  // namespace tremolas
