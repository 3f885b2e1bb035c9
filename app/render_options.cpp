#include "app/render_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "formula/real_text.h"
#include "picture/smooth_render.h"
#include "resources/menu_ids.h"
#include "shell/option_items.h"
#include "shell/tool_descriptor.h"
#include "surface/surface_gallery.h"

namespace tremolas {
namespace {

// The largest client area the command line draws, in pixels a side.
constexpr std::int32_t kLargestSide = 16384;

// A number of a point: "inf", "nan" and what overflows are none.
std::optional<Real> ParseReal(std::string_view text) {
  // from_chars reads a point as the decimal mark whatever the locale, so the locale that main sets
  // cannot change a value and the comma stays free as a separator.
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "1.5x" stops before the x and is refused. An empty text or one
  // with a leading space, as the second part of "1, 2" has, is refused as well.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The parts of a text separated by `separator`.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The index runs one past the end so that the last part is closed like the others. "1,2" gives
  // "1" at i = 1 and "2" at i = 3. Empty parts are kept, so "1,,2" has three parts and an empty
  // text has one, which lets callers check the count.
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
  // An exact count refuses "1,2,3" instead of ignoring its tail.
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
  // Each part is paired with the address of its side, so both go through the same checks.
  // "800x600" stores 800 in width and 600 in height.
  for (auto [part, side] : {std::pair{&parts[0], &size.width}, std::pair{&parts[1], &size.height}}) {
    const auto result = std::from_chars(part->data(), part->data() + part->size(), *side);
    if (result.ec != std::errc{} || result.ptr != part->data() + part->size()) return std::nullopt;
    // The bounds also matter later: a side of at most 16384 fits the 16-bit client metrics that
    // Render passes to the program.
    if (*side < 1 || *side > kLargestSide) return std::nullopt;
  }
  return size;
}

// Reads a whole number with an optional minus sign. Trailing text is refused, and so is a value
// out of range: "40000" does not fit 16 bits and gives nothing rather than wrapping.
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
  // The prefix must go before the split, or the first part would be "px:10" and fail as a number.
  if (point.isPixel) text.remove_prefix(kPixelPrefix.size());
  const std::vector<std::string> parts = Split(text, ',');
  // With extra = 2, "px:10,20,5,-3" has the four parts needed: pixel (10, 20) and drag (5, -3).
  // The same text with extra = 0 is refused.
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
  // Only a drag of two numbers is read, and parts 2 and 3 exist because the count was checked
  // above. Otherwise the action keeps its default drag.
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
  std::string_view name;     // the long name, "--formula"
  std::string_view value;    // the shape of its value, as the usage shows it; empty for none
  std::string_view summary;  // what it does, in a line of the usage
  OptionEffect effect;
  char letter = '\0';  // the short name's letter ('o' for -o), if it has one
};

// The field is a template parameter, so each instance is a plain function that fits OptionEffect
// and can stand in the constant table.
template <bool RenderOptions::*flag>
Refusal SetFlag(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.*flag = true;
  return std::nullopt;
}

// There is a single request, so with both --help and --version the last one given wins.
template <RenderRequest request>
Refusal SetRequest(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.request = request;
  return std::nullopt;
}

// Serves the actions that need nothing but their kind. The new entry goes at the end, because
// Render performs the list from front to back.
template <RenderAction::Kind kind>
Refusal AddAction(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.actions.push_back({.kind = kind});
  return std::nullopt;
}

// The ids are menu commands that Render passes to the window one by one, in this order.
RenderAction Commands(std::vector<std::int16_t> ids) {
  return {.kind = RenderAction::Kind::kCommands, .commands = std::move(ids)};
}

// For the options that amount to choosing one menu item, whose id is fixed when the table is
// built.
template <std::int16_t command>
Refusal AddCommand(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.actions.push_back(Commands({command}));
  return std::nullopt;
}

// The numbers of a menu's items as a sentence names them: "1, 2, 3 o 4".
std::string SpokenList(std::span<const std::int16_t> numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The last number is joined with " o " and the earlier ones with commas; a single number gets
    // neither.
    if (i > 0) text += i + 1 == numbers.size() ? " o " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

Refusal AddDepth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<std::int16_t> n = ParseInt16(value);
  // The range is checked before DepthItem is called, so it receives only 1 to kDeepest.
  if (!n || *n < 1 || *n > menu_id::kDeepest) {
    return "--depth espera " + SpokenList(menu_id::kDepths) + " y no «" + value + "»";
  }
  options.actions.push_back(Commands({DepthItem(*n)}));
  return std::nullopt;
}

Refusal AddMesh(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<std::int16_t> n = ParseInt16(value);
  // MeshItem decides which counts exist. Text that is no number ends in the same refusal as a
  // count without an item.
  const std::optional<std::int16_t> item = n ? MeshItem(*n) : std::nullopt;
  if (!item) return "--mesh espera " + SpokenList(menu_id::kMeshLineCounts) + " y no «" + value + "»";
  // Two commands in one action: the item for the number of lines goes first, so that it is handled
  // before the mesh is painted.
  options.actions.push_back(Commands({*item, menu_id::kPaintMesh}));
  return std::nullopt;
}

// A press of the tool of the option `name` at the point of the value; a
// dragged tool's value also carries its drag.
Refusal AddTool(RenderOptions& options, std::string_view name, const std::string& value) {
  const ToolDescriptor& tool = *ToolOfOption(name);
  const bool dragged = tool.gesture == ToolGesture::kDrag;
  std::optional<RenderAction> action = ParseToolPoint(value, dragged ? 2 : 0);
  if (!action) {
    return std::string(name) + (dragged ? " espera X,Y,DX,DY o px:COL,FILA,DX,DY" : " espera X,Y o px:COL,FILA") +
           " y no «" + value + "»";
  }
  action->commands = {tool.menuItem};
  options.actions.push_back(*action);
  return std::nullopt;
}

// A field and not an action: the curves are written once, after the last action, wherever the
// option stands among the others.
Refusal SetCurves(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  options.curvesPath = value;
  return std::nullopt;
}

// The formula is kept as text. Render reads it later, so a wrong formula ends with the refused
// exit code and not the usage one.
Refusal SetFormula(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  options.formula = value;
  return std::nullopt;
}

// The points are gathered apart from the actions. Render prints their values in the order given,
// once the formula is read and before any picture.
Refusal AddEvalPoint(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<EvalPoint> point = ParsePoint(value);
  if (!point) return "--eval espera X,Y y no «" + value + "»";
  options.evalPoints.push_back(*point);
  return std::nullopt;
}

// Two texts separated by a comma, into two fields of the domain.
template <std::string RenderOptions::*first, std::string RenderOptions::*second>
Refusal SetPair(RenderOptions& options, std::string_view name, const std::string& value) {
  // Only the number of parts is checked. They stay as text because the domain is read from the
  // texts of its fields, where a bad number is refused later.
  const std::vector<std::string> parts = Split(value, ',');
  if (parts.size() != 2) return std::string(name) + " espera dos números separados por una coma";
  options.*first = parts[0];
  options.*second = parts[1];
  return std::nullopt;
}

// The parametric surface the options give, begun with empty texts.
ParametricDefinition& Parametric(RenderOptions& options) {
  if (!options.parametric) options.parametric.emplace();
  return *options.parametric;
}

Refusal SetParametric(RenderOptions& options, std::string_view name, const std::string& value) {
  const std::vector<std::string> parts = Split(value, ';');
  if (parts.size() != 3) {
    return std::string(name) + " espera X;Y;Z, tres fórmulas de u y v separadas por «;», y no «" + value + "»";
  }
  for (std::size_t i = 0; i < parts.size(); ++i) Parametric(options).formulas[i] = parts[i];
  return std::nullopt;
}

// The ends of the interval of u or of v.
template <std::string ParametricDefinition::*from, std::string ParametricDefinition::*to>
Refusal SetInterval(RenderOptions& options, std::string_view name, const std::string& value) {
  const std::vector<std::string> parts = Split(value, ',');
  if (parts.size() != 2) return std::string(name) + " espera los dos extremos del intervalo separados por una coma";
  Parametric(options).*from = parts[0];
  Parametric(options).*to = parts[1];
  return std::nullopt;
}

// The names of the gallery's surfaces as a sentence gives them.
std::string GalleryNames() {
  std::string names;
  const std::span<const GalleryEntry> gallery = SurfaceGallery();
  for (std::size_t i = 0; i < gallery.size(); ++i) {
    if (i > 0) names += i + 1 == gallery.size() ? " o " : ", ";
    names += gallery[i].name;
  }
  return names;
}

// A surface of the gallery, as its texts would be typed.
Refusal SetGallerySurface(RenderOptions& options, std::string_view name, const std::string& value) {
  const GalleryEntry* entry = FindGalleryEntry(value);
  if (entry == nullptr) return std::string(name) + " espera " + GalleryNames() + " y no «" + value + "»";
  if (const auto* parametric = std::get_if<GalleryParametric>(&entry->surface)) {
    options.parametric = parametric->Definition();
    return std::nullopt;
  }
  const auto& graph = std::get<GalleryGraph>(entry->surface);
  options.formula = graph.formula;
  options.centreX = RealText(graph.centreX);
  options.centreY = RealText(graph.centreY);
  options.sideX = RealText(graph.sideX);
  options.sideY = RealText(graph.sideY);
  return std::nullopt;
}

Refusal SetViewpoint(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  std::vector<std::string> parts = Split(value, ',');
  // As with the centre and the sides, the three coordinates are not read as numbers here. Setting
  // the field also turns off the automatic viewpoint in AcceptDomain.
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
  // The null test comes first, since the comparisons read the number.
  if (!n || *n < 1 || *n > kLargestPixelScale)
    return "--scale espera un número entero de 1 a " + std::to_string(kLargestPixelScale) + " y no «" + value + "»";
  options.pixelScale = *n;
  return std::nullopt;
}

Refusal SetTexWidth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<TexWidth> width = ParseTexWidth(value);
  if (!width) return "--tex-width espera una longitud de TeX (8cm, 0.5\\linewidth) y no «" + value + "»";
  options.texWidth = width;
  return std::nullopt;
}

