#pragma once

#include <string_view>

#include "formula/error_code.h"
#include "platform/message_display.h"

namespace tremolas {

// Shows the catalogue text of `code` in an error box, with the stop sound
// before and the default sound after; a code outside the catalogue does
// nothing at all.
void ShowError(MessageDisplay& display, ErrorCode code);
// The same, with `detail` (a file's path) after the text.
void ShowError(MessageDisplay& display, ErrorCode code, std::string_view detail);

}  // namespace tremolas
