#include "app/render_options.h"

#include <charconv>
#include <string_view>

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
      options.actions.push_back({RenderAction::Kind::kTransparent, {}, {}});
    } else if (option == "--opaque") {
      options.actions.push_back({RenderAction::Kind::kOpaque, {}, {}});
    } else if (option == "--restore") {
      options.actions.push_back({RenderAction::Kind::kRestore, {}, {}});
    } else if (option == "--print") {
      options.actions.push_back({RenderAction::Kind::kPrint, {}, {}});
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
        options.actions.push_back({RenderAction::Kind::kWrite, value, *format});
      }
    } else {
      return refuse("opción desconocida: " + option);
    }
  }
  return {options, {}};
}

}  // namespace tremolas