Refusal SetPaperWidth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<long double> width = ParsePaperLength(value);
  if (!width) return "--width espera una longitud de 1 cm a 200 in (12cm, 4.5in, 340pt) y no «" + value + "»";
  options.paper.width = *width;
  return std::nullopt;
}

Refusal SetLineWidth(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<long double> width = ParsePoints(value, kThinnestPaperLine, kThickestPaperLine);
  if (!width) return "--line-width espera un grosor en puntos de 0.05 a 20 y no «" + value + "»";
  options.paper.lineWidth = *width;
  return std::nullopt;
}

Refusal SetCaptionSize(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<long double> size = ParsePoints(value, kSmallestCaptionSize, kLargestCaptionSize);
  if (!size) return "--caption-size espera un tamaño en puntos de 5 a 72 y no «" + value + "»";
  options.paper.captionSize = *size;
  return std::nullopt;
}

Refusal LeaveOutCaption(RenderOptions& options, std::string_view /*name*/, const std::string& /*value*/) {
  options.paper.caption = false;
  return std::nullopt;
}

Refusal AddWrite(RenderOptions& options, std::string_view name, const std::string& value) {
  const std::optional<PictureFileFormat> format = PictureFileFormatOf(value);
  if (!format) return std::string(name) + ": el nombre ha de acabar en .wmf, .svg, .png, .pdf o .tex: «" + value + "»";
  options.actions.push_back({.kind = RenderAction::Kind::kWrite, .path = value, .format = *format});
  return std::nullopt;
}

