#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formula/real.h"

namespace tremolas {

struct EvalPoint {
  Real x;
  Real y;
};

// What one run of tremolas-render was asked to do.
struct RenderOptions {
  std::string formula = "x*y*(x*y+0.7)";
  bool tokens = false;
  std::vector<EvalPoint> evalPoints;
};

// The options of a command line, or the reason it is not one.
struct ParsedCommandLine {
  std::optional<RenderOptions> options;
  std::string usageError;
};

[[nodiscard]] ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string>& arguments);

}  // namespace tremolas
