#include "shell/print_picture.h"

#include "shell/message_catalogue.h"
#include "shell/show_error.h"

namespace tremolas {

bool PrintPicture(Program& program, PrintSupport& printing, MessageDisplay& messages, PrinterQuestion question) {
  if (question == PrinterQuestion::kAsk &&
      !messages.AskYesNo(kPrintTitle, kPrinterQuestion, MessageIcon::Warning)) {
    return false;
  }
  const std::unique_ptr<PrintJob> job = printing.StartDefaultPrinterJob(kPrintDocumentName);
  if (!job) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  canvas.RefreshPicture(true, [&](const Picture& picture) { job->PrintPage(picture, size); });
  if (!job->Finish()) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  return true;
}

}  // namespace tremolas