// "AZ,EL" or "AZ,EL,ZOOM": degrees around and up, and the distance's factor.
Refusal AddTurn(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::vector<std::string> parts = Split(value, ',');
  // Built once, ahead of the checks, because a wrong count, a bad number and a factor that is not
  // positive share the same message.
  Refusal refusal = "--turn espera AZ,EL o AZ,EL,ZOOM (grados y un factor positivo) y no «" + value + "»";
  if (parts.size() != 2 && parts.size() != 3) return refusal;
  ViewTurn turn;
  // Pairs the position of each part with the field it fills.
  for (auto [part, field] :
       {std::pair{0, &turn.aroundDegrees}, std::pair{1, &turn.upDegrees}, std::pair{2, &turn.distanceFactor}}) {
    // With "30,10" there is no part 2, so the loop stops there and the distance keeps the factor
    // that ViewTurn starts with.
    if (static_cast<std::size_t>(part) >= parts.size()) break;
    const std::optional<Real> number = ParseReal(parts[static_cast<std::size_t>(part)]);
    if (!number) return refusal;
    *field = *number;
  }
  // Refuses zero and negative factors; infinities and NaN were already turned away by ParseReal.
  if (!(turn.distanceFactor > 0)) return refusal;
  options.actions.push_back({.kind = RenderAction::Kind::kTurn, .turn = turn});
  return std::nullopt;
}

