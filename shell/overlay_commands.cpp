/*
 * Draws the mesh or the scaffold over the current picture and then keeps it as a mark of the
 * program. Keeping the mark is what lets it be drawn again after a new viewpoint or an undo, and
 * it also updates the menu. Both commands do nothing when the picture has no contour.
 */
#include "shell/overlay_commands.h"

#include <utility>

#include "surface/mesh_overlay.h"
#include "surface/scaffold_overlay.h"
#include "surface/visible_segment.h"

namespace tremolas {

void PaintMesh(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  if (picture.contour.empty()) return;  // no surface after a refused computation
  cursors.ShowCursor(CursorRole::Wait);
  VisibleSegmentDrawer drawer(state.formula, picture.view, picture.map, program.canvas());
  // The mark carries its own side and surface mode, so later changes of the menu options don't
  // alter a mesh already painted.
  MeshMark mesh{state.meshLines, state.linesSide, state.surfaceMode,
                MeshLines(state.formula, picture.sample, state.meshLines)};
  DrawMesh(mesh.points, drawer, program.canvas(), mesh.side, mesh.surfaceMode);
  // Comes after the drawing, which still reads the points that the move hands over.
  program.KeepMark(std::move(mesh));
  cursors.ShowCursor(CursorRole::Default);
}

void PutScaffold(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  // The second test holds even if the command arrives while its menu item is greyed.
  if (picture.contour.empty() || program.ScaffoldKept()) return;
  cursors.ShowCursor(CursorRole::Wait);
  VisibleSegmentDrawer drawer(state.formula, picture.view, picture.map, program.canvas());
  const ScaffoldMark scaffold{state.surfaceMode};
  DrawScaffold(picture.corners, drawer, state.metrics.frameWidth(), scaffold.surfaceMode);
  program.KeepMark(scaffold);
  cursors.ShowCursor(CursorRole::Default);
}

}  // namespace tremolas
