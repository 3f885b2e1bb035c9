#pragma once

#include <optional>

#include "platform/print_support.h"

class QWidget;

namespace tremolas {

// Qt's print dialog for one page, starting at the system's default printer:
// the printer (or a PDF file), the copies and the paper the user chose;
// none when cancelled.
[[nodiscard]] std::optional<PrintDestination> ChoosePrinterInDialog(QWidget* parent);

}  // namespace tremolas
