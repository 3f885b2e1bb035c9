#pragma once

#include "platform/window_system.h"
#include "shell/program.h"

namespace tremolas {

// "Pintar Malla": the mesh of the chosen number of lines over the current
// picture, with the lines side and surface mode of the menu.
void PaintMesh(Program& program, CursorDisplay& cursors);

// "Poner andamio": the scaffold over the current picture, unless one is kept
// already. Its menu item is greyed while the scaffold is kept.
void PutScaffold(Program& program, CursorDisplay& cursors);

}  // namespace tremolas