Refusal AddMagnify(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<Real> factor = ParseReal(value);
  if (!factor || !(*factor > 0)) return "--magnify espera un factor positivo y no «" + value + "»";
  options.actions.push_back({.kind = RenderAction::Kind::kMagnify, .factor = *factor});
  return std::nullopt;
}

Refusal AddPan(RenderOptions& options, std::string_view /*name*/, const std::string& value) {
  const std::optional<EvalPoint> by = ParsePoint(value);
  if (!by) return "--pan espera DX,DY en píxeles y no «" + value + "»";
  options.actions.push_back({.kind = RenderAction::Kind::kPan, .panX = by->x, .panY = by->y});
  return std::nullopt;
}

// The options before the tools', in the order the usage lists them.
constexpr OptionRow kPictureOptions[] = {
    {"--formula", "TEXTO", "la función z = f(x,y) que se dibuja", SetFormula},
    {"--centre", "CX,CY", "el centro del rectángulo", SetPair<&RenderOptions::centreX, &RenderOptions::centreY>},
    {"--sides", "SX,SY", "los lados del rectángulo", SetPair<&RenderOptions::sideX, &RenderOptions::sideY>},
    {"--parametric", "X;Y;Z", "la superficie paramétrica de esas tres fórmulas de u y v, en vez de la gráfica",
     SetParametric},
    {"--u", "A,B", "el intervalo de u de la superficie paramétrica, de A a B (números o expresiones constantes)",
     SetInterval<&ParametricDefinition::uFrom, &ParametricDefinition::uTo>},
    {"--v", "C,D", "el intervalo de v de la superficie paramétrica, de C a D",
     SetInterval<&ParametricDefinition::vFrom, &ParametricDefinition::vTo>},
    {"--surface", "NOMBRE", "una superficie del menú «Ejemplos»: esfera, toro, helicoide...", SetGallerySurface},
    {"--viewpoint", "VX,VY,VZ", "el punto de vista; sin él, el automático", SetViewpoint},
    {"--size", "ANCHOxALTO", "el tamaño del dibujo en píxeles", SetSize},
    {"--scale", "N", "los PNG, N veces más grandes, con líneas y letras N veces más gruesas", SetPixelScale},
    {"--smooth", "", "los PNG con líneas y letras suavizadas (la malla, exacta)", SetFlag<&RenderOptions::smooth>},
    {"--width", "LONGITUD", "el ancho en papel de los SVG, PDF y TikZ, como 12cm o 4.5in (16cm si no)", SetPaperWidth},
    {"--line-width", "PT", "el grosor de sus líneas en puntos (0.6 si no)", SetLineWidth},
    {"--caption-size", "PT", "el tamaño de su leyenda en puntos (9 si no)", SetCaptionSize},
    {"--no-caption", "", "los SVG, PDF y TikZ sin leyenda", LeaveOutCaption},
    {"--tex-width", "ANCHO", "el ancho de las figuras TikZ: una longitud o una fracción de \\linewidth", SetTexWidth},
    {"--tokens", "", "escribe la función normalizada y sus constantes", SetFlag<&RenderOptions::tokens>},
    {"--eval", "X,Y", "escribe el valor de la función en el punto; de una superficie paramétrica, x,y,z en U,V",
     AddEvalPoint},
    {"--stats", "", "escribe las cifras del dibujo", SetFlag<&RenderOptions::stats>},
    {"--curves", "ARCHIVO", "escribe las curvas trazadas en JSON", SetCurves},
    {"--transparent", "", "dibuja la superficie transparente", AddAction<RenderAction::Kind::kTransparent>},
    {"--opaque", "", "dibuja la superficie opaca", AddAction<RenderAction::Kind::kOpaque>},
    {"--dashed", "", "dibuja las partes ocultas a trazos", AddAction<RenderAction::Kind::kDashed>},
    {"--restore", "", "vuelve a la superficie sola, sin las curvas trazadas", AddAction<RenderAction::Kind::kRestore>},
    {"--output", "ARCHIVO", "escribe la foto actual en WMF, SVG, PNG, PDF o TikZ (.tex) según la extensión", AddWrite,
     'o'},
    {"--print", "", "imprime la foto actual en la impresora predeterminada", AddAction<RenderAction::Kind::kPrint>},
    {"--turn", "AZ,EL[,ZOOM]", "gira AZ° alrededor y EL° hacia arriba; ZOOM multiplica la distancia", AddTurn},
    {"--magnify", "F", "amplía la foto F veces más sobre su centro (de 1 a 64 veces en total)", AddMagnify},
    {"--pan", "DX,DY", "mueve la foto DX píxeles a la derecha y DY hacia abajo", AddPan},
    {"--undo", "", "quita lo último trazado", AddCommand<menu_id::kUndo>},
    {"--above", "", "las líneas se trazan por encima", AddCommand<menu_id::kLinesAbove>},
    {"--below", "", "las líneas se trazan por debajo", AddCommand<menu_id::kLinesBelow>},
    {"--both-sides", "", "las líneas se trazan por las dos caras", AddCommand<menu_id::kLinesBothSides>},
    {"--depth", "N", "la hoja que se pica, de la más cercana (1) a la cuarta (4)", AddDepth},
    {"--mesh", "N", "pinta una malla de N líneas", AddMesh},
    {"--scaffold", "", "pone el andamio", AddCommand<menu_id::kScaffold>},
};

