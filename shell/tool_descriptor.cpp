/*
 * Ties each click tool to its menu item, its texts, its command-line option and the function that
 * runs it, in one constant table. A caller looks up a descriptor and calls its run with a
 * ToolPress; the small functions here unpack that press into the arguments each tracer takes. The
 * lookups by mode, by curve tool and by option all search the same rows, so a tool is described in
 * one place.
 */
#include "shell/tool_descriptor.h"

#include <algorithm>
#include <array>

#include "resources/menu_ids.h"
#include "resources/menu_resource.h"
#include "shell/curvature_readout.h"
#include "shell/notices.h"
#include "shell/rubber_band.h"
#include "tools/coordinate_lines.h"
#include "tools/geodesic_tracer.h"
#include "tools/line_family_tracer.h"

namespace tremolas {
namespace {

// The kind is a template argument because run is a plain function pointer that takes only the
// press: each instantiation has that signature with its kind fixed.
template <LineKind kind>
void RunLineFamily(const ToolPress& press) {
  TraceLineFamily(press.surface, press.pen, press.host, kind, press.click.x, press.click.y, press.depth);
}

// The geodesic leaves the press in the direction of the drag; a release
// where the button went down gives none.
void RunGeodesic(const ToolPress& press) {
  const PixelPoint drag = DragRubberBand(press.canvas.Screen(), press.held, press.click);
  // One component is enough for a direction, so a drag of (5, 0) traces a curve and only (0, 0)
  // brings up the notice.
  if (drag.x != 0 || drag.y != 0) {
    TraceGeodesic(press.surface, press.pen, press.host, press.click.x, press.click.y, drag.x, drag.y, press.depth);
  } else {
    ShowGeodesicDragNotice(press.window);
  }
}

void RunCoordinateLines(const ToolPress& press) {
  CoordinateLinesTool(press.surface, press.pen, press.host, press.click.x, press.click.y, press.depth);
}

// The pen is left untouched, so the press ends with no curve to keep, in line with the empty
// curves of this tool's row. As a held tool it may also start where the pick missed the surface.
void RunCurvatureReadout(const ToolPress& press) {
  CurvatureReadout(press.surface, press.window.Readout(), press.held, press.click.x, press.click.y, press.depth);
}

// The rows do not follow the order of ToolMode, so a mode must not be used as an index: kGeodesic
// is third in the enumeration but fourth here.
constexpr std::array kTools{
    ToolDescriptor{
        .mode = ToolMode::kAsymptoticLines,
        .menuItem = menu_id::kAsymptoticLines,
        .help = "las dos líneas asintóticas por el punto pulsado, donde la curvatura de Gauss es negativa",
        .gesture = ToolGesture::kClick,
        .option = "--asymptotic",
        .optionSummary = "traza las líneas asintóticas por P",
        .curves = ToolCurves{CurveTool::kAsymptotic, "asymptotic"},
        .run = RunLineFamily<LineKind::kAsymptotic>,
    },
    ToolDescriptor{
        .mode = ToolMode::kCurvatureLines,
        .menuItem = menu_id::kCurvatureLines,
        .help = "las dos líneas de curvatura por el punto pulsado",
        .gesture = ToolGesture::kClick,
        .option = "--curvature-lines",
        .optionSummary = "traza las líneas de curvatura por P",
        .curves = ToolCurves{CurveTool::kCurvature, "curvature"},
        .run = RunLineFamily<LineKind::kCurvature>,
    },
    ToolDescriptor{
        .mode = ToolMode::kCoordinateLines,
        .menuItem = menu_id::kCoordinateLines,
        .help = "las líneas x = constante e y = constante por el punto pulsado",
        .gesture = ToolGesture::kClick,
        .option = "--coordinate-lines",
        .optionSummary = "traza las líneas coordenadas por P",
        .curves = ToolCurves{CurveTool::kCoordinate, "coordinate"},
        .run = RunCoordinateLines,
    },
    ToolDescriptor{
        .mode = ToolMode::kGeodesic,
        .menuItem = menu_id::kGeodesic,
        .help = "la geodésica que sale del punto pulsado en la dirección en que se arrastra el ratón",
        .gesture = ToolGesture::kDrag,
        .option = "--geodesic",
        .optionSummary = "traza la geodésica por P en la dirección del arrastre",
        .curves = ToolCurves{CurveTool::kGeodesic, "geodesic"},
        .run = RunGeodesic,
    },
    ToolDescriptor{
        .mode = ToolMode::kCurvatureReadout,
        .menuItem = menu_id::kCurvatureReadout,
        .help = "mientras se mantiene pulsado el botón, las curvaturas de Gauss, media y principales y las "
                "coordenadas del punto bajo el puntero",
        .gesture = ToolGesture::kHold,
        .option = "--readout",
        .optionSummary = "escribe las curvaturas en P",
        .curves = std::nullopt,
        .run = RunCurvatureReadout,
    },
};

}  // namespace

std::string ToolDescriptor::Label() const { return MenuItemText(menuItem); }

// The table has static storage, so the span, and the references and pointers the lookups give,
// stay valid for the whole run.
std::span<const ToolDescriptor> ToolDescriptors() { return kTools; }

// The search result is dereferenced without a test, which relies on each ToolMode having its row;
// a new mode needs one before it is looked up.
const ToolDescriptor& DescriptorOf(ToolMode mode) { return *std::ranges::find(kTools, mode, &ToolDescriptor::mode); }

const ToolDescriptor& DescriptorOf(CurveTool tool) {
  // The readout has no curves, so their presence is tested before the tool in them is read.
  return *std::ranges::find_if(kTools, [tool](const ToolDescriptor& t) { return t.curves && t.curves->tool == tool; });
}

// The whole text must match, dashes included: "--geodesic" finds its row, "geodesic" gives null.
const ToolDescriptor* ToolOfOption(std::string_view option) {
  const auto* tool = std::ranges::find(kTools, option, &ToolDescriptor::option);
  return tool == kTools.end() ? nullptr : tool;
}

}  // namespace tremolas
