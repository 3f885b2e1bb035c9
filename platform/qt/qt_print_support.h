#pragma once

#include "platform/print_support.h"

namespace tremolas {

// Printing through Qt's print support, for a process that has
// a QGuiApplication. A page is the picture as the screen shows it (drawn by
// the program's own rasteriser) at the screen's resolution.
class QtPrintSupport final : public PrintSupport {
 public:
  [[nodiscard]] std::unique_ptr<PrintJob> StartDefaultPrinterJob(std::string_view documentName) override;
};

}  // namespace tremolas