// The options that answer instead of drawing, listed after the tools'.
constexpr OptionRow kAnswerOptions[] = {
    {"--help", "", "muestra esta ayuda y termina", SetRequest<RenderRequest::kHelp>, 'h'},
    {"--version", "", "dice la versión del programa y termina", SetRequest<RenderRequest::kVersion>, 'V'},
};

// Every option, in the order the usage lists them: a tool's, pressing it,
// takes a point and a dragged tool's the drag too.
const std::vector<OptionRow>& Options() {
  static const std::vector<OptionRow> rows = [] {
    std::vector<OptionRow> all(std::begin(kPictureOptions), std::end(kPictureOptions));
    for (const ToolDescriptor& tool : ToolDescriptors()) {
      all.push_back({tool.option, tool.gesture == ToolGesture::kDrag ? "P,DX,DY" : "P", tool.optionSummary, AddTool});
    }
    all.insert(all.end(), std::begin(kAnswerOptions), std::end(kAnswerOptions));
    return all;
  }();
  return rows;
}

// The width of an option and its value in the usage, before the summary,
// and the widest line of the usage, in characters.
constexpr std::size_t kUsageColumn = 28;
constexpr std::size_t kUsageWidth = 79;

// The characters of a UTF-8 text.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

// An option's line of the usage: `head` (the option and its value), then
// its summary from the column on, the words that do not fit carried over to
// lines of their own at the column.
std::string UsageEntry(std::string head, std::string_view summary) {
  head.resize(std::max(head.size() + 1, kUsageColumn), ' ');
  std::string entry = head;
  std::size_t width = Characters(head);
  bool lineStart = true;
  for (const std::string& word : Split(summary, ' ')) {
    if (!lineStart && width + 1 + Characters(word) > kUsageWidth) {
      entry += "\n" + std::string(kUsageColumn, ' ');
      width = kUsageColumn;
      lineStart = true;
    }
    if (!lineStart) {
      entry += ' ';
      ++width;
    }
    entry += word;
    width += Characters(word);
    lineStart = false;
  }
  return entry + "\n";
}

