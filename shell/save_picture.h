#pragma once

#include "platform/message_display.h"
#include "shell/program.h"

namespace tremolas {

// "Guardar foto...": saves the current picture, exactly what the screen
// shows, into the file named photoFileName, replaying it on the way. The
// file is a Windows metafile, or SVG, PNG or PDF when the name ends so. It is written beside its place and
// renamed into it, so an existing file survives a failed save, which is
// reported with the path. True when the file was written.
bool SavePicture(Program& program, MessageDisplay& messages);

}  // namespace tremolas
