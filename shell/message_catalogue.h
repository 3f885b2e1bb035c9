#pragma once

#include <string>

#include "formula/error_code.h"

namespace tremolas {

// The title of every error box.
constexpr const char* kErrorTitle = "¡¡¡ ERROR !!!";
// The title of the program's other boxes, and the question of "Salir".
constexpr const char* kProgramTitle = "Tremolas";
constexpr const char* kExitQuestion = " ¿Está seguro de que desea salir? ";

// The text of a catalogue code (UTF-8); empty for a code outside the table.
std::string MessageText(ErrorCode code);

}  // namespace tremolas