// The usage takes the codes from RenderExit, so its text follows the values the program returns.
std::string ExitText(RenderExit exit) { return std::to_string(static_cast<int>(exit)); }

const OptionRow* OptionNamed(std::string_view name) {
  const auto row = std::ranges::find(Options(), name, &OptionRow::name);
  return row == Options().end() ? nullptr : &*row;
}

const OptionRow* OptionLettered(char letter) {
  const auto row = std::ranges::find(Options(), letter, &OptionRow::letter);
  return row == Options().end() ? nullptr : &*row;
}

// The short option at `at` of `argument` as a message names it: the dash
// and its letter, or the whole character when it is not ASCII.
std::string ShortName(std::string_view argument, std::size_t at) {
  std::size_t end = at + 1;
  while (end < argument.size() && (static_cast<unsigned char>(argument[end]) & 0xC0U) == 0x80U) ++end;
  return "-" + std::string(argument.substr(at, end - at));
}

// Reads a command line in order, as GNU programs read theirs.
class CommandLineReader {
 public:
  explicit CommandLineReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine Read() {
    for (next_ = 0; next_ < arguments_.size() && options_.request == RenderRequest::kRender;) {
      const std::string& argument = arguments_[next_++];
      Refusal refusal;
      if (operandsOnly_ || argument.size() < 2 || argument[0] != '-') {
        refusal = Operand(argument);
      } else if (argument == "--") {
        operandsOnly_ = true;
      } else if (argument.starts_with("--")) {
        refusal = LongOption(argument);
      } else {
        refusal = ShortOptions(argument);
      }
      if (refusal) return {std::nullopt, std::move(*refusal), {}};
    }
    return {std::move(options_), {}, {}};
  }

  // The long names of the options given, the operand as --formula.
  [[nodiscard]] const std::vector<std::string_view>& Given() const { return given_; }

 private:
  // The one operand is the formula, as --formula gives it; after "--" it
  // may begin with a minus sign.
  Refusal Operand(const std::string& argument) {
    if (formulaOperand_) return "sobra «" + argument + "»: solo se da una función";
    formulaOperand_ = true;
    given_.emplace_back("--formula");
    options_.formula = argument;
    return std::nullopt;
  }

  // "--name", "--name VALUE" or "--name=VALUE".
  Refusal LongOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const OptionRow* row = OptionNamed(name);
    if (!row) return "opción desconocida: " + name;
    given_.push_back(row->name);
    if (equals == std::string::npos) return Apply(*row, name);
    if (row->value.empty()) return name + " no lleva valor";
    return row->effect(options_, name, argument.substr(equals + 1));
  }

  // Letters of options after one dash: those without a value may run
  // together ("-hV"); one with a value takes the rest ("-oa.svg") or the
  // next argument.
  Refusal ShortOptions(const std::string& argument) {
    for (std::size_t at = 1; at < argument.size(); ++at) {
      const std::string name = ShortName(argument, at);
      const OptionRow* row = OptionLettered(argument[at]);
      if (!row) return "opción desconocida: " + name;
      given_.push_back(row->name);
      if (!row->value.empty() && at + 1 < argument.size()) {
        return row->effect(options_, name, argument.substr(at + 1));
      }
      if (Refusal refusal = Apply(*row, name)) return refusal;
      if (options_.request != RenderRequest::kRender) break;
    }
    return std::nullopt;
  }

  // The option `row`, typed as `name`, with the next argument as its value
  // if it takes one, even one that begins with a dash.
  Refusal Apply(const OptionRow& row, const std::string& name) {
    if (row.value.empty()) return row.effect(options_, name, {});
    if (next_ >= arguments_.size()) return name + " necesita un valor";
    return row.effect(options_, name, arguments_[next_++]);
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool operandsOnly_ = false;
  bool formulaOperand_ = false;
  RenderOptions options_;
  std::vector<std::string_view> given_;
};

