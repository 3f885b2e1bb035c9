/*
 * Draws the mesh and the scaffold over the picture in force and records each as a mark of the
 * program. Drawing takes place inside WithShownSurface, which lends the surface and a drawer to
 * the function passed; the mark is kept after that call returns. Changing the number of lines
 * edits the kept meshes in place and redraws the marks only if one really changed.
 */
#include "shell/overlay_commands.h"

#include <utility>
#include <variant>

#include "surface/mesh_overlay.h"
#include "surface/scaffold_overlay.h"
#include "surface/visible_segment.h"

namespace tremolas {

void PaintMesh(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  // Leaving before the wait cursor is shown means there is no cursor to put back.
  if (picture.contour.empty()) return;  // no surface after a refused computation
  cursors.ShowCursor(CursorRole::Wait);
  MeshMark mesh = program.WithShownSurface(program.canvas(), [&](Surface& surface, VisibleSegmentDrawer& drawer) {
    MeshMark drawn{state.meshLines, state.linesSide, state.surfaceMode,
                   MeshLines(surface, picture.sample, state.meshLines)};
    // Side and mode are taken from the mark, not from the state, so what is drawn is exactly what
    // is kept.
    DrawMesh(drawn.points, drawer, program.canvas(), drawn.side, drawn.surfaceMode);
    return drawn;
  });
  program.KeepMark(std::move(mesh));
  cursors.ShowCursor(CursorRole::Default);
}

// The count is stored first, so it holds for the next mesh even when no mesh is on the surface.
void ChooseMeshLines(Program& program, std::int16_t lines) {
  ProgramState& state = program.state();
  state.meshLines = lines;
  bool redrawn = false;
  program.WithShownSurface(program.canvas(), [&](Surface& surface, VisibleSegmentDrawer&) {
    for (SurfaceMark& mark : state.marks) {
      auto* mesh = std::get_if<MeshMark>(&mark);
      // Marks of other kinds, and meshes that already have this count, are left alone. The others
      // get new points but keep the side and surface mode they were drawn with.
      if (mesh == nullptr || mesh->lines == lines) continue;
      mesh->lines = lines;
      mesh->points = MeshLines(surface, program.surface().sample, lines);
      redrawn = true;
    }
  });
  if (redrawn) program.RedrawMarks();
}

void PutScaffold(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  // The second test keeps repeated commands from adding a second scaffold mark.
  if (picture.contour.empty() || program.ScaffoldKept()) return;
  cursors.ShowCursor(CursorRole::Wait);
  const ScaffoldMark scaffold{state.surfaceMode};
  program.WithShownSurface(program.canvas(), [&](Surface&, VisibleSegmentDrawer& drawer) {
    DrawScaffold(picture.corners, drawer, state.metrics, scaffold.surfaceMode);
  });
  program.KeepMark(scaffold);
  cursors.ShowCursor(CursorRole::Default);
}

}  // namespace tremolas
