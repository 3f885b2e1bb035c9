#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formula/formula.h"
#include "picture/pixel_point.h"
#include "surface/client_metrics.h"
#include "surface/point3.h"
#include "surface/surface_marks.h"

namespace tremolas {

// The click tool, one byte.
enum class ToolMode : std::uint8_t {
  kAsymptoticLines = 0,
  kCurvatureLines = 1,
  kGeodesic = 2,
  kCoordinateLines = 3,
  kCurvatureReadout = 4,
};

// Menu ids of the items that carry the options' check marks.
namespace menu_id {
constexpr std::int16_t kOpaque = 17;
constexpr std::int16_t kTransparent = 18;
constexpr std::int16_t kLinesAbove = 20;
constexpr std::int16_t kLinesBelow = 21;
constexpr std::int16_t kFirstTool = 22;
constexpr std::int16_t kCurvatureReadout = 26;
constexpr std::int16_t kFirstDepth = 31;
constexpr std::int16_t kFirstMesh = 41;
constexpr std::int16_t kTwentyMeshLines = 50;
}  // namespace menu_id

// Mesh line counts of the items 41..52, in order.
constexpr std::array<std::int16_t, 12> meshLineCounts{1, 2, 3, 4, 6, 8, 10, 12, 15, 20, 30, 50};

constexpr const char* kDefaultFormula = "x*y*(x*y+0.7)";

// The data-entry dialog's own state; cleared before each "Nuevos datos".
struct DataEntryState {
  bool formulaOk = false;
  bool entryAccepted = false;  // the numbers were accepted: the dialog closes
  bool warnedClose = false;    // warning 22 was given: the next OK accepts
  ErrorCode dialogError = error::kNone;
};

// The one program-wide record: inputs, menu options, the flags passed
// between dialog, pipeline and window, and the client-area metrics.
struct ProgramState {
  // Inputs, as the data-entry dialog holds and accepts them.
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

  // Options set by the menu; ResetOptions brings them back to these values.
  ToolMode toolMode = ToolMode::kCurvatureReadout;
  std::int16_t toolItem = menu_id::kCurvatureReadout;
  std::uint8_t surfaceMode = 1;  // 1 opaque, 0 transparent
  std::int16_t surfaceItem = menu_id::kOpaque;
  std::int16_t linesSide = +1;  // +1 above, -1 below
  std::int16_t linesItem = menu_id::kLinesAbove;
  std::int16_t depth = 1;
  std::int16_t depthItem = menu_id::kFirstDepth;
  std::int16_t meshItem = menu_id::kTwentyMeshLines;

  std::int16_t meshLines() const { return meshLineCounts[static_cast<std::size_t>(meshItem - menu_id::kFirstMesh)]; }

  // Flags between dialog, pipeline and window.
  bool formulaChanged = false;
  bool dataAccepted = false;
  bool transparentRecorded = false;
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
  std::string photoFileName;  // kept between saves, at most 79 characters
};

}  // namespace tremolas
