#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "picture/client_size.h"
#include "picture/picture.h"

namespace tremolas {

// One document being printed.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Prints the picture as one page, drawn as the screen shows it in `size`
  // client pixels and at the screen's resolution, so that it keeps the size
  // it has on the screen (made smaller only where the page is too small).
  virtual void PrintPage(const Picture& picture, ClientSize size) = 0;
  // Ends the document and hands it to the spooler; false when the job failed.
  [[nodiscard]] virtual bool Finish() = 0;
};

// What a window system offers for pictures on paper: the system's default
// printer.
class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  // Starts a document on the default printer that the spooler shows under
  // `documentName`; none when there is no default printer. A printer that
  // cannot be opened fails the job.
  [[nodiscard]] virtual std::unique_ptr<PrintJob> StartDefaultPrinterJob(std::string_view documentName) = 0;
};

// A print support with no printer, for where the
// system's cannot be had.
[[nodiscard]] std::unique_ptr<PrintSupport> NoPrintSupport();

}  // namespace tremolas
