// tremolas-render: the program's main job from the command line, with no window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/render_options.h"
#include "shell/message_catalogue.h"
#include "shell/program_state.h"
#include "shell/read_formula.h"

namespace {

constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;

constexpr const char* kUsage =
    "uso: tremolas-render [--formula TEXTO] [--tokens] [--eval X,Y]...\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace tremolas;
  const ParsedCommandLine parsed = ParseRenderCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "tremolas-render: %s\n%s", parsed.usageError.c_str(), kUsage);
    return kExitUsage;
  }
  const RenderOptions& options = *parsed.options;

  ProgramState state;
  if (const ErrorCode code = ReadFormula(state, options.formula); code != error::kNone) {
    std::fprintf(stderr, "%s\n", MessageText(code).c_str());
    return kExitRefused;
  }
  if (options.tokens) {
    std::printf("%s\n", state.formula.normalised().c_str());
    for (std::size_t i = 0; i < state.formula.constantCount(); ++i) {
      const char letter = static_cast<char>('a' + i);
      std::printf("%c=%.21Lg\n", letter, state.formula.slots()[letter]);
    }
  }
  state.formula.MarkConstantPowers();
  for (const EvalPoint& point : options.evalPoints) {
    std::printf("%.21Lg\n", state.formula.EvalSurface(point.x, point.y));
  }
  return 0;
}
