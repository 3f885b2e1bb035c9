#include "app/render_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "picture/smooth_render.h"
#include "resources/menu_ids.h"
#include "shell/option_items.h"
#include "shell/program_state.h"

namespace tremolas {
namespace {

// The largest client area the command line draws, in pixels a side.
constexpr std::int32_t kLargestSide = 16384;

// A number of a point: "inf", "nan" and what overflows are none.
std::optional<Real> ParseReal(std::string_view text) {
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The parts of a text separated by `separator`.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::optional<EvalPoint> ParsePoint(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<Real> x = ParseReal(parts[0]);
  const std::optional<Real> y = ParseReal(parts[1]);
  if (!x || !y) return std::nullopt;
  return EvalPoint{*x, *y};
}

std::optional<ClientSize> ParseSize(std::string_view text) {
  const std::vector<std::string> parts = Split(text, 'x');
  if (parts.size() != 2) return std::nullopt;
  ClientSize size;
  for (auto [part, side] : {std::pair{&parts[0], &size.width}, std::pair{&parts[1], &size.height}}) {
    const auto result = std::from_chars(part->data(), part->data() + part->size(), *side);
    if (result.ec != std::errc{} || result.ptr != part->data() + part->size()) return std::nullopt;
    if (*side < 1 || *side > kLargestSide) return std::nullopt;
  }
  return size;
}

std::optional<std::int16_t> ParseInt16(std::string_view text) {
  std::int16_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr std::string_view kPixelPrefix = "px:";

// "X,Y" (a point of the parameter plane) or "px:COL,ROW" (a pixel), then
// `extra` whole numbers (the geodesic's drag).
std::optional<RenderAction> ParseToolPoint(std::string_view text, std::size_t extra) {
  RenderAction action{.kind = RenderAction::Kind::kTool};
  ToolPoint& point = action.point;
  point.isPixel = text.starts_with(kPixelPrefix);
  if (point.isPixel) text.remove_prefix(kPixelPrefix.size());
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2 + extra) return std::nullopt;
  if (point.isPixel) {
    const std::optional<std::int16_t> col = ParseInt16(parts[0]);
    const std::optional<std::int16_t> row = ParseInt16(parts[1]);
    if (!col || !row) return std::nullopt;
    point.pixel = {*col, *row};
  } else {
    const std::optional<Real> x = ParseReal(parts[0]);
    const std::optional<Real> y = ParseReal(parts[1]);
    if (!x || !y) return std::nullopt;
    point.x = *x;
    point.y = *y;
  }
  if (extra == 2) {
    const std::optional<std::int16_t> dx = ParseInt16(parts[2]);
    const std::optional<std::int16_t> dy = ParseInt16(parts[3]);
    if (!dx || !dy) return std::nullopt;
    action.drag = {*dx, *dy};
  }
  return action;
}

// Why a value is refused; nothing when it is taken.
using Refusal = std::optional<std::string>;

// What an option does to the options, given its name and its value (empty
// for an option that takes none).
using OptionEffect = Refusal (*)(RenderOptions& options, std::string_view name, const std::string& value);

struct OptionRow {
  std::string_view name;
  std::string_view value;    // the shape of its value, as the usage shows it; empty for none
  std::string_view summary;  // what it does, in a line of the usage
  OptionEffect effect;
};

template <bool RenderOptions::*flag>
Refusal SetFlag(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.*flag = true;
  return std::nullopt;
}

template <RenderRequest request>
Refusal SetRequest(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.request = request;
  return std::nullopt;
}

template <RenderAction::Kind kind>
Refusal AddAction(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.actions.push_back({.kind = kind});
  return std::nullopt;
}

RenderAction Commands(std::vector<std::int16_t> ids) {
  return {.kind = RenderAction::Kind::kCommands, .commands = std::move(ids)};
}

template <std::int16_t command>
Refusal AddCommand(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.actions.push_back(Commands({command}));
  return std::nullopt;
}

// The numbers of a menu's items as a sentence names them: "1, 2, 3 o 4".
std::string SpokenList(std::span<const std::int16_t> numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " o " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

Refusal AddDepth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<std::int16_t> n = ParseInt16(value);
  if (!n || *n < 1 || *n > menu_id::kDeepest) {
    return "--depth espera " + SpokenList(menu_id::kDepths) + " y no «" + value + "»";
  }
  options.actions.push_back(Commands({DepthItem(*n)}));
  return std::nullopt;
}

Refusal AddMesh(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<std::int16_t> n = ParseInt16(value);
  const std::optional<std::int16_t> item = n ? MeshItem(*n) : std::nullopt;
  if (!item) return "--mesh espera " + SpokenList(menu_id::kMeshLineCounts) + " y no «" + value + "»";
  options.actions.push_back(Commands({*item, menu_id::kPaintMesh}));
  return std::nullopt;
}

// A press of `tool` at the point of the value; the geodesic's value also
// carries its drag.
template <ToolMode tool>
Refusal AddTool(RenderOptions& options, std::string_view name, const std::string& value) {
  constexpr bool kDragged = tool == ToolMode::kGeodesic;
  std::optional<RenderAction> action = ParseToolPoint(value, kDragged ? 2 : 0);
  if (!action) {
    return std::string(name) + (kDragged ? " espera X,Y,DX,DY o px:COL,FILA,DX,DY" : " espera X,Y o px:COL,FILA") +
           " y no «" + value + "»";
  }
  action->commands = {OptionItem(tool)};
  options.actions.push_back(*action);
  return std::nullopt;
}

Refusal SetCurves(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  options.curvesPath = value;
  return std::nullopt;
}

Refusal SetFormula(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  options.formula = value;
  return std::nullopt;
}

Refusal AddEvalPoint(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<EvalPoint> point = ParsePoint(value);
  if (!point) return "--eval espera X,Y y no «" + value + "»";
  options.evalPoints.push_back(*point);
  return std::nullopt;
}

// Two texts separated by a comma, into two fields of the domain.
template <std::string RenderOptions::*first, std::string RenderOptions::*second>
Refusal SetPair(RenderOptions& options, std::string_view name, const std::string& value) {
  const std::vector<std::string> parts = Split(value, ',');
  if (parts.size() != 2) return std::string(name) + " espera dos números separados por una coma";
  options.*first = parts[0];
  options.*second = parts[1];
  return std::nullopt;
}

Refusal SetViewpoint(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  std::vector<std::string> parts = Split(value, ',');
  if (parts.size() != 3) return "--viewpoint espera tres números separados por comas";
  options.viewpoint = std::move(parts);
  return std::nullopt;
}

Refusal SetSize(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<ClientSize> size = ParseSize(value);
  if (!size) return "--size espera ANCHOxALTO en píxeles y no «" + value + "»";
  options.size = *size;
  return std::nullopt;
}

// The most times larger than the screen a PNG is drawn.
constexpr std::int32_t kLargestPixelScale = 8;

Refusal SetPixelScale(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<std::int16_t> n = ParseInt16(value);
  if (!n || *n < 1 || *n > kLargestPixelScale)
    return "--scale espera un número entero de 1 a " + std::to_string(kLargestPixelScale) + " y no «" + value + "»";
  options.pixelScale = *n;
  return std::nullopt;
}

Refusal SetTexWidth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  if (!IsTexWidth(value)) return "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «" + value + "»";
  options.texWidth = value;
  return std::nullopt;
}

Refusal AddWrite(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<PictureFileFormat> format = PictureFileFormatOf(value);
  if (!format) return "-o: el nombre ha de acabar en .wmf, .svg, .png, .pdf o .tex: «" + value + "»";
  options.actions.push_back({.kind = RenderAction::Kind::kWrite, .path = value, .format = *format});
  return std::nullopt;
}

// "AZ,EL" or "AZ,EL,ZOOM": degrees around and up, and the distance's factor.
Refusal AddTurn(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::vector<std::string> parts = Split(value, ',');
  Refusal refusal = "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «" + value + "»";
  if (parts.size() != 2 && parts.size() != 3) return refusal;
  ViewTurn turn;
  for (auto [part, field] :
       {std::pair{0, &turn.aroundDegrees}, std::pair{1, &turn.upDegrees}, std::pair{2, &turn.distanceFactor}}) {
    if (static_cast<std::size_t>(part) >= parts.size()) break;
    const std::optional<Real> number = ParseReal(parts[static_cast<std::size_t>(part)]);
    if (!number) return refusal;
    *field = *number;
  }
  if (!(turn.distanceFactor > 0)) return refusal;
  options.actions.push_back({.kind = RenderAction::Kind::kTurn, .turn = turn});
  return std::nullopt;
}

// Every option, in the order the usage lists them.
constexpr OptionRow kOptions[] = {
    {"--formula", "TEXTO", "la función z = f(x,y) que se dibuja", SetFormula},
    {"--centre", "CX,CY", "el centro del rectángulo", SetPair<&RenderOptions::centreX, &RenderOptions::centreY>},
    {"--sides", "SX,SY", "los lados del rectángulo", SetPair<&RenderOptions::sideX, &RenderOptions::sideY>},
    {"--viewpoint", "VX,VY,VZ", "el punto de vista; sin él, el automático", SetViewpoint},
    {"--size", "ANCHOxALTO", "el tamaño del dibujo en píxeles", SetSize},
    {"--scale", "N", "los PNG, N veces más grandes, con líneas y letras N veces más gruesas", SetPixelScale},
    {"--smooth", "", "los PNG con líneas y letras suavizadas (la malla, exacta)", SetFlag<&RenderOptions::smooth>},
    {"--tex-width", "ANCHO", "el ancho de las figuras TikZ, una longitud de TeX (\\linewidth si no)", SetTexWidth},
    {"--tokens", "", "escribe la función normalizada y sus constantes", SetFlag<&RenderOptions::tokens>},
    {"--eval", "X,Y", "escribe el valor de la función en el punto", AddEvalPoint},
    {"--stats", "", "escribe las cifras del dibujo", SetFlag<&RenderOptions::stats>},
    {"--curves", "ARCHIVO", "escribe las curvas trazadas en JSON", SetCurves},
    {"--transparent", "", "dibuja la superficie transparente", AddAction<RenderAction::Kind::kTransparent>},
    {"--opaque", "", "dibuja la superficie opaca", AddAction<RenderAction::Kind::kOpaque>},
    {"--restore", "", "vuelve a la superficie sola, sin las curvas trazadas", AddAction<RenderAction::Kind::kRestore>},
    {"-o", "ARCHIVO", "escribe la foto actual en WMF, SVG, PNG, PDF o TikZ (.tex) según la extensión", AddWrite},
    {"--print", "", "imprime la foto actual en la impresora predeterminada", AddAction<RenderAction::Kind::kPrint>},
    {"--turn", "AZ,EL[,ZOOM]", "gira AZ° alrededor y EL° hacia arriba; ZOOM multiplica la distancia", AddTurn},
    {"--undo", "", "quita lo último trazado", AddCommand<menu_id::kUndo>},
    {"--above", "", "las líneas se trazan por encima", AddCommand<menu_id::kLinesAbove>},
    {"--below", "", "las líneas se trazan por debajo", AddCommand<menu_id::kLinesBelow>},
    {"--both-sides", "", "las líneas se trazan por las dos caras", AddCommand<menu_id::kLinesBothSides>},
    {"--depth", "N", "la hoja que se pica, de la más cercana (1) a la cuarta (4)", AddDepth},
    {"--mesh", "N", "pinta una malla de N líneas", AddMesh},
    {"--scaffold", "", "pone el andamio", AddCommand<menu_id::kScaffold>},
    {"--asymptotic", "P", "traza las líneas asintóticas por P", AddTool<ToolMode::kAsymptoticLines>},
    {"--curvature-lines", "P", "traza las líneas de curvatura por P", AddTool<ToolMode::kCurvatureLines>},
    {"--coordinate-lines", "P", "traza las líneas coordenadas por P", AddTool<ToolMode::kCoordinateLines>},
    {"--geodesic", "P,DX,DY", "traza la geodésica por P en la dirección del arrastre", AddTool<ToolMode::kGeodesic>},
    {"--readout", "P", "escribe las curvaturas en P", AddTool<ToolMode::kCurvatureReadout>},
    {"--help", "", "muestra esta ayuda y termina", SetRequest<RenderRequest::kHelp>},
    {"--version", "", "dice la versión del programa y termina", SetRequest<RenderRequest::kVersion>},
};

// The width of an option and its value in the usage, before the summary.
constexpr std::size_t kUsageColumn = 24;

std::string ExitText(RenderExit exit) { return std::to_string(static_cast<int>(exit)); }

const OptionRow* OptionNamed(std::string_view name) {
  const auto* row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [name](const OptionRow& option) { return option.name == name; });
  return row == std::end(kOptions) ? nullptr : row;
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments) {
  RenderOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const OptionRow* row = OptionNamed(name);
    if (!row) return {std::nullopt, "opción desconocida: " + name};
    const bool takesValue = !row->value.empty();
    if (takesValue && i + 1 >= arguments.size()) return {std::nullopt, name + " necesita un valor"};
    const std::string noValue;
    const std::string& value = takesValue ? arguments[++i] : noValue;
    if (Refusal refusal = row->effect(options, name, value)) return {std::nullopt, std::move(*refusal)};
  }
  const std::int64_t side = std::int64_t{std::max(options.size.width, options.size.height)} * options.pixelScale;
  if (options.smooth && side > kLargestSmoothSide) {
    return {std::nullopt, "--smooth dibuja como mucho " + std::to_string(kLargestSmoothSide) +
                              " píxeles de lado (el tamaño por --scale)"};
  }
  return {options, {}};
}

