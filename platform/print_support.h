#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "picture/client_size.h"
#include "picture/pdf_writer.h"
#include "picture/picture.h"

namespace tremolas {

// Where a picture is printed and how: a printer of the system by its name,
// or (as a print dialog may choose) a PDF file; the number of copies; and
// the paper, by the name the print system knows it by and its size, the
// printer's own when none is given.
struct PrintDestination {
  std::string printer{};
  std::filesystem::path file{};  // instead of a printer, when not empty
  int copies = 1;
  std::string media{};
  std::optional<PaperSheet> paper{};
};

// What a window system offers for pictures on paper: the system's printers.
class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  // The system's default printer; none when there is none.
  [[nodiscard]] virtual std::optional<PrintDestination> DefaultPrinter() = 0;
  // The system's print dialog, where the user chooses the printer, the
  // copies and the paper; none when it is cancelled or there is no dialog.
  [[nodiscard]] virtual std::optional<PrintDestination> ChoosePrinter() = 0;
  // Prints the picture, drawn in `size` client pixels, as a one-page vector
  // document that the spooler shows under `documentName`; true when the
  // print system accepted the job (or the file was written).
  [[nodiscard]] virtual bool Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
                                   std::string_view documentName) = 0;
};

// A print support with no printer, for where the system's cannot be had.
[[nodiscard]] std::unique_ptr<PrintSupport> NoPrintSupport();

}  // namespace tremolas
