#pragma once

#include <string>

#include "formula/error_code.h"

namespace tremolas {

// The title of every error box.
constexpr const char* kErrorTitle = "¡¡¡ ERROR !!!";

// The text of a catalogue code (UTF-8); empty for a code outside the table.
std::string MessageText(ErrorCode code);

}  // namespace tremolas
