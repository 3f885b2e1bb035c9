/*
 * Prints the current picture and reports the result. Both commands settle on a destination, by
 * default or through the dialog, and hand it to PrintOn, which prints during a refresh of the
 * screen and then shows either error::kNoPrinter or a status notice.
 */
#include "shell/print_picture.h"

#include "shell/message_catalogue.h"
#include "shell/notices.h"
#include "shell/show_error.h"

namespace tremolas {
namespace {

bool PrintOn(Program& program, PrintSupport& printing, MessageDisplay& messages, StatusDisplay& status,
             const PrintDestination& destination) {
  Canvas& canvas = program.canvas();
  const ClientSize size = canvas.Screen().Size();
  // Starts as a refusal, so a refresh that never reaches the callback is reported as a failed
  // print.
  bool accepted = false;
  // The callback writes to locals by reference, and the outcome is read as soon as the refresh
  // returns.
  canvas.RefreshPicture(ScreenRefresh::kClearedFirst, [&](const Picture& picture) {
    accepted = printing.Print(picture, size, destination, kPrintDocumentName);
  });
  if (!accepted) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  // A destination with a file name was printed into that file, so the notice names the file
  // instead of the printer.
  const std::string notice = destination.file.empty() ? kPrintedOnPrinter + ("«" + destination.printer + "»")
                                                      : kPrintedIntoFile + ("«" + destination.file.string() + "»");
  status.ShowStatusNotice(notice, kStatusNoticeTime);
  return true;
}

}  // namespace

bool PrintPicture(Program& program, PrintSupport& printing, MessageDisplay& messages, StatusDisplay& status,
                  PrinterQuestion question) {
  if (question == PrinterQuestion::kAsk && !messages.AskYesNo(kPrintTitle, kPrinterQuestion, MessageIcon::Warning)) {
    // Declining the question ends the command without any message.
    return false;
  }
  const std::optional<PrintDestination> printer = printing.DefaultPrinter();
  if (!printer) {
    ShowError(messages, error::kNoPrinter);
    return false;
  }
  return PrintOn(program, printing, messages, status, *printer);
}

bool PrintPictureChoosingPrinter(Program& program, PrintSupport& printing, MessageDisplay& messages,
                                 StatusDisplay& status) {
  const std::optional<PrintDestination> chosen = printing.ChoosePrinter();
  // A cancelled dialog gives no destination: PrintOn is not called, and false is returned without
  // an error box.
  return chosen && PrintOn(program, printing, messages, status, *chosen);
}

}  // namespace tremolas
