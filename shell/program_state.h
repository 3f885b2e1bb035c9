#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "formula/formula.h"
#include "picture/pixel_point.h"
#include "resources/menu_ids.h"
#include "shell/line_drawing.h"
#include "shell/surface_kind.h"
#include "shell/tool_mode.h"
#include "surface/client_metrics.h"
#include "surface/lines_side.h"
#include "surface/magnification.h"
#include "surface/parametric_definition.h"
#include "surface/parametric_surface.h"
#include "surface/point3.h"
#include "surface/surface_marks.h"
#include "surface/surface_mode.h"

namespace tremolas {

constexpr const char* kDefaultFormula = "x*y*(x*y+0.7)";

// What the parametric surface's dialog first shows: the gallery's first
// parametric surface.
[[nodiscard]] ParametricDefinition DefaultParametricTexts();

// The data-entry dialog's own state; cleared before each "Nuevos datos".
// A numeric field of the data-entry dialog, in the order of the dialog.
enum class DomainField : std::uint8_t { kCentreX, kCentreY, kSideX, kSideY, kViewpointX, kViewpointY, kViewpointZ };

// The rectangle and typed viewpoint of one press of "Dibujar".
struct DomainValues {
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;
  Real sideY = 0;
  Point3 viewpoint;
  bool operator==(const DomainValues&) const = default;
};

struct DataEntryState {
  bool formulaOk = false;
  bool entryAccepted = false;  // the numbers were accepted: the dialog closes
  // The values warning 22 was given for: an OK with the same values accepts them.
  std::optional<DomainValues> warnedClose;
  ErrorCode dialogError = error::kNone;
  std::optional<DomainField> refusedField;  // the field the numbers' refusal is about
};

// The one program-wide record: inputs, menu options, the flags passed
// between dialog, pipeline and window, and the client-area metrics.
struct ProgramState {
  // Which surface is in force: the graph of `formula` over the rectangle,
  // or the parametric surface; the viewpoint below is the one of either.
  SurfaceKind surfaceKind = SurfaceKind::kGraph;
  // The parametric surface's fields as its dialog holds and accepts them,
  // and the surface read from them, shared by the copies of the state taken
  // to put it back; none before one is accepted.
  ParametricDefinition parametricTexts = DefaultParametricTexts();
  std::shared_ptr<ParametricSurface> parametricSurface;

  // Inputs of the graph, as the data-entry dialog holds and accepts them.
  std::string formulaText = kDefaultFormula;
  Formula formula;  // slot table, tree and evaluator of the formula in force
  std::string centreXText = "0";
  std::string centreYText = "0";
  std::string sideXText = "1.5";
  std::string sideYText = "1.5";
  std::string viewpointXText;
  std::string viewpointYText;
  std::string viewpointZText;
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;
  Real sideY = 0;
  Point3 viewpoint;
  bool autoViewpoint = true;
  // The picture magnified and moved on the window; new data bring it back to
  // the fitted picture.
  Magnification magnification;

  // Options set by the menu; ResetOptions brings them back to these values.
  ToolMode toolMode = ToolMode::kCurvatureReadout;
  SurfaceMode surfaceMode = SurfaceMode::kOpaque;
  LinesSide linesSide = LinesSide::kAbove;
  std::int16_t depth = menu_id::kDefaultDepth;
  std::int16_t meshLines = menu_id::kDefaultMeshLines;
  // Set by the menu and remembered between runs; ResetOptions leaves it.
  LineDrawing lineDrawing = LineDrawing::kExact;

  // Flags between dialog, pipeline and window.
  bool formulaChanged = false;
  bool dataAccepted = false;
  bool transparentRecorded = false;
  // A view turned while transparent records its opaque base only when it is shown.
  bool opaqueRecordPending = false;
  bool proportionOk = false;
  bool moveSeen = false;
  bool sizeSeen = false;
  bool paintEnabled = false;

  DataEntryState dataEntry;

  // What the tools, the mesh and the scaffold drew on the surface, in order.
  SurfaceMarks marks;

  ClientMetrics metrics;
  PixelPoint lastMessagePoint;  // screen position carried by the last message taken
  PixelPoint clickPoint;        // client position of the last left-button press
  std::string photoFileName;    // kept between saves, at most 79 characters
};

}  // namespace tremolas
