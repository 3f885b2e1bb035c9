#include "app/render_options.h"

#include <charconv>
#include <string_view>

namespace tremolas {
namespace {

std::optional<Real> ParseReal(std::string_view text) {
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// "X,Y" as two reals.
std::optional<EvalPoint> ParsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<Real> x = ParseReal(text.substr(0, comma));
  const std::optional<Real> y = ParseReal(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return EvalPoint{*x, *y};
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments) {
  RenderOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (option == "--tokens") {
      options.tokens = true;
    } else if (option == "--formula" || option == "--eval") {
      if (!hasValue) return {std::nullopt, option + " necesita un valor"};
      const std::string& value = arguments[++i];
      if (option == "--formula") {
        options.formula = value;
      } else if (const std::optional<EvalPoint> point = ParsePoint(value)) {
        options.evalPoints.push_back(*point);
      } else {
        return {std::nullopt, "--eval espera X,Y y no «" + value + "»"};
      }
    } else {
      return {std::nullopt, "opción desconocida: " + option};
    }
  }
  return {options, {}};
}

}  // namespace tremolas
