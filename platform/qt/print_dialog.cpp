/*
 * Runs a modal Qt print dialog on a high-resolution printer object and copies what the user
 * accepted into a PrintDestination, with the paper measured in points. Nothing is printed here:
 * the QPrinter only carries the choices and is gone when the call returns.
 */
#include "platform/qt/print_dialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace tremolas {

std::optional<PrintDestination> ChoosePrinterInDialog(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QPageLayout layout = printer.pageLayout();
  // The sheet upright: the picture turns it as it needs.
  const QSizeF sheet = layout.pageSize().size(QPageSize::Point);
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  PrintDestination destination;
  // Only one of the two is set: the file name for PDF output, otherwise the printer's name.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    destination.file = printer.outputFileName().toStdString();
  } else {
    destination.printer = printer.printerName().toStdString();
  }
  destination.copies = printer.copyCount();
  destination.media = layout.pageSize().key().toStdString();
  destination.paper =
      PaperSheet{sheet.width(), sheet.height(), margins.left(), margins.top(), margins.right(), margins.bottom()};
  return destination;
}

}  // namespace tremolas
