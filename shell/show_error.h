#pragma once

#include "formula/error_code.h"
#include "platform/message_display.h"

namespace tremolas {

// Shows the catalogue text of `code` in an error box, with the stop sound
// before and the default sound after; a code outside the catalogue does
// nothing at all.
void ShowError(MessageDisplay& display, ErrorCode code);

}  // namespace tremolas
