#pragma once

#include <cstdint>

#include "platform/message_display.h"
#include "platform/print_support.h"
#include "platform/status_display.h"
#include "shell/program.h"

namespace tremolas {

enum class PrinterQuestion : std::uint8_t { kAsk, kDoNotAsk };

// "Imprimir Tremola": after the question "¿Tiene preparada la impresora?"
// (unless told not to ask), prints the current picture, exactly what the
// screen shows, on the default printer as the document "JTremola",
// replaying it on the way. With no default printer, or one that refuses the
// job, message 28. True when the job was accepted, which a notice in the
// status line says, naming the printer.
bool PrintPicture(Program& program, PrintSupport& printing, MessageDisplay& messages, StatusDisplay& status,
                  PrinterQuestion question);

// "Imprimir en...": the same on the printer, copies and paper chosen in the
// system's print dialog; nothing when it is cancelled.
bool PrintPictureChoosingPrinter(Program& program, PrintSupport& printing, MessageDisplay& messages,
                                 StatusDisplay& status);

}  // namespace tremolas