std::string RenderUsage() {
  std::string usage =
      "uso: tremolas-render [OPCIÓN]...\n"
      "Dibuja sin ventana la superficie z = f(x,y), como la dibuja la ventana, y\n"
      "escribe lo que se le pide.\n\n";
  for (const OptionRow& option : kOptions) {
    std::string line = "  " + std::string(option.name);
    if (!option.value.empty()) line += " " + std::string(option.value);
    line.resize(std::max(line.size() + 1, kUsageColumn), ' ');
    usage += line + std::string(option.summary) + "\n";
  }
  return usage +
         "\nLas acciones (de --transparent a --readout) se hacen en el orden dado tras el\n"
         "primer dibujo. P es X,Y (un punto del plano de parámetros) o px:COL,FILA (un\n"
         "píxel); DX,DY es el arrastre en píxeles.\n"
         "Termina con " +
         ExitText(RenderExit::kDone) + " si ha hecho todo, " + ExitText(RenderExit::kUsage) +
         " si la orden está mal escrita, " + ExitText(RenderExit::kRefused) +
         " si rechaza\nlos datos, no puede imprimir o no tiene memoria, y " + ExitText(RenderExit::kNotWritten) +
         " si no ha podido escribir\nun archivo.\n";
}

}  // namespace tremolas
