#include "shell/overlay_commands.h"

#include <utility>
#include <variant>

#include "surface/graph_surface.h"
#include "surface/mesh_overlay.h"
#include "surface/scaffold_overlay.h"
#include "surface/visible_segment.h"

namespace tremolas {

void PaintMesh(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  if (picture.contour.empty()) return;  // no surface after a refused computation
  cursors.ShowCursor(CursorRole::Wait);
  GraphSurface graph(state.formula, picture.sample);
  VisibleSegmentDrawer drawer(graph, picture.view, picture.map, program.canvas());
  MeshMark mesh{state.meshLines, state.linesSide, state.surfaceMode, MeshLines(graph, picture.sample, state.meshLines)};
  DrawMesh(mesh.points, drawer, program.canvas(), mesh.side, mesh.surfaceMode);
  program.KeepMark(std::move(mesh));
  cursors.ShowCursor(CursorRole::Default);
}

void ChooseMeshLines(Program& program, std::int16_t lines) {
  ProgramState& state = program.state();
  state.meshLines = lines;
  bool redrawn = false;
  GraphSurface graph(state.formula, program.surface().sample);
  for (SurfaceMark& mark : state.marks) {
    auto* mesh = std::get_if<MeshMark>(&mark);
    if (mesh == nullptr || mesh->lines == lines) continue;
    mesh->lines = lines;
    mesh->points = MeshLines(graph, program.surface().sample, lines);
    redrawn = true;
  }
  if (redrawn) program.RedrawMarks();
}

void PutScaffold(Program& program, CursorDisplay& cursors) {
  ProgramState& state = program.state();
  SurfacePicture& picture = program.surface();
  if (picture.contour.empty() || program.ScaffoldKept()) return;
  cursors.ShowCursor(CursorRole::Wait);
  GraphSurface graph(state.formula, picture.sample);
  VisibleSegmentDrawer drawer(graph, picture.view, picture.map, program.canvas());
  const ScaffoldMark scaffold{state.surfaceMode};
  DrawScaffold(picture.corners, drawer, state.metrics, scaffold.surfaceMode);
  program.KeepMark(scaffold);
  cursors.ShowCursor(CursorRole::Default);
}

}  // namespace tremolas
