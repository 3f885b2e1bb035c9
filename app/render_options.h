#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/real.h"
#include "picture/client_size.h"
#include "picture/paper_length.h"
#include "picture/paper_style.h"
#include "picture/picture_file.h"
#include "picture/pixel_point.h"
#include "surface/parametric_definition.h"
#include "surface/view_turn.h"

namespace tremolas {

struct EvalPoint {
  Real x;
  Real y;
};

// Where a tool is sent: the pixel of the surface point over (x, y) of the
// parameter plane, or a pixel of the client area.
struct ToolPoint {
  bool isPixel = false;
  Real x = 0;
  Real y = 0;
  PixelPoint pixel;
};

// One step carried out on the picture after it is first drawn, in the
// order given: a menu command, writing the current picture to a file,
// printing it, menu commands of the window, or a press of the chosen tool.
struct RenderAction {
  enum class Kind { kTransparent, kOpaque, kDashed, kRestore, kWrite, kPrint, kCommands, kTool, kTurn, kMagnify, kPan };
  Kind kind{};
  std::string path{};                    // for kWrite
  PictureFileFormat format{};            // for kWrite
  std::vector<std::int16_t> commands{};  // for kCommands, in order; for kTool the tool's menu item
  ToolPoint point{};                     // for kTool: the press
  PixelPoint drag{};                     // for kTool: the geodesic's drag, in pixels
  ViewTurn turn{};                       // for kTurn
  Real factor = 1;                       // for kMagnify: about the picture's centre
  Real panX = 0;                         // for kPan: picture pixels to the right
  Real panY = 0;                         // for kPan: picture pixels downwards
};

// How a run of tremolas-render ends.
enum class RenderExit : std::uint8_t {
  kDone = 0,        // everything asked for is done
  kUsage = 1,       // the command line is not one
  kRefused = 2,     // the data are refused, a printer fails, memory runs out
  kNotWritten = 3,  // a file could not be written
};

// What a run answers: the picture and its outputs, or only the usage or the
// program's version.
enum class RenderRequest : std::uint8_t { kRender, kHelp, kVersion };

// What one run of tremolas-render was asked to do. The domain and viewpoint
// stay texts: they are checked as the data-entry dialog checks its fields.
struct RenderOptions {
  RenderRequest request = RenderRequest::kRender;
  std::string formula = "x*y*(x*y+0.7)";
  bool tokens = false;
  std::vector<EvalPoint> evalPoints;
  std::string centreX = "0";
  std::string centreY = "0";
  std::string sideX = "1.5";
  std::string sideY = "1.5";
  std::optional<std::vector<std::string>> viewpoint;  // three texts; automatic without it
  // A parametric surface drawn instead of the graph: its formulas and the
  // ends of its intervals as typed.
  std::optional<ParametricDefinition> parametric;
  ClientSize size{640, 452};
  std::int32_t pixelScale = 1;       // of the PNG files, to the client size
  bool smooth = false;               // PNG files with anti-aliased lines and caption
  PaperStyle paper{};                // of the SVG, PDF and TikZ files
  std::optional<TexWidth> texWidth;  // of the TikZ pictures, when other than the paper's
  std::vector<RenderAction> actions;
  bool stats = false;
  std::optional<std::string> curvesPath;  // the passes of the curve tools, as JSON

  // Whether anything asks for the picture itself.
  bool needsPicture() const { return stats || curvesPath || !actions.empty(); }
};

// The options of a command line, or the reason it is not one: a usage
// error, or options that give a surface in two ways that do not go
// together, refused as data are.
struct ParsedCommandLine {
  std::optional<RenderOptions> options;
  std::string usageError;
  std::string dataRefusal;
};

[[nodiscard]] ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments);

// What --help prints: the usage with every option, and where to report
// faults.
[[nodiscard]] std::string RenderUsage();

// What --version prints: the version, the copyright and the licence.
[[nodiscard]] std::string RenderVersion();

}  // namespace tremolas