// Why the options given do not make one surface: a gallery's surface with
// one typed, a graph's options with a parametric surface or the other way
// round, a parametric surface without its intervals.
std::optional<std::string> SurfaceMix(const std::vector<std::string_view>& given, const RenderOptions& options) {
  const auto first = [&given](std::initializer_list<std::string_view> names) -> std::optional<std::string_view> {
    for (const std::string_view name : given) {
      if (std::ranges::find(names, name) != names.end()) return name;
    }
    return std::nullopt;
  };
  const auto has = [&given](std::string_view name) { return std::ranges::find(given, name) != given.end(); };
  if (has("--surface")) {
    if (const auto typed = first({"--formula", "--parametric", "--u", "--v"})) {
      return "--surface ya da la superficie: no va con " + std::string(*typed);
    }
  }
  if (options.parametric) {
    if (const auto graph = first({"--formula", "--centre", "--sides"})) {
      return std::string(*graph) + " es de una gráfica z = f(x,y): no va con una superficie paramétrica";
    }
    if (has("--parametric") && (!has("--u") || !has("--v"))) return "--parametric necesita también --u y --v";
    if (!has("--parametric") && !has("--surface")) {
      return std::string(*first({"--u", "--v"})) + " es de una superficie paramétrica: falta --parametric";
    }
  }
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments) {
  CommandLineReader reader(arguments);
  ParsedCommandLine parsed = reader.Read();
  if (!parsed.options) return parsed;
  const RenderOptions& options = *parsed.options;
  if (options.request == RenderRequest::kRender) {
    if (std::optional<std::string> mix = SurfaceMix(reader.Given(), options)) return {std::nullopt, {}, *mix};
  }
  const std::int64_t side = std::int64_t{std::max(options.size.width, options.size.height)} * options.pixelScale;
  if (options.request == RenderRequest::kRender && options.smooth && side > kLargestSmoothSide) {
    return {
        std::nullopt,
        "--smooth dibuja como mucho " + std::to_string(kLargestSmoothSide) + " píxeles de lado (el tamaño por --scale)",
        {}};
  }
  return parsed;
}

std::string RenderUsage() {
  std::string usage =
      "uso: tremolas-render [OPCIÓN]... [--] [FUNCIÓN]\n"
      "Dibuja sin ventana la superficie z = f(x,y), como la dibuja la ventana, y\n"
      "escribe lo que se le pide. La FUNCIÓN, si se da, es la de --formula.\n\n";
  for (const OptionRow& option : Options()) {
    std::string line = option.letter != '\0' ? std::string("  -") + option.letter + ", " : std::string(6, ' ');
    line += option.name;
    if (!option.value.empty()) line += "=" + std::string(option.value);
    usage += UsageEntry(std::move(line), option.summary);
  }
  return usage +
         "\nLas acciones (de --transparent a --readout) se hacen en el orden dado tras el\n"
         "primer dibujo. P es X,Y (un punto del plano de parámetros: U,V para una\n"
         "superficie paramétrica) o px:COL,FILA (un píxel); DX,DY es el arrastre en\n"
         "píxeles. El valor de una opción larga va tras\n"
         "«=» o en el argumento siguiente; el de -o, pegado o en el siguiente. Tras «--»\n"
         "no hay más opciones: así se da una FUNCIÓN que empieza por «-».\n"
         "Termina con " +
         ExitText(RenderExit::kDone) + " si ha hecho todo, " + ExitText(RenderExit::kUsage) +
         " si la orden está mal escrita, " + ExitText(RenderExit::kRefused) +
         " si rechaza\nlos datos, no puede imprimir o no tiene memoria, y " + ExitText(RenderExit::kNotWritten) +
         " si no ha podido escribir\nun archivo.\n\n"
         "Informe de los fallos a <" TREMOLAS_BUGS_ADDRESS ">.\n";
}

std::string RenderVersion() {
  return "tremolas-render " TREMOLAS_VERSION
         "\n"
         "Copyright (C) 2026-2027 los autores de Tremolas.\n"
         "Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
         "Esto es software libre: puede cambiarlo y redistribuirlo.\n"
         "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n";
}

}  // namespace tremolas
