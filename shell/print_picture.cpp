#include "shell/print_picture.h"

#include "shell/message_catalogue.h"
#include "shell/show_error.h"

namespace tremolas {
namespace {

bool PrintOn(Program& program, PrintSupport& printing, MessageDisplay& messages,
             const PrintDestination& destination) {
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  bool accepted = false;
  canvas.RefreshPicture(true, [&](const Picture& picture) {
    accepted = printing.Print(picture, size, destination, kPrintDocumentName);
  });
  if (!accepted) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  const std::string notice = destination.file.empty()
                                 ? kPrintedOnPrinter + ("«" + destination.printer + "»")
                                 : kPrintedIntoFile + ("«" + destination.file.string() + "»");
  messages.ShowMessageBox(kPrintTitle, notice, MessageIcon::Information);
  return true;
}

}  // namespace

bool PrintPicture(Program& program, PrintSupport& printing, MessageDisplay& messages, PrinterQuestion question) {
  if (question == PrinterQuestion::kAsk &&
      !messages.AskYesNo(kPrintTitle, kPrinterQuestion, MessageIcon::Warning)) {
    return false;
  }
  const std::optional<PrintDestination> printer = printing.DefaultPrinter();
  if (!printer) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  return PrintOn(program, printing, messages, *printer);
}

bool PrintPictureChoosingPrinter(Program& program, PrintSupport& printing, MessageDisplay& messages) {
  const std::optional<PrintDestination> chosen = printing.ChoosePrinter();
  return chosen && PrintOn(program, printing, messages, *chosen);
}

}  // namespace tremolas
