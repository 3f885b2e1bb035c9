#pragma once

#include "platform/window_system.h"
#include "shell/program.h"

namespace tremolas {

// "Pintar Malla": the mesh of the chosen number of lines over the current
// picture, with the lines side and surface mode of the menu.
void PaintMesh(Program& program, CursorDisplay& cursors);

// A count of "Nº de líneas": taken for the next mesh, and a mesh kept on the
// surface is drawn again with it, in its place among the marks.
void ChooseMeshLines(Program& program, std::int16_t lines);

// "Poner andamio": the scaffold over the current picture, unless one is kept
// already. Its menu item is greyed while the scaffold is kept.
void PutScaffold(Program& program, CursorDisplay& cursors);

}  // namespace tremolas
