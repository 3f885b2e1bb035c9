#include "app/render_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace tremolas {
namespace {

// The largest client area the command line draws, in pixels a side.
constexpr std::int32_t kLargestSide = 16384;

std::optional<Real> ParseReal(std::string_view text) {
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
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

// The menu items of the tools, by option.
struct ToolOption {
  std::string_view name;
  ToolMode tool;
  std::size_t extra;  // whole numbers after the point
};
constexpr ToolOption kToolOptions[] = {
    {"--asymptotic", ToolMode::kAsymptoticLines, 0}, {"--curvature-lines", ToolMode::kCurvatureLines, 0},
    {"--geodesic", ToolMode::kGeodesic, 2},          {"--coordinate-lines", ToolMode::kCoordinateLines, 0},
    {"--readout", ToolMode::kCurvatureReadout, 0},
};

constexpr std::int16_t kDeepest = 4;

RenderAction Commands(std::vector<std::int16_t> ids) {
  return {.kind = RenderAction::Kind::kCommands, .commands = std::move(ids)};
}

const ToolOption* ToolOptionNamed(std::string_view name) {
  for (const ToolOption& option : kToolOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments) {
  RenderOptions options;
  auto refuse = [](std::string reason) { return ParsedCommandLine{std::nullopt, std::move(reason)}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--tokens") {
      options.tokens = true;
    } else if (option == "--stats") {
      options.stats = true;
    } else if (option == "--transparent") {
      options.actions.push_back({.kind = RenderAction::Kind::kTransparent});
    } else if (option == "--opaque") {
      options.actions.push_back({.kind = RenderAction::Kind::kOpaque});
    } else if (option == "--restore") {
      options.actions.push_back({.kind = RenderAction::Kind::kRestore});
    } else if (option == "--print") {
      options.actions.push_back({.kind = RenderAction::Kind::kPrint});
    } else if (option == "--above" || option == "--below") {
      options.actions.push_back(Commands({option == "--above" ? menu_id::kLinesAbove : menu_id::kLinesBelow}));
    } else if (option == "--scaffold") {
      options.actions.push_back(Commands({command_id::kScaffold}));
    } else if (option == "--depth" || option == "--mesh" || option == "--curves" || ToolOptionNamed(option)) {
      if (i + 1 >= arguments.size()) return refuse(option + " necesita un valor");
      const std::string& value = arguments[++i];
      if (option == "--curves") {
        options.curvesPath = value;
      } else if (const ToolOption* tool = ToolOptionNamed(option)) {
        std::optional<RenderAction> action = ParseToolPoint(value, tool->extra);
        if (!action) {
          return refuse(option + (tool->extra ? " espera X,Y,DX,DY o px:COL,FILA,DX,DY" : " espera X,Y o px:COL,FILA") +
                        " y no «" + value + "»");
        }
        action->commands = {static_cast<std::int16_t>(menu_id::kFirstTool + static_cast<int>(tool->tool))};
        options.actions.push_back(*action);
      } else {
        const std::optional<std::int16_t> n = ParseInt16(value);
        if (option == "--depth") {
          if (!n || *n < 1 || *n > kDeepest) return refuse("--depth espera 1, 2, 3 o 4 y no «" + value + "»");
          options.actions.push_back(Commands({static_cast<std::int16_t>(menu_id::kFirstDepth + *n - 1)}));
        } else {
          const auto* count = n ? std::find(meshLineCounts.begin(), meshLineCounts.end(), *n) : meshLineCounts.end();
          if (count == meshLineCounts.end()) {
            return refuse("--mesh espera 1, 2, 3, 4, 6, 8, 10, 12, 15, 20, 30 o 50 y no «" + value + "»");
          }
          const auto item = static_cast<std::int16_t>(menu_id::kFirstMesh + (count - meshLineCounts.begin()));
          options.actions.push_back(Commands({item, command_id::kPaintMesh}));
        }
      }
    } else if (option == "--formula" || option == "--eval" || option == "--centre" || option == "--sides" ||
               option == "--viewpoint" || option == "--size" || option == "-o") {
      if (i + 1 >= arguments.size()) return refuse(option + " necesita un valor");
      const std::string& value = arguments[++i];
      if (option == "--formula") {
        options.formula = value;
      } else if (option == "--eval") {
        const std::optional<EvalPoint> point = ParsePoint(value);
        if (!point) return refuse("--eval espera X,Y y no «" + value + "»");
        options.evalPoints.push_back(*point);
      } else if (option == "--centre" || option == "--sides") {
        const std::vector<std::string> parts = Split(value, ',');
        if (parts.size() != 2) return refuse(option + " espera dos números separados por una coma");
        std::string& first = option == "--centre" ? options.centreX : options.sideX;
        std::string& second = option == "--centre" ? options.centreY : options.sideY;
        first = parts[0];
        second = parts[1];
      } else if (option == "--viewpoint") {
        std::vector<std::string> parts = Split(value, ',');
        if (parts.size() != 3) return refuse("--viewpoint espera tres números separados por comas");
        options.viewpoint = std::move(parts);
      } else if (option == "--size") {
        const std::optional<ClientSize> size = ParseSize(value);
        if (!size) return refuse("--size espera ANCHOxALTO en píxeles y no «" + value + "»");
        options.size = *size;
      } else {
        const std::optional<PictureFileFormat> format = PictureFileFormatOf(value);
        if (!format) return refuse("-o: el nombre ha de acabar en .wmf, .svg o .png: «" + value + "»");
        options.actions.push_back({.kind = RenderAction::Kind::kWrite, .path = value, .format = *format});
      }
    } else {
      return refuse("opción desconocida: " + option);
    }
  }
  return {options, {}};
}

}  // namespace tremolas
