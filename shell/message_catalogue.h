#pragma once

#include <string>

#include "formula/error_code.h"
#include "picture/write_outcome.h"

namespace tremolas {

// The title of every error box.
constexpr const char* kErrorTitle = "¡¡¡ ERROR !!!";
// The title of the program's other boxes, and the question of "Salir".
constexpr const char* kProgramTitle = "Tremolas";
constexpr const char* kExitQuestion = " ¿Está seguro de que desea salir? ";
// The question before printing, its box's title, and the document name the
// print spooler shows.
constexpr const char* kPrinterQuestion = "¿Tiene preparada la impresora?";
constexpr const char* kPrintTitle = "Impresión de Tremola";
constexpr const char* kPrintDocumentName = "JTremola";
// After a print job is accepted: the start of the notice that names the
// printer, or of the one that names the file it was printed into.
constexpr const char* kPrintedOnPrinter = "Tremola enviada a la impresora ";
constexpr const char* kPrintedIntoFile = "Tremola impresa en el fichero ";

// The about box: the word before the version.
constexpr const char* kAboutVersion = "Versión ";

// The status line: the depth before its number, and the notice of a tool
// click off the surface.
constexpr const char* kDepthStatus = "Profundidad ";
constexpr const char* kNoSurfaceNotice = "No hay superficie bajo el puntero";
// The notice of a curve mostly hidden on the side chosen: its start, the
// name of that side and what goes between it and the other choices, and its end.
constexpr const char* kMostlyHiddenNotice = "Más de la mitad de la línea queda oculta con «";
constexpr const char* kMostlyHiddenOthers = "»; se ve con ";
constexpr const char* kMostlyHiddenOr = " o con ";
// Hidden on both faces: what shows it.
constexpr const char* kHiddenBehindNotice = "Más de la mitad de la línea queda oculta tras la superficie; se ve con ";
// A saved picture: the start of the notice that names its file.
constexpr const char* kSavedNotice = "Foto guardada en ";
// A turn, magnification or pan of the view stopped at its limit.
constexpr const char* kViewLimitNotice = "La vista no puede ir más allá: se ha detenido en su límite";
// A plain click with the geodesic tool.
constexpr const char* kGeodesicDragNotice = "Arrastre desde el punto: la dirección del arrastre es la de la geodésica";

// The progress of a long computation in the status line: the percentage
// done goes between the two parts.
constexpr const char* kComputingProgress = "Calculando: ";
constexpr const char* kComputingProgressEnd = " %. Esc abandona el cálculo.";

// The question before a save replaces a file, its name and "?" following.
constexpr const char* kReplaceQuestion = "¿Quiere sustituir el fichero ";
// What a screen reader reads of the save dialog's folder entries: the root,
// the home folder, the one above, and the start of any other's name.
constexpr const char* kRootFolderName = "Carpeta raíz";
constexpr const char* kHomeFolderName = "Carpeta personal";
constexpr const char* kParentFolderName = "Carpeta de arriba";
constexpr const char* kFolderName = "Carpeta ";
// The refusal of a name longer than the system takes.
constexpr const char* kNameTooLongText =
    "El nombre es demasiado largo: el sistema admite hasta 255 bytes en cada nombre y 4095 en el camino entero.";

// The refusal of a formula longer than the data-entry field takes, given
// where no field limits it (the command line).
constexpr const char* kFormulaTooLongText = "la fórmula es demasiado larga";

// The text of a catalogue code (UTF-8); empty for a code outside the table.
std::string MessageText(ErrorCode code);

// Why a file was not written, as it follows the file's name in a message.
std::string WriteFailureText(WriteFailure failure);

// ": " and the reason of a failed write, to follow the file's name.
std::string WriteFailureDetail(const WriteOutcome& outcome);

}  // namespace tremolas
